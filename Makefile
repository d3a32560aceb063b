# Set-up and start for a fresh Debian machine.
#   make run   builds the program and starts it
#   make test  builds the program and runs every test
# As root, missing Debian packages are installed; otherwise the exact
# apt-get line is printed and make stops.

BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
PAKETE_BAU  := build-essential cmake qtbase5-dev libqt5serialport5-dev qttranslations5-l10n fonts-dejavu-core
PAKETE_TEST := $(PAKETE_BAU) xauth

.PHONY: run test build pakete pakete-test clean

run: pakete build
	@if [ -z "$$DISPLAY" ] && [ -z "$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	  echo "Keine grafische Oberfläche gefunden (DISPLAY ist nicht gesetzt): VEXOLAB kann hier kein Fenster öffnen."; \
	  exit 1; fi
	cd $(BUILD)/stage && ./vexolab

test: pakete-test build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

pakete:
	@./tools/pakete.sh $(PAKETE_BAU)

pakete-test:
	@./tools/pakete.sh $(PAKETE_TEST)

clean:
	rm -rf $(BUILD)

# Benchmarks (never part of the tests): the redraw, loading and whole-process
# figures, the last against gnuplot when it is installed (gnuplot-nox).
.PHONY: bench
BENCHS := bench_plot bench_hauptfenster bench_dateiladen bench_gesamt bench_ziele
bench:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) --target $(BENCHS) -j $(JOBS)
	./bench/vergleich.sh $(BUILD)

# libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer),
# each run FUZZ_SEKUNDEN seconds from the seeds in fuzz/korpus and
# tests/data; inputs found on the way stay in $(FUZZ_BUILD)/korpus.
.PHONY: fuzz
FUZZ_BUILD    ?= build-fuzz
FUZZ_SEKUNDEN ?= 60
FUZZ_ZIELE    := nativdatei formel molmasse
fuzz:
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXOLAB_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build $(FUZZ_BUILD) --target fuzz_ziele -j $(JOBS)
	for z in $(FUZZ_ZIELE); do \
	  mkdir -p $(FUZZ_BUILD)/korpus/$$z; \
	  saat=fuzz/korpus/$$z; [ -d $$saat ] || saat=tests/data; \
	  echo "== fuzz_$$z ($(FUZZ_SEKUNDEN) s)"; \
	  $(FUZZ_BUILD)/fuzz/fuzz_$$z -max_total_time=$(FUZZ_SEKUNDEN) -max_len=65536 \
	    -print_final_stats=1 $(FUZZ_BUILD)/korpus/$$z $$saat || exit 1; \
	done

# Set-up and start for a fresh Debian machine (vexolab.sh does the same
# where make itself is still missing).
#   make run   builds the program and starts it
#   make test  builds the program and runs every test
# As root, missing Debian packages are installed; otherwise the exact
# apt-get line is printed and make stops. The package lists are in
# tools/pakete.sh.

BUILD ?= build
JOBS  ?= $(shell nproc 2>/dev/null || echo 2)
# What running needs: the program in its stage folder, and the meter
# simulator the README's first measurement uses; not the tests.
ZIELE_RUN := stage metersim

.PHONY: run test build pakete pakete-test pakete-fuzz clean

# The screen is checked first: without one nothing is installed or built.
run:
	@sh tools/anzeige.sh
	@sh tools/pakete.sh bau
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) --target $(ZIELE_RUN) -j $(JOBS)
	cd $(BUILD)/stage && ./vexolab

test: pakete-test build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

pakete:
	@sh tools/pakete.sh bau

pakete-test:
	@sh tools/pakete.sh test

pakete-fuzz:
	@sh tools/pakete.sh fuzz

clean:
	rm -rf $(BUILD)

# Benchmarks (never part of the tests): the redraw, loading and whole-process
# figures, the last against gnuplot when it is installed (gnuplot-nox).
.PHONY: bench
BENCHS := bench_plot bench_hauptfenster bench_dateiladen bench_gesamt bench_ziele bench_auswertung bench_csv bench_journal bench_rueckgaengig
bench:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) --target $(BENCHS) -j $(JOBS)
	./bench/vergleich.sh $(BUILD)

# libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer),
# each run FUZZ_SEKUNDEN seconds, FUZZ_PARALLEL at a time, from the seeds in
# fuzz/korpus and tests/data; inputs found on the way stay in
# $(FUZZ_BUILD)/korpus, logs in $(FUZZ_BUILD)/logs (tools/fuzz.sh).
.PHONY: fuzz
FUZZ_BUILD    ?= build-fuzz
FUZZ_SEKUNDEN ?= 60
FUZZ_PARALLEL ?= $(JOBS)
FUZZ_ZIELE    := nativdatei vorschau zweikanal decoder zahl parameterdatei formel molmasse tabelle csv journal tabellenerkennung
fuzz: pakete-fuzz
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVEXOLAB_FUZZ=ON -DBUILD_TESTING=OFF
	cmake --build $(FUZZ_BUILD) --target fuzz_ziele -j $(JOBS)
	./tools/fuzz.sh $(FUZZ_BUILD) $(FUZZ_SEKUNDEN) $(FUZZ_PARALLEL) $(FUZZ_ZIELE)

# Every target built with clang and -Werror, nothing run: a warning that only
# clang gives fails here. Without optimisation and debug information, as only
# the compiler's diagnostics count; NDEBUG as in the program's own build, so
# that the same code is seen. VEXOLAB_WERROR is given in the environment as
# well, so that one set there to OFF cannot switch the option off again.
.PHONY: werror-clang
CLANG_BUILD ?= build-clang
werror-clang:
	@sh tools/pakete.sh clang
	env VEXOLAB_WERROR=ON cmake -S . -B $(CLANG_BUILD) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-DNDEBUG -DBUILD_TESTING=ON -DVEXOLAB_WERROR=ON \
	  $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
	cmake --build $(CLANG_BUILD) --target all hilfebilder_treiber -j $(JOBS)

# The whole test suite built with AddressSanitizer and
# UndefinedBehaviorSanitizer (-O1, every test), in its own build folder. Any
# report fails the test; leaks are suppressed only inside Qt, libdbus and fontconfig
# (tools/lsan.supp says why for each).
.PHONY: test-san
SAN_BUILD    ?= build-san
SAN_FLAGS    := -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
# Instrumented code runs several times slower: one test function may need
# more than Qt Test's five minutes there.
SAN_UMGEBUNG := QTEST_FUNCTION_TIMEOUT=1200000 ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:detect_stack_use_after_return=1:check_initialization_order=1 \
                UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
                LSAN_OPTIONS=suppressions=$(CURDIR)/tools/lsan.supp:print_suppressions=0
test-san: pakete-test
	cmake -S . -B $(SAN_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
	  -DCMAKE_CXX_FLAGS="$(SAN_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS="$(SAN_FLAGS)" \
	  $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
	cmake --build $(SAN_BUILD) -j $(JOBS)
	cd $(SAN_BUILD) && $(SAN_UMGEBUNG) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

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

#!/bin/sh
# Fails with one line when there is no graphical screen to open the window on,
# before anything is installed or built.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Keine grafische Oberfläche gefunden (DISPLAY ist nicht gesetzt): VEXOLAB kann hier kein Fenster öffnen."
  exit 1
fi
exit 0

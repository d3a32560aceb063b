#!/bin/sh
# The two commands of the README, for a Debian without make:
#   sh vexolab.sh run    builds the program and starts it
#   sh vexolab.sh test   builds the program and runs every test
# As root, missing packages (make among them) are installed; otherwise the
# exact apt-get line is printed and the script stops. Then make does the rest.
cd "$(dirname "$0")" || exit 1
case "${1:-}" in
  run)
    sh tools/anzeige.sh || exit 1
    sh tools/pakete.sh make bau || exit 1 ;;
  test)
    sh tools/pakete.sh make test || exit 1 ;;
  *)
    echo "Aufruf: sh vexolab.sh run   (bauen und starten)"
    echo "        sh vexolab.sh test  (bauen und alle Tests ausführen)"
    exit 2 ;;
esac
exec make "$1"

#!/bin/sh
# Long runs by hand, never in CI: a one-second measurement fed by the meter
# simulator for MINUTEN minutes (default 30), and a foreign file of 10^6
# rows loaded, deleted and loaded again RUNDEN times (default 10). Prints
# the memory over time; exit code 0 when every value arrived.
#
#   bench/soak.sh <build folder> [MINUTEN] [RUNDEN]
set -eu
BUILD=${1:-build}
MINUTEN=${2:-30}
RUNDEN=${3:-10}
PROG="$BUILD/bench/soak"
[ -x "$PROG" ] || { echo "$PROG fehlt: erst 'cmake --build $BUILD --target soak'" >&2; exit 1; }
ORDNER=$(mktemp -d)
trap 'rm -rf "$ORDNER"' EXIT
export QT_QPA_PLATFORM=offscreen

# A foreign text file: time and value in two columns, 10^6 rows.
awk 'BEGIN { for (i = 0; i < 1000000; i++) printf "%d\t%.4f\n", i, 1 + (i % 1000) * 0.001 }' \
    > "$ORDNER/fremd.txt"
echo "== Fremde Datei, $RUNDEN mal laden und löschen"
/usr/bin/time -f "CPU %U+%S s, Spitze %M KiB" "$PROG" fremd "$ORDNER/fremd.txt" "$RUNDEN"
echo "== Messung, $MINUTEN Minuten"
/usr/bin/time -f "CPU %U+%S s, Spitze %M KiB" "$PROG" messung "$MINUTEN"

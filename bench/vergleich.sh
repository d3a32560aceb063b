#!/bin/sh
# Whole-process comparison: start + load + draw with markers + PNG of a
# native file with 10^5 and 10^6 values, in VEXOLAB (bench_gesamt) and, when
# installed, in gnuplot (pngcairo 980x616, points) in the same run. Prints
# user+system CPU seconds and peak memory (median of three runs each) and the
# ratios; the empty program (start, draw, PNG) is the base of the memory
# per value. Then the largest files the program accepts and refuses, the
# loading rows of bench_dateiladen and the rows of bench_ziele (window,
# simulation, decoders), each with its target.
#
#   bench/vergleich.sh <build folder> [runs]
set -eu
BUILD=${1:-build}
LAEUFE=${2:-3}
PROG="$BUILD/bench/bench_gesamt"
[ -x "$PROG" ] || { echo "$PROG fehlt: erst 'cmake --build $BUILD --target bench_gesamt'" >&2; exit 1; }
ORDNER=$(mktemp -d)
trap 'rm -rf "$ORDNER"' EXIT
export QT_QPA_PLATFORM=offscreen

# A titration-like curve: x in steps of 0.05, y a smooth step around 7.
datei() {
    awk -v n="$1" 'BEGIN { print "Titration mit Natronlauge"; print "ml\tpH";
        for (i = 0; i < n; i++) { t = (i - n / 2) * 20.0 / n; e = exp(2 * t);
            printf "%g\t%g\n", i * 0.05, 7 + 5 * (e - 1) / (e + 1) } }' > "$2"
}

# Median over the runs of "CPU-seconds peak-KiB" of a command; with
# ERLAUBT=1 the command may fail (a file that is to be refused).
messen() {
    for _ in $(seq "$LAEUFE"); do
        /usr/bin/time -f "%U %S %M" -o "$ORDNER/zeit" "$@" >/dev/null 2>"$ORDNER/fehler" \
            || [ "${ERLAUBT:-0}" = 1 ] || { echo "Fehler bei: $*" >&2; cat "$ORDNER/fehler" >&2; exit 1; }
        # A failing command puts a status line before the figures.
        tail -n 1 "$ORDNER/zeit" | awk '{ printf "%.3f %d\n", $1 + $2, $3 }'
    done | sort -n | awk -v m=$(( (LAEUFE + 1) / 2 )) 'NR == m'
}

GNUPLOT=$(command -v gnuplot || true)
gnuplotBefehl() {
    echo "set terminal pngcairo size 980,616; set output '$2'; unset key; \
plot '$1' skip 2 using 1:2 with points pt 5 ps 0.5"
}

leer=$(messen "$PROG" - "$ORDNER/leer.png")
leerKiB=${leer#* }
printf '%-46s %9s %9s %11s %11s %9s %9s %10s  %s\n' "Arbeit" "CPU s" "Peak MiB" "gnuplot s" "gnuplot MiB" "CPU-Verh." "Mem-Verh." "Byte/Wert" "Ziel"
printf '%-46s %9s %9.1f %11s %11s %9s %9s %10s  %s\n' "leeres Programm" "${leer% *}" "$(echo "$leerKiB / 1024" | bc -l)" "-" "-" "-" "-" "-" "-"
for n in 100000 1000000; do
    # The CPU seconds against gnuplot's: at 10^5 values the start of the
    # program weighs more.
    if [ "$n" = 100000 ]; then zielVerh=0.75; else zielVerh=0.5; fi
    datei "$n" "$ORDNER/m$n.vxl"
    v=$(messen "$PROG" "$ORDNER/m$n.vxl" "$ORDNER/v$n.png")
    vs=${v% *}; vk=${v#* }
    proWert=$(echo "($vk - $leerKiB) * 1024 / $n" | bc)
    if [ -n "$GNUPLOT" ]; then
        g=$(messen "$GNUPLOT" -e "$(gnuplotBefehl "$ORDNER/m$n.vxl" "$ORDNER/g$n.png")")
        gs=${g% *}; gk=${g#* }
        printf '%-46s %9s %9.1f %11s %11.1f %9.2f %9.2f %10s  %s\n' "10^$(( ${#n} - 1 )) Werte laden+PNG" "$vs" \
            "$(echo "$vk / 1024" | bc -l)" "$gs" "$(echo "$gk / 1024" | bc -l)" \
            "$(echo "$vs / $gs" | bc -l)" "$(echo "$vk / $gk" | bc -l)" "$proWert" "CPU-Verh. <= $zielVerh, <= 64 Byte/Wert"
    else
        printf '%-46s %9s %9.1f %11s %11s %9s %9s %10s  %s\n' "10^$(( ${#n} - 1 )) Werte laden+PNG" "$vs" \
            "$(echo "$vk / 1024" | bc -l)" "-" "-" "-" "-" "$proWert" "<= 64 Byte/Wert"
    fi
done

# The largest files: 10^7 value lines as a titration and as long numbers
# near the byte limit (accepted), one value line too many and one byte too
# many (refused at once; the second is a sparse file).
awk 'BEGIN { print "Titration"; print "ml\tpH"; for (i = 0; i < 10000000; i++) { t = (i - 5000000) * 20.0 / 10000000;
    e = exp(2 * t); printf "%g\t%g\n", i * 0.05, 7 + 5 * (e - 1) / (e + 1) } }' > "$ORDNER/m7.vxl"
g=$(messen "$PROG" "$ORDNER/m7.vxl" "$ORDNER/m7.png")
printf '%-46s %9s %9.1f %11s %11s %9s %9s %10s  %s\n' "10^7 Werte ($(( $(stat -c %s "$ORDNER/m7.vxl") / 1000000 )) MB) laden+PNG" "${g% *}" \
    "$(echo "${g#* } / 1024" | bc -l)" "-" "-" "-" "-" "-" "<= 10 s, <= 1024 MiB"
rm -f "$ORDNER/m7.vxl"
awk 'BEGIN { print "Gross"; print "s\tmV"; for (i = 0; i < 10000000; i++)
    printf "%.17f\t%.17f\n", 1000 + i * 0.001, 1000 + (i % 977) * 0.01 }' > "$ORDNER/gross.vxl"
g=$(messen "$PROG" "$ORDNER/gross.vxl" "$ORDNER/gross.png")
printf '%-46s %9s %9.1f %11s %11s %9s %9s %10s  %s\n' "größte Datei ($(( $(stat -c %s "$ORDNER/gross.vxl") / 1000000 )) MB, 10^7 Zeilen) +PNG" "${g% *}" \
    "$(echo "${g#* } / 1024" | bc -l)" "-" "-" "-" "-" "-" "<= 10 s, <= 1024 MiB"
rm -f "$ORDNER/gross.vxl"
{ echo "Zu lang"; echo "s"; yes 1 | head -n 10000001; } > "$ORDNER/lang.vxl"
g=$(ERLAUBT=1 messen "$PROG" "$ORDNER/lang.vxl" "$ORDNER/lang.png")
printf '%-46s %9s %9.1f %11s %11s %9s %9s %10s  %s\n' "10^7+1 Zeilen, $(( $(stat -c %s "$ORDNER/lang.vxl") / 1000000 )) MB: abgelehnt" "${g% *}" \
    "$(echo "${g#* } / 1024" | bc -l)" "-" "-" "-" "-" "-" "<= 10 s, <= 1024 MiB"
rm -f "$ORDNER/lang.vxl"
truncate -s $(( 512 * 1024 * 1024 + 1 )) "$ORDNER/riesig.vxl"
g=$(ERLAUBT=1 messen "$PROG" "$ORDNER/riesig.vxl" "$ORDNER/riesig.png")
printf '%-46s %9s %9.1f %11s %11s %9s %9s %10s  %s\n' "512 MB + 1 Byte: abgelehnt" "${g% *}" \
    "$(echo "${g#* } / 1024" | bc -l)" "-" "-" "-" "-" "-" "<= 10 s, <= 1024 MiB"
rm -f "$ORDNER/riesig.vxl"

# The native reader alone and the window at 10^6 and 10^7 values, one
# process each (bench_dateiladen).
LADEN="$BUILD/bench/bench_dateiladen"
if [ -x "$LADEN" ]; then
    "$LADEN" --tsv 2>/dev/null | while IFS="$(printf '\t')" read -r arbeit sek mib proWert ziel; do
        printf '%-46s %9s %9s %11s %11s %9s %9s %10s  %s\n' "$arbeit" "$sek" "$mib" "-" "-" "-" "-" "$proWert" "$ziel"
    done
fi

# Window, simulation and decoders (thread CPU time, medians); the journal's
# cost per recorded value (wall clock on the recording thread).
for ZIELE in "$BUILD/bench/bench_ziele" "$BUILD/bench/bench_journal"; do
    [ -x "$ZIELE" ] || continue
    "$ZIELE" --tsv | while IFS="$(printf '\t')" read -r arbeit wert ziel einheit; do
        printf '%-46s %9s %9s %11s %11s %9s %9s %10s  %s\n' "$arbeit" "$wert" "-" "-" "-" "-" "-" "-" \
            "$(if [ "$ziel" = - ]; then echo -; else echo "<= $ziel ${einheit:-s}"; fi)"
    done
done

# The undo steps: memory of 50 steps on 10^5 values, time per step.
if [ -x "$BUILD/bench/bench_rueckgaengig" ]; then
    "$BUILD/bench/bench_rueckgaengig" --tsv | while IFS="$(printf '\t')" read -r arbeit wert ziel; do
        case "$arbeit" in
        *MiB*) printf '%-46s %9s %9s %11s %11s %9s %9s %10s  %s\n' "$arbeit" "-" "$wert" "-" "-" "-" "-" "-" "<= $ziel MiB" ;;
        *) printf '%-46s %9s %9s %11s %11s %9s %9s %10s  %s\n' "$arbeit" "$wert" "-" "-" "-" "-" "-" "-" "$ziel" ;;
        esac
    done
fi

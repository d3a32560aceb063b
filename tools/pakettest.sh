#!/bin/sh
# Tries the Debian package on a clean machine: builds it with cpack, installs
# it with apt-get into a fresh Debian 12 root (debootstrap, minbase) that has
# only what the package pulls in, starts the program from the command of its
# menu entry in a foreign folder on a virtual screen, checks that it found
# its icons, help, examples and substance tables and kept that folder as its
# working folder, then purges the package and checks that nothing is left.
#
# Run by hand as root (it needs debootstrap, chroot and mounts; a few
# minutes, the base system is fetched once and kept):
#   tools/pakettest.sh [ARBEITSORDNER]
# Screenshots: ARBEITSORDNER/start.png (program with an example curve),
# hilfe.png (the help window) and tabelle.png (a substance table).
set -eu

QUELLE=$(cd "$(dirname "$0")/.." && pwd)
ARBEIT=${1:-/var/tmp/vexolab-pakettest}
BAU=${BAU:-$QUELLE/build}   # the usual build folder; configured here when missing
BASIS=$ARBEIT/basis
WURZEL=$ARBEIT/wurzel
ANZEIGE=:87
BEISPIEL=/usr/share/vexolab/beispiele/essigsaeure_natronlauge.vxl

fehler() { echo "FEHLER: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fehler "nur als root (debootstrap, chroot, mount)"
for p in debootstrap xvfb:Xvfb xdotool imagemagick:import; do
  befehl=${p#*:}; paket=${p%%:*}
  command -v "$befehl" >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y "$paket"
done
mkdir -p "$ARBEIT"
# The build packages and file(1), without which cpack's DEB generator stops.
sh "$QUELLE/tools/pakete.sh" paket

echo "== Paket bauen"
[ -f "$BAU/CMakeCache.txt" ] || cmake -S "$QUELLE" -B "$BAU" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$BAU" --target vexolab -j2 >/dev/null
(cd "$BAU" && rm -f vexolab_*.deb && cpack >/dev/null)
DEB=$(ls "$BAU"/vexolab_*.deb)
dpkg-deb -I "$DEB" | sed -n 's/^ *Depends:/Abhängigkeiten:/p'

echo "== sauberes Debian 12"
[ -x "$BASIS/bin/sh" ] || debootstrap --variant=minbase bookworm "$BASIS" http://deb.debian.org/debian
rm -rf "$WURZEL"
cp -a "$BASIS" "$WURZEL"

XPID=""
aufraeumen() {
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null || true
  for m in tmp/.X11-unix dev proc; do
    mountpoint -q "$WURZEL/$m" && umount -l "$WURZEL/$m" || true
  done
}
trap aufraeumen EXIT
mount -t proc proc "$WURZEL/proc"
mount --bind /dev "$WURZEL/dev"
im() { chroot "$WURZEL" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

echo "== installieren"
cp "$DEB" "$WURZEL/tmp/"
im apt-get update -q >/dev/null
im sh -c "cd /tmp && DEBIAN_FRONTEND=noninteractive apt-get install -y -q ./$(basename "$DEB")" \
  | grep -E '^(Setting up vexolab|[0-9]+ upgraded)' || true
for d in datfiles icons hilfe beispiele; do
  [ -d "$WURZEL/usr/share/vexolab/$d" ] || fehler "/usr/share/vexolab/$d fehlt"
done
[ -f "$WURZEL/usr/share/applications/vexolab.desktop" ] || fehler "Menüeintrag fehlt"

echo "== starten wie der Menüeintrag, in einem fremden Ordner"
EXEC=$(sed -n 's/^Exec=//p' "$WURZEL/usr/share/applications/vexolab.desktop" | sed "s|%f|$BEISPIEL|")
echo "Befehl: $EXEC"
# Files read at start get a fresh access time (relatime updates times older
# than a day): the icons, the help start page and the example named.
find "$WURZEL/usr/share/vexolab" -type f -exec touch -a -d '3 days ago' {} +
Xvfb "$ANZEIGE" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XPID=$!
sleep 2
mkdir -p "$WURZEL/tmp/.X11-unix" "$WURZEL/tmp/arbeit"
mount --bind /tmp/.X11-unix "$WURZEL/tmp/.X11-unix"
chroot "$WURZEL" env -i PATH=/usr/bin:/bin HOME=/tmp/arbeit DISPLAY="$ANZEIGE" LANG=C.UTF-8 \
  sh -c "cd /tmp/arbeit && exec $EXEC" >"$ARBEIT/programm.log" 2>&1 &
PPID_PROG=$!
sleep 4
PROG=$(pgrep -P "$PPID_PROG" -x vexolab || echo "$PPID_PROG")
kill -0 "$PROG" 2>/dev/null || { cat "$ARBEIT/programm.log"; fehler "Programm läuft nicht"; }
export DISPLAY=$ANZEIGE
import -window root "$ARBEIT/start.png"
HAUPT=$(xdotool search --onlyvisible --name "Messwerte erfassen" | head -1)
# Tool button "Berechnungen" (its place in the 980 x 616 window with the
# DejaVu fonts), then "weiter" for the pH of a solution: reads a substance table.
xdotool mousemove --window "$HAUPT" 670 43 click 1
sleep 2
RAHMEN=$(xdotool search --onlyvisible --name "^Berechnungen$" | head -1)
[ -n "$RAHMEN" ] && xdotool mousemove --window "$RAHMEN" 245 214 click 1
sleep 2
import -window root "$ARBEIT/tabelle.png"
# No window manager: focus the main window by hand, then Ctrl+H for the help.
xdotool windowfocus --sync "$HAUPT" key ctrl+h
sleep 2
import -window root "$ARBEIT/hilfe.png"
unset DISPLAY
ARBEITSORDNER=$(readlink "/proc/$PROG/cwd")
kill "$PROG"; wait "$PPID_PROG" 2>/dev/null || true

ergebnis=0
pruefe() { if eval "$2"; then echo "ok    $1"; else echo "FEHLT $1"; ergebnis=1; fi; }
gelesen() { [ "$(stat -c %X "$WURZEL$1")" -gt "$(date -d '1 day ago' +%s)" ]; }
pruefe "Arbeitsordner bleibt /tmp/arbeit" "[ '$ARBEITSORDNER' = '$WURZEL/tmp/arbeit' ]"
pruefe "Symbole gelesen (icons/open.png)" "gelesen /usr/share/vexolab/icons/open.png"
pruefe "Hilfe gelesen (hilfe/index.html)" "gelesen /usr/share/vexolab/hilfe/index.html"
pruefe "Beispiel geladen ($BEISPIEL)" "gelesen $BEISPIEL"
pruefe "Stofftabelle gelesen (datfiles/SaeurenBasen.dat)" "gelesen /usr/share/vexolab/datfiles/SaeurenBasen.dat"
pruefe "keine Fehlermeldung beim Start" "! grep -qi 'cannot\|could not\|nicht' '$ARBEIT/programm.log'"

echo "== entfernen"
im apt-get purge -y -q vexolab >/dev/null
pruefe "dpkg kennt keine Datei mehr" "! im dpkg -L vexolab >/dev/null 2>&1"
pruefe "/usr/share/vexolab entfernt" "[ ! -e $WURZEL/usr/share/vexolab ]"
REST=$(cd "$WURZEL" && find . -path ./proc -prune -o -path ./dev -prune -o -path ./tmp -prune \
         -o -iname '*vexolab*' -print)
pruefe "nichts mit vexolab im Namen übrig${REST:+: $REST}" "[ -z '$REST' ]"
echo "Bildschirmfotos: $ARBEIT/start.png $ARBEIT/hilfe.png $ARBEIT/tabelle.png"
[ $ergebnis -eq 0 ] && echo "Pakettest bestanden" || echo "Pakettest NICHT bestanden"
exit $ergebnis

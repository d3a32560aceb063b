#!/bin/sh
# Tries the README's two commands on a fresh Debian 12 that has nothing added
# (debootstrap, minbase: no make, no compiler, no Qt), in a copy of this
# source tree, and says how long each step took:
#   1. a normal user: "run" and "test" print the one apt-get line and stop
#      cleanly, nothing is built;
#   2. root without a screen: "run" says so in one line before anything is
#      installed or built;
#   3. root, "run" with QT_QPA_PLATFORM=offscreen: installs the packages,
#      builds only what running needs (no test programs), starts the program
#      from build/stage, which is stopped after a few seconds;
#   4. root, "test": installs the rest, builds everything, runs every test.
#
# A tool for the hand, not part of the tests. Run as root (debootstrap,
# chroot, mounts; the base system is fetched once and kept):
#   tools/frischtest.sh [ARBEITSORDNER]
# The log of each step, each line with its time, lies in ARBEITSORDNER.
set -eu

QUELLE=$(cd "$(dirname "$0")/.." && pwd)
ARBEIT=${1:-/var/tmp/vexolab-frisch}
BASIS=$ARBEIT/basis
WURZEL=$ARBEIT/wurzel
BENUTZER=schueler
PROJEKT=/home/$BENUTZER/vexolab
BEFEHL_RUN="sh vexolab.sh run"
BEFEHL_TEST="sh vexolab.sh test"

fehler() { echo "FEHLER: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fehler "nur als root (debootstrap, chroot, mount)"
command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y debootstrap
# The mirror this machine's apt uses (deb822 or one-line sources), else Debian's.
SPIEGEL=$(cat /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list 2>/dev/null \
  | sed -n -e 's|^URIs: *\(https\{0,1\}://[^ ]*/debian\)/\{0,1\} *$|\1|p' \
           -e 's|^deb  *\(https\{0,1\}://[^ ]*/debian\)/\{0,1\}  *bookworm .*|\1|p' | head -1)
SPIEGEL=${SPIEGEL:-http://deb.debian.org/debian}
mkdir -p "$ARBEIT"

sekunden() { date +%s; }
dauer() { echo "$(( $(sekunden) - $1 )) s"; }

beginn=$(sekunden)
# basis.fertig marks a base system that debootstrap finished.
if [ ! -f "$ARBEIT/basis.fertig" ]; then
  echo "== Grundsystem holen: debootstrap --variant=minbase bookworm ($SPIEGEL)"
  rm -rf "$BASIS"
  debootstrap --variant=minbase bookworm "$BASIS" "$SPIEGEL" >"$ARBEIT/debootstrap.log" 2>&1 \
    || { tail "$ARBEIT/debootstrap.log"; fehler "debootstrap"; }
  touch "$ARBEIT/basis.fertig"
fi
rm -rf "$WURZEL"
cp -a "$BASIS" "$WURZEL"
echo "== frisches Debian 12 bereit: $(dauer "$beginn")"

PROG=""
aufraeumen() {
  [ -n "$PROG" ] && kill "$PROG" 2>/dev/null || true
  for m in dev/shm dev/pts dev proc; do
    mountpoint -q "$WURZEL/$m" && umount -l "$WURZEL/$m" || true
  done
}
trap aufraeumen EXIT
mount -t proc proc "$WURZEL/proc"
mount --bind /dev "$WURZEL/dev"
mount --bind /dev/pts "$WURZEL/dev/pts"
mountpoint -q /dev/shm && mount --bind /dev/shm "$WURZEL/dev/shm"
cp /etc/resolv.conf "$WURZEL/etc/resolv.conf" 2>/dev/null || true

# The source tree as a newcomer gets it: the files git knows, no build folders.
chroot "$WURZEL" useradd -m -s /bin/sh "$BENUTZER"
mkdir -p "$WURZEL$PROJEKT"
(cd "$QUELLE" && git ls-files -z --cached --others --exclude-standard \
   | tar --null --ignore-failed-read -T - -cf -) | tar -x -C "$WURZEL$PROJEKT"
chroot "$WURZEL" chown -R "$BENUTZER:$BENUTZER" "$PROJEKT"
for b in make g++ cmake qmake; do
  chroot "$WURZEL" sh -c "command -v $b" >/dev/null && fehler "$b ist im Grundsystem schon da"
done
echo "Grundsystem ohne make, g++, cmake und Qt"

# Runs a shell command in the project folder inside the root as a user with a
# clean environment. Every line of output gets the seconds since the step
# began; the log keeps all of it, the screen leaves out the build's progress
# lines and apt's package lists and its download, unpack and set-up lines.
im() {
  wer=$1; log=$2; shift 2
  if [ "$wer" = root ]; then heim=/root; spec=""; else heim=/home/$wer; spec="--userspec=$wer:$wer"; fi
  chroot $spec "$WURZEL" env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin HOME="$heim" \
    LANG=C.UTF-8 USER="$wer" "$@" 2>&1 | zeitstempel "$log"
}
zeitstempel() {
  start=$(sekunden)
  while IFS= read -r zeile; do
    printf '%5d %s\n' "$(( $(sekunden) - start ))" "$zeile"
  done | tee "$ARBEIT/$1" \
    | sed -e '/^ *[0-9]* \[ *[0-9]*%\]/d' -e '/^ *[0-9]*   /d' \
          -e '/^ *[0-9]* \(Get:\|Hit:\|Unpacking\|Setting up\|Selecting\|Preparing\|Processing\|debconf\)/d' \
          -e '/^ *[0-9]* \(Reading\|(Reading\|Building dep\|The following\|Suggested\|Recommended\)/d' \
          -e '/^ *[0-9]* g\{0,1\}make\[[0-9]*\]: \(Entering\|Leaving\)/d' \
          -e '/^ *[0-9]* \(Created symlink\|Creating \|update-alternatives\|invoke-rc.d\|Updating\|Regenerating\)/d'
}
status() { sed -n 's/^ *[0-9]* == Rückgabewert //p' "$ARBEIT/$1"; }

ergebnis=0
pruefe() { if eval "$2"; then echo "ok    $1"; else echo "FEHLT $1"; ergebnis=1; fi; }
kein_bau() { [ ! -e "$WURZEL$PROJEKT/build" ]; }

echo; echo "== 1. normaler Benutzer: $BEFEHL_RUN (QT_QPA_PLATFORM=offscreen, damit die Pakete an die Reihe kommen)"
t=$(sekunden)
im "$BENUTZER" benutzer_run.log sh -c "cd $PROJEKT && QT_QPA_PLATFORM=offscreen $BEFEHL_RUN; echo == Rückgabewert \$?"
echo "   Dauer: $(dauer "$t")"
pruefe "Abbruch mit Rückgabewert 1" "[ '$(status benutzer_run.log)' = 1 ]"
pruefe "genau eine apt-get-Zeile, mit make" "[ \$(grep -c 'apt-get install -y' '$ARBEIT/benutzer_run.log') = 1 ] && grep -q 'apt-get install -y make build-essential' '$ARBEIT/benutzer_run.log'"
pruefe "keine Fehlermeldung von make oder der Shell" "! grep -qiE 'make:|not found|error|fehler' '$ARBEIT/benutzer_run.log'"
pruefe "nichts gebaut" kein_bau

echo; echo "== 1. normaler Benutzer: $BEFEHL_TEST"
t=$(sekunden)
im "$BENUTZER" benutzer_test.log sh -c "cd $PROJEKT && $BEFEHL_TEST; echo == Rückgabewert \$?"
echo "   Dauer: $(dauer "$t")"
pruefe "Abbruch mit Rückgabewert 1" "[ '$(status benutzer_test.log)' = 1 ]"
pruefe "genau eine apt-get-Zeile, mit make und xauth" "[ \$(grep -c 'apt-get install -y' '$ARBEIT/benutzer_test.log') = 1 ] && grep 'apt-get install -y make' '$ARBEIT/benutzer_test.log' | grep -q xauth"
pruefe "keine Fehlermeldung von make oder der Shell" "! grep -qiE 'make:|not found|error|fehler' '$ARBEIT/benutzer_test.log'"
pruefe "nichts gebaut" kein_bau

echo; echo "== 2. root ohne Bildschirm: $BEFEHL_RUN"
t=$(sekunden)
im root root_ohne_anzeige.log sh -c "cd $PROJEKT && $BEFEHL_RUN; echo == Rückgabewert \$?"
echo "   Dauer: $(dauer "$t")"
pruefe "eine Zeile: keine grafische Oberfläche" "grep -q 'Keine grafische Oberfläche gefunden' '$ARBEIT/root_ohne_anzeige.log' && [ \$(wc -l <'$ARBEIT/root_ohne_anzeige.log') = 2 ]"
pruefe "Rückgabewert 1" "[ '$(status root_ohne_anzeige.log)' = 1 ]"
pruefe "nichts installiert (make fehlt noch)" "! chroot '$WURZEL' sh -c 'command -v make' >/dev/null"
pruefe "nichts gebaut" kein_bau

echo; echo "== 3. root: QT_QPA_PLATFORM=offscreen $BEFEHL_RUN"
t=$(sekunden)
im root root_run.log sh -c "cd $PROJEKT && QT_QPA_PLATFORM=offscreen $BEFEHL_RUN; echo == Rückgabewert \$?" &
LAEUFT=$!
# The program of this root (other sessions may run their own vexolab).
while kill -0 "$LAEUFT" 2>/dev/null && [ -z "$PROG" ]; do
  sleep 2
  for p in $(pgrep -x vexolab || true); do
    [ "$(readlink "/proc/$p/root" 2>/dev/null)" = "$WURZEL" ] && PROG=$p
  done
done
gestartet=$(dauer "$t")
laeuft=nein
if [ -n "$PROG" ]; then
  sleep 5
  kill -0 "$PROG" 2>/dev/null && laeuft=ja
  ORDNER=$(readlink "/proc/$PROG/cwd" || true)
  kill "$PROG" 2>/dev/null || true
fi
wait "$LAEUFT" || true
PROG=""
echo "   Dauer bis zum Start des Programms: $gestartet"
for s in "Installiere fehlende Pakete" "cmake -S" "cmake --build" "cd build/stage"; do
  sed -n "s|^ *\([0-9]*\) .*$s.*|   ab \1 s: $s|p" "$ARBEIT/root_run.log" | head -1
done
pruefe "Programm gestartet und nach 5 s noch am Laufen" "[ $laeuft = ja ]"
pruefe "Arbeitsordner build/stage" "[ '${ORDNER:-}' = '$WURZEL$PROJEKT/build/stage' ]"
pruefe "keine Testprogramme gebaut" "[ -z \"\$(find '$WURZEL$PROJEKT/build/tests' -maxdepth 1 -type f -name 'tst_*' -perm -u+x 2>/dev/null)\" ]"
pruefe "Simulator gebaut" "[ -x '$WURZEL$PROJEKT/build/tools/metersim/metersim' ]"

echo; echo "== 4. root: $BEFEHL_TEST"
t=$(sekunden)
im root root_test.log sh -c "cd $PROJEKT && $BEFEHL_TEST; echo == Rückgabewert \$?"
echo "   Dauer: $(dauer "$t")"
for s in "Installiere fehlende Pakete" "cmake -S" "cmake --build" "offscreen ctest" "tests passed"; do
  sed -n "s|^ *\([0-9]*\) .*$s.*|   ab \1 s: $s|p" "$ARBEIT/root_test.log" | head -1
done
pruefe "alle Tests bestanden" "grep -q '100% tests passed' '$ARBEIT/root_test.log' && [ '$(status root_test.log)' = 0 ]"

echo; echo "Protokolle: $ARBEIT/*.log"
[ $ergebnis -eq 0 ] && echo "Frischtest bestanden" || echo "Frischtest NICHT bestanden"
exit $ergebnis

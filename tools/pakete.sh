#!/bin/sh
# Installs the Debian packages of the named groups when they are missing.
# As root it runs apt-get itself; otherwise it prints the exact command and fails.
#   tools/pakete.sh GRUPPE...   groups: make bau test clang fuzz paket
# The lists live here only, so that the Makefile and vexolab.sh (which must
# work before make is installed) install the same packages.
set -u
liste() {
  case "$1" in
    make)  echo "make" ;;
    bau)   echo "build-essential cmake qtbase5-dev libqt5serialport5-dev libqt5svg5-dev qttranslations5-l10n fonts-dejavu-core libcsv-dev libsigrok-dev" ;;
    # The stacking test runs on its own X server with a window manager; the
    # report test reads its PDF back with pdftotext and pdftoppm.
    test)  echo "$(liste bau) xauth xvfb openbox x11-utils poppler-utils" ;;
    # The build of every target with clang (make werror-clang).
    clang) echo "$(liste bau) clang" ;;
    fuzz)  echo "clang llvm" ;;
    # cpack's DEB generator needs file(1) to find the binaries to strip and
    # dpkg-shlibdeps (dpkg-dev) for the run-time dependencies.
    paket) echo "$(liste bau) file" ;;
    *)     echo "tools/pakete.sh: unbekannte Paketgruppe '$1'" >&2; return 1 ;;
  esac
}
gewuenscht=""
for g in "$@"; do
  pakete=$(liste "$g") || exit 2
  gewuenscht="$gewuenscht $pakete"
done
fehlend=""
for p in $gewuenscht; do
  case " $fehlend " in *" $p "*) continue ;; esac
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend="$fehlend $p"
done
[ -z "$fehlend" ] && exit 0
if [ "$(id -u)" = "0" ]; then
  echo "Installiere fehlende Pakete:$fehlend"
  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $fehlend
  exit $?
fi
echo "Es fehlen Debian-Pakete. Bitte zuerst ausführen:"
# A Debian installed with a root password has no sudo; su asks for that password.
if command -v sudo >/dev/null 2>&1; then
  echo "  sudo apt-get install -y$fehlend"
else
  echo "  su -c 'apt-get install -y$fehlend'"
fi
exit 1

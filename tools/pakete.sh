#!/bin/sh
# Installs the Debian packages given as arguments when they are missing.
# As root it runs apt-get itself; otherwise it prints the exact command and fails.
fehlend=""
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend="$fehlend $p"
done
[ -z "$fehlend" ] && exit 0
if [ "$(id -u)" = "0" ]; then
  echo "Installiere fehlende Pakete:$fehlend"
  apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $fehlend
  exit $?
fi
echo "Es fehlen Debian-Pakete. Bitte zuerst ausführen:"
echo "  sudo apt-get install -y$fehlend"
exit 1

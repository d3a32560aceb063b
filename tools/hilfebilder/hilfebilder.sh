#!/bin/sh
# Renews the screenshots of the help pages: runs the driver under a virtual
# X server, shrinks pictures of the whole main window to the width of the help
# window and reduces each picture to a 64-colour palette so that the pages
# stay small. The black-and-white export stays as the program wrote it.
#   hilfebilder.sh TREIBER RESSOURCEN HILFEORDNER
set -e
treiber=$1; ressourcen=$2; hilfe=$3
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
if command -v xvfb-run >/dev/null 2>&1; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$treiber" "$ressourcen" "$tmp"
else
  QT_QPA_PLATFORM=offscreen "$treiber" "$ressourcen" "$tmp"
fi
for b in "$tmp"/*.png; do
  name=$(basename "$b")
  if [ "$name" = bild_sw.png ] || ! command -v convert >/dev/null 2>&1; then
    cp "$b" "$hilfe/$name"
  else
    convert "$b" -resize '660x>' +dither -colors 64 -strip "PNG8:$hilfe/$name"
  fi
done
echo "Bilder erneuert in $hilfe"

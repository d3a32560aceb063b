#!/bin/sh
# Runs one test program on its own X server with a window manager (openbox),
# so that stacking and focus are decided as on a desktop, not by the
# offscreen platform. Without Xvfb, openbox or xprop, or where the X server
# or the window manager cannot start (a container without the rights, say),
# the test is skipped (exit 77, which CTest reports as skipped) and says why.
#   tests/mitfenstermanager.sh PROGRAMM [ARGUMENTE...]
set -u
for p in Xvfb openbox xprop; do
  if ! command -v "$p" >/dev/null 2>&1; then
    echo "übersprungen: $p fehlt (Pakete xvfb, openbox, x11-utils)"
    exit 77
  fi
done
tmp=$(mktemp -d) || exit 1
xpid=""; wmpid=""
aufraeumen() {
  [ -n "$wmpid" ] && kill "$wmpid" 2>/dev/null
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap aufraeumen EXIT INT TERM
# The server picks a free display number itself and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$tmp/anzeige" >"$tmp/xvfb.log" 2>&1 &
xpid=$!
i=0
while [ ! -s "$tmp/anzeige" ] && [ $i -lt 100 ]; do sleep 0.1; i=$((i + 1)); done
if [ ! -s "$tmp/anzeige" ]; then
  echo "übersprungen: Xvfb startet hier nicht:"; cat "$tmp/xvfb.log"; exit 77
fi
DISPLAY=":$(head -n1 "$tmp/anzeige")"
export DISPLAY
HOME="$tmp" openbox --sm-disable >"$tmp/openbox.log" 2>&1 &
wmpid=$!
# The window manager is ready once it names itself on the root window.
i=0
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
  i=$((i + 1))
  if [ $i -ge 100 ]; then echo "übersprungen: openbox startet hier nicht:"; cat "$tmp/openbox.log"; exit 77; fi
  sleep 0.1
done
QT_QPA_PLATFORM=xcb "$@"

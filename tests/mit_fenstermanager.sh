#!/usr/bin/env bash
# Runs one test program on a virtual X server of its own under the openbox window manager, the way a
# player's desktop places and decorates the windows. The first free display number from
# ZY_ERSTE_ANZEIGE (default 99) upward is taken; the screen is ZY_BILDSCHIRM device pixels (default
# 1920x1200).
set -euo pipefail

for werkzeug in Xvfb openbox xprop xwininfo; do
  if ! command -v "$werkzeug" >/dev/null; then
    echo "$werkzeug fehlt (Pakete xvfb, openbox, x11-utils)" >&2
    exit 1
  fi
done

ordner=$(mktemp -d)
server=
fenstermanager=
aufraeumen() {
  if [ -n "$fenstermanager" ]; then kill "$fenstermanager" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; fi
  wait || true
  rm -rf "$ordner"
}
trap aufraeumen EXIT

# Xvfb writes its display number to the FIFO once it takes connections; on a taken number it ends
# without writing, and the read sees the end of the FIFO instead.
mkfifo "$ordner/server" "$ordner/fenstermanager"
anzeige=
for nummer in $(seq "${ZY_ERSTE_ANZEIGE:-99}" "$((${ZY_ERSTE_ANZEIGE:-99} + 9))"); do
  Xvfb ":$nummer" -screen 0 "${ZY_BILDSCHIRM:-1920x1200}x24" -nolisten tcp -displayfd 3 3>"$ordner/server" \
    2>>"$ordner/xvfb.log" &
  server=$!
  if read -r -t 30 gemeldet <"$ordner/server" && [ "$gemeldet" = "$nummer" ]; then
    anzeige=":$nummer"
    break
  fi
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=
done
if [ -z "$anzeige" ]; then
  echo "kein freier X-Server ab :${ZY_ERSTE_ANZEIGE:-99}" >&2
  cat "$ordner/xvfb.log" >&2
  exit 1
fi
export DISPLAY="$anzeige"

# openbox runs its start-up command once it manages the screen.
XDG_CONFIG_HOME="$ordner" XDG_CACHE_HOME="$ordner" \
  openbox --startup "sh -c 'echo bereit >$ordner/fenstermanager'" >"$ordner/openbox.log" 2>&1 &
fenstermanager=$!
if ! read -r -t 30 bereit <"$ordner/fenstermanager" || [ "$bereit" != bereit ]; then
  echo "openbox startet nicht" >&2
  cat "$ordner/openbox.log" >&2
  exit 1
fi

QT_QPA_PLATFORM=xcb "$@"

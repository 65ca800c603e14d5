#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test program as a native Wayland client of a desktop's compositor, nested in the window of
# a virtual X server of its own: mutter, GNOME's compositor, or weston on its X11 backend. The test is
# told that X server as ZY_XANZEIGE, to photograph what the compositor shows there.
# Usage: mit_kompositor.sh mutter|weston PROGRAM [ARGUMENTS...]
set -euo pipefail
. "$(dirname "$0")/anzeige.sh"

kompositor="${1:-}"
case "$kompositor" in
  mutter) brauche "Pakete mutter, dbus-daemon" mutter dbus-run-session ;;
  weston) brauche "Paket weston" weston ;;
  *)
    echo "Aufruf: $0 mutter|weston PROGRAMM [ARGUMENTE...]" >&2
    exit 2
    ;;
esac
shift
brauche "Pakete xvfb, x11-apps" Xvfb xwd
starte_xvfb 1400x1100x24

# The compositor's runtime folder, settings, caches and data are private too.
laufzeit="$ordner/laufzeit"
mkdir -m 700 "$laufzeit"
mkdir "$ordner/config" "$ordner/cache" "$ordner/data" "$ordner/state"
log="$ordner/$kompositor.log"
umgebung=(DISPLAY="$xanzeige" XDG_RUNTIME_DIR="$laufzeit" XDG_CONFIG_HOME="$ordner/config"
          XDG_CACHE_HOME="$ordner/cache" XDG_DATA_HOME="$ordner/data" XDG_STATE_HOME="$ordner/state")
if [ "$kompositor" = mutter ]; then
  # On a session bus of its own; its settings live in memory, never in the player's.
  env "${umgebung[@]}" GSETTINGS_BACKEND=memory MUTTER_DEBUG_DUMMY_MODE_SPECS=1300x1000 \
    setsid dbus-run-session -- mutter --nested --wayland --no-x11 --wayland-display=zyrabon >"$log" 2>&1 &
else
  # Never idle: no lock screen over the game, however long a test runs.
  env "${umgebung[@]}" \
    setsid weston --backend=x11-backend.so --socket=zyrabon --idle-time=0 --width=1300 --height=1000 >"$log" 2>&1 &
fi
merke_dienst
warte_auf_socket "$laufzeit/zyrabon" "$!" "$kompositor" "$log"

# The test is no X client: the X server is only where it photographs the compositor's window.
status=0
(
  unset DISPLAY
  export XDG_RUNTIME_DIR="$laufzeit" ZY_XANZEIGE="$xanzeige"
  als_wayland_client zyrabon "$@"
) || status=$?
[ "$status" -eq 0 ] || scheitere "Test gescheitert ($status)" "$log"

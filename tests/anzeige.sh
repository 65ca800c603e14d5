# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that give a test a window system of its own: a private folder, the servers
# started for it ended when the script ends (the last started first, each with everything it started),
# and the waits for a server to take connections, each bounded.

# Fails unless every named tool is there; hint names the packages that bring them.
brauche() {
  local hinweis="$1" werkzeug
  shift
  for werkzeug in "$@"; do
    if ! command -v "$werkzeug" >/dev/null; then
      echo "$werkzeug fehlt ($hinweis)" >&2
      exit 1
    fi
  done
}

ordner=$(mktemp -d)
chmod 700 "$ordner"
dienste=()
aufraeumen() {
  local i
  for ((i = ${#dienste[@]} - 1; i >= 0; i--)); do
    kill -- "-${dienste[i]}" 2>/dev/null || true
    wait "${dienste[i]}" 2>/dev/null || true
  done
  rm -rf "$ordner"
}
trap aufraeumen EXIT

# Notes the server just started in the background ($!), as the leader of a process group of its own
# (through setsid), for the clean-up: whatever it started ends with it.
merke_dienst() {
  dienste+=("$!")
}

# Prints each log file named, under its name, to stderr, and fails.
scheitere() {
  local meldung="$1" log
  shift
  echo "$meldung" >&2
  for log in "$@"; do
    [ -f "$log" ] || continue
    echo "--- $log" >&2
    cat "$log" >&2
  done
  exit 1
}

# Starts Xvfb with one screen of the given size (WIDTHxHEIGHTxDEPTH) on the first free display number
# from ZY_ERSTE_ANZEIGE (default 99) upward and sets xanzeige to it (":N").
starte_xvfb() {
  local bildschirm="$1" nummer gemeldet server
  # Xvfb writes its display number to the FIFO once it takes connections; on a taken number it ends
  # without writing, and the read sees the end of the FIFO instead.
  mkfifo "$ordner/xvfb.fifo"
  xanzeige=
  for nummer in $(seq "${ZY_ERSTE_ANZEIGE:-99}" "$((${ZY_ERSTE_ANZEIGE:-99} + 9))"); do
    setsid Xvfb ":$nummer" -screen 0 "$bildschirm" -nolisten tcp -displayfd 3 3>"$ordner/xvfb.fifo" \
      2>>"$ordner/xvfb.log" &
    merke_dienst
    server=$!
    if read -r -t 30 gemeldet <"$ordner/xvfb.fifo" && [ "$gemeldet" = "$nummer" ]; then
      xanzeige=":$nummer"
      return
    fi
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    unset 'dienste[-1]'
  done
  scheitere "kein freier X-Server ab :${ZY_ERSTE_ANZEIGE:-99}" "$ordner/xvfb.log"
}

# Waits up to 30 s for the socket that the process pid (named name) makes once it takes connections;
# fails with its log when it ends first or the time runs out.
warte_auf_socket() {
  local socket="$1" pid="$2" name="$3" log="$4" _
  for _ in $(seq 300); do
    [ -S "$socket" ] && return
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -S "$socket" ] || scheitere "$name startet nicht" "$log"
}

# Runs a command as a native client of the Wayland compositor whose socket is named name in
# XDG_RUNTIME_DIR.
als_wayland_client() {
  local name="$1"
  shift
  # Qt counts a window as hidden when the compositor's frame callback is 100 ms late, and the game then
  # holds itself; a test machine under load can be that slow without hiding anything.
  WAYLAND_DISPLAY="$name" QT_QPA_PLATFORM=wayland QT_WAYLAND_FRAME_CALLBACK_TIMEOUT=3000 "$@"
}

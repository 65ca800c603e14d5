#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Peak resident memory of the game in play against one empty Qt window, side by side under one Xvfb
# with openbox (started on :96, or ZY_ANZEIGE, when nothing runs there): each round starts
# bench/minimal_window (no launch stamp, so it stays open) and bench/play_driver together, lets the
# game play, then reads VmHWM from /proc/PID/status of both and ends them. The empty window runs with
# the settings the game gives itself at start (Bildfeld::prepareApplication: no MIT-SHM, no GLib loop).
# No sound server is reached (PULSE_SERVER names a socket where none runs), as on a desktop without one;
# with ZY_TONSERVER=1 both reach a private one (tests/tonserver.sh), as on a player's desktop.
#
#   bench/speicher.sh [build folder, default build] [seconds of play, default 10] [rounds, default 5]
#
# Goal: game / empty window ≤ 1.40 with a sound server (median of the rounds).
set -euo pipefail
cd "$(dirname "$0")/.."
BAU=$(realpath "${1:-build}")
SEKUNDEN=${2:-10}
RUNDEN=${3:-5}
export LC_ALL=C
. bench/anzeige.sh
. bench/prozesszeit.sh
leer=""
spiel=""
ARBEIT=$(mktemp -d)
trap 'for p in $leer $spiel; do kill "$p" 2>/dev/null || true; done; tests/tonserver.sh stop "$ARBEIT/ton" >/dev/null 2>&1 || true; raeume_anzeige_auf; rm -rf "$ARBEIT"' EXIT
starte_anzeige
export DISPLAY=$ANZEIGE QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:$ARBEIT/kein-tonserver
# Settings and data of their own: a player's muted game would never load the sound library.
export XDG_CONFIG_HOME=$ARBEIT/konfig XDG_DATA_HOME=$ARBEIT/daten
if [ "${ZY_TONSERVER:-0}" = 1 ]; then
  tests/tonserver.sh start "$ARBEIT/ton" >/dev/null
  PULSE_SERVER=unix:$ARBEIT/ton/native
fi

# Peak resident memory of process $1 in kB.
spitze() {
  awk '/^VmHWM:/ { print $2 }' /proc/"$1"/status
}

ZEILEN=()
for runde in $(seq "$RUNDEN"); do
  (cd "$ARBEIT" && exec env QT_XCB_NO_MITSHM=1 QT_NO_GLIB=1 "$BAU/bench/minimal_window") >/dev/null 2>&1 &
  leer=$!
  (cd "$ARBEIT" && exec "$BAU/bench/play_driver") >/dev/null 2>&1 &
  spiel=$!
  sleep "$SEKUNDEN"
  l=$(spitze "$leer"); s=$(spitze "$spiel")
  kill "$leer" "$spiel"
  wait "$leer" "$spiel" 2>/dev/null || true
  leer=""; spiel=""
  ZEILEN+=("$l $s")
  awk -v l="$l" -v s="$s" -v r="$runde" 'BEGIN {
    printf "round %d: empty window %.1f MB, game %.1f MB, ratio %.3f\n", r, l / 1024, s / 1024, s / l }'
done
printf '%s\n' "${ZEILEN[@]}" | awk "$MEDIAN_AWK"'
  { l[NR] = $1; s[NR] = $2; q[NR] = $2 / $1 }
  END {
    printf "median: empty window %.1f MB, game %.1f MB; game / empty window %.3f (goal <= 1.40)\n",
      median(l, NR) / 1024, median(s, NR) / 1024, median(q, NR)
  }'

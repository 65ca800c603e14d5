#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Wake-ups of the game when nothing happens, against one empty Qt window: the empty window
# (bench/minimal_window without a launch stamp), the game at its menu and the game in its game-over
# dialog (bench/ruhe_driver menu / gameover) run side by side under Xvfb with openbox (started on :96,
# or ZY_ANZEIGE, when nothing runs there), no sound server reachable. Over the measured time the
# script counts each process's timeslices, summed over its threads (/proc/PID/task/*/schedstat, third
# field: every time a thread was put on a CPU, so every wake-up), and its voluntary context switches.
#
#   bench/weckungen.sh [build folder, default build] [seconds, default 30] [runs, default 3]
#
# Goal: the game no more than the empty window in either state.
set -euo pipefail
cd "$(dirname "$0")/.."
BAU=$(realpath "${1:-build}")
SEKUNDEN=${2:-30}
LAEUFE=${3:-3}
export LC_ALL=C
. bench/anzeige.sh
. bench/prozesszeit.sh
PIDS=""
ARBEIT=$(mktemp -d)
trap 'for p in $PIDS; do kill "$p" 2>/dev/null || true; done; raeume_anzeige_auf; rm -rf "$ARBEIT"' EXIT
starte_anzeige
export DISPLAY=$ANZEIGE QT_QPA_PLATFORM=xcb PULSE_SERVER=unix:$ARBEIT/kein-tonserver

# Timeslices and voluntary context switches of all threads of process $1, summed.
zaehle() {
  local t
  local scheiben=0
  for t in /proc/"$1"/task/*; do
    read -r _ _ n <"$t/schedstat" 2>/dev/null || continue
    scheiben=$((scheiben + n))
  done
  echo "$scheiben $(freiwillige_wechsel "$1")"
}

ZEILEN=()
for lauf in $(seq "$LAEUFE"); do
  (cd "$ARBEIT" && exec "$BAU/bench/minimal_window") >/dev/null 2>&1 &
  leer=$!
  (cd "$ARBEIT" && exec "$BAU/bench/ruhe_driver" menu) >/dev/null 2>&1 &
  menue=$!
  (cd "$ARBEIT" && exec "$BAU/bench/ruhe_driver" gameover) >/dev/null 2>&1 &
  ende=$!
  PIDS="$leer $menue $ende"
  sleep 3
  read -r ls0 lv0 <<<"$(zaehle "$leer")"; read -r ms0 mv0 <<<"$(zaehle "$menue")"; read -r es0 ev0 <<<"$(zaehle "$ende")"
  t0=$EPOCHREALTIME
  sleep "$SEKUNDEN"
  read -r ls1 lv1 <<<"$(zaehle "$leer")"; read -r ms1 mv1 <<<"$(zaehle "$menue")"; read -r es1 ev1 <<<"$(zaehle "$ende")"
  t1=$EPOCHREALTIME
  kill $PIDS 2>/dev/null || true
  wait $PIDS 2>/dev/null || true
  PIDS=""
  zeile=$(awk -v a="$t0" -v b="$t1" -v l="$((ls1 - ls0))" -v m="$((ms1 - ms0))" -v e="$((es1 - es0))" \
              -v lv="$((lv1 - lv0))" -v mv="$((mv1 - mv0))" -v ev="$((ev1 - ev0))" 'BEGIN {
    s = b - a
    printf "%.2f %.2f %.2f %.2f %.2f %.2f", l / s, m / s, e / s, lv / s, mv / s, ev / s }')
  ZEILEN+=("$zeile")
  read -r l m e lv mv ev <<<"$zeile"
  echo "run $lauf, wake-ups/s (timeslices; voluntary switches): empty window $l ($lv), menu $m ($mv), game over $e ($ev)"
done
printf '%s\n' "${ZEILEN[@]}" | awk "$MEDIAN_AWK"'
  { for (k = 1; k <= 6; k++) w[k, NR] = $k }
  END {
    for (k = 1; k <= 6; k++) { for (i = 1; i <= NR; i++) v[i] = w[k, i]; m[k] = median(v, NR) }
    printf "median wake-ups/s (timeslices; voluntary switches): empty window %.2f (%.2f), menu %.2f (%.2f), game over %.2f (%.2f)\n",
      m[1], m[4], m[2], m[5], m[3], m[6]
  }'

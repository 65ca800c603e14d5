#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a held game costs against the game at its menu: both run side by side under Xvfb with openbox
# (started on :96 when nothing runs there), bench/ruhe_driver in each state, and over the measured time
# the script reads each process's CPU time (nanoseconds on a CPU, all threads: clock ticks are too
# coarse for a process this idle) and its wake-ups: the voluntary context switches of all its threads,
# each one a sleep that ended.
#
#   bench/pause_ruhe.sh [build folder, default build] [seconds, default 30] [runs, default 3]
#
# Goal: the held game no more than the menu in either.
set -euo pipefail
cd "$(dirname "$0")/.."
BAU=${1:-build}
SEKUNDEN=${2:-30}
LAEUFE=${3:-3}
export LC_ALL=C
. bench/anzeige.sh
. bench/prozesszeit.sh
menue=""
pause=""
trap 'for p in $menue $pause; do kill "$p" 2>/dev/null || true; done; raeume_anzeige_auf' EXIT
starte_anzeige

ZEILEN=()
for lauf in $(seq "$LAEUFE"); do
  DISPLAY=$ANZEIGE QT_QPA_PLATFORM=xcb "$BAU/bench/ruhe_driver" menu >/dev/null 2>&1 &
  menue=$!
  DISPLAY=$ANZEIGE QT_QPA_PLATFORM=xcb "$BAU/bench/ruhe_driver" pause >/dev/null 2>&1 &
  pause=$!
  sleep 3
  mc0=$(cpu_ns_alle "$menue"); pc0=$(cpu_ns_alle "$pause")
  mw0=$(freiwillige_wechsel "$menue"); pw0=$(freiwillige_wechsel "$pause")
  t0=$EPOCHREALTIME
  sleep "$SEKUNDEN"
  mc1=$(cpu_ns_alle "$menue"); pc1=$(cpu_ns_alle "$pause")
  mw1=$(freiwillige_wechsel "$menue"); pw1=$(freiwillige_wechsel "$pause")
  t1=$EPOCHREALTIME
  kill "$menue" "$pause"
  wait "$menue" "$pause" 2>/dev/null || true
  menue=""; pause=""
  zeile=$(awk -v mc="$((mc1 - mc0))" -v pc="$((pc1 - pc0))" -v mw="$((mw1 - mw0))" -v pw="$((pw1 - pw0))" \
              -v a="$t0" -v b="$t1" 'BEGIN {
    s = b - a
    printf "%.3f %.3f %.2f %.2f", mc / 1e9 / s * 100, pc / 1e9 / s * 100, mw / s, pw / s }')
  ZEILEN+=("$zeile")
  read -r mcpu pcpu mweck pweck <<<"$zeile"
  echo "run $lauf: menu $mcpu % CPU, $mweck wake-ups/s; held game $pcpu % CPU, $pweck wake-ups/s"
done
printf '%s\n' "${ZEILEN[@]}" | awk "$MEDIAN_AWK"'
  { mc[NR] = $1; pc[NR] = $2; mw[NR] = $3; pw[NR] = $4 }
  END {
    m1 = median(mc, NR); p1 = median(pc, NR); m2 = median(mw, NR); p2 = median(pw, NR)
    printf "median: menu %.3f %% CPU, %.2f wake-ups/s; held game %.3f %% CPU, %.2f wake-ups/s\n", m1, m2, p1, p2
    printf "held / menu: CPU %.2f x, wake-ups %.2f x (goal <= 1)\n", (m1 > 0 ? p1 / m1 : 0), (m2 > 0 ? p2 / m2 : 0)
  }'

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU share of one core while the game plays at the 12 ms tick under Xvfb with openbox (started on
# :96 when nothing runs there): launches bench/play_driver, lets it settle for 2 s, then reads its
# utime + stime from /proc before and after the measured time.
#
#   bench/cpu_share.sh [build folder, default build] [seconds, default 20] [runs, default 3]
#
# Prints each run's share and the median, with the time on the CPU from /proc/PID/schedstat (in ns)
# as a cross-check. Goal: ≤ 5 % of one core.
set -euo pipefail
cd "$(dirname "$0")/.."
BAU=${1:-build}
SEKUNDEN=${2:-20}
LAEUFE=${3:-3}
export LC_ALL=C
. bench/anzeige.sh
. bench/prozesszeit.sh
treiber=""
trap 'if [ -n "$treiber" ]; then kill "$treiber" 2>/dev/null || true; fi; raeume_anzeige_auf' EXIT
starte_anzeige

ANTEILE=()
for lauf in $(seq "$LAEUFE"); do
  DISPLAY=$ANZEIGE QT_QPA_PLATFORM=xcb "$BAU/bench/play_driver" >/dev/null 2>&1 &
  treiber=$!
  miss_und_beende "$treiber" "$SEKUNDEN"
  treiber=""
  anteil=$(awk -v c="$((c1 - c0))" -v hz="$TAKT" -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", c / hz / (b - a) * 100 }')
  ANTEILE+=("$anteil")
  echo "run $lauf: $((c1 - c0)) ticks of 1/$TAKT s in $(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.1f", b - a }') s:" \
    "$anteil % of one core (schedstat: $(awk -v n="$((n1 - n0))" -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", n / 1e7 / (b - a) }') %)"
done
printf '%s\n' "${ANTEILE[@]}" | sort -g | awk '{ v[NR] = $1 } END {
  m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
  printf "median %.2f %% of one core (%.2f x goal 5 %%)\n", m, m / 5 }'

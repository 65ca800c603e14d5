#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU cost of the sound: bench/play_driver keeps a "Hard" game going (a shot every 250 ms, a new game
# whenever one ends) on the offscreen platform, once with a private PulseAudio server
# (tests/tonserver.sh) and once with no server at all, in alternating pairs. Each run settles for
# 2 s, then the game's CPU time (schedstat, ns) over the measured seconds is taken; with the server,
# the server's own share is shown too.
#
#   bench/klang_cpu.sh [build folder, default build] [seconds, default 20] [pairs, default 3]
#
# Prints each pair and the median difference in percentage points of one core. Goal: ≤ 0.5.
set -euo pipefail
cd "$(dirname "$0")/.."
BAU=${1:-build}
SEKUNDEN=${2:-20}
PAARE=${3:-3}
export LC_ALL=C QT_QPA_PLATFORM=offscreen
. bench/prozesszeit.sh
ordner=$(mktemp -d)
treiber=""
trap 'if [ -n "$treiber" ]; then kill "$treiber" 2>/dev/null || true; fi; tests/tonserver.sh stop "$ordner"; rm -rf "$ordner"' EXIT
tests/tonserver.sh start "$ordner" >/dev/null
server=$(<"$ordner/pid")

# Share of one core, in %, that the game takes with PULSE_SERVER=$1; sets SERVERANTEIL as well.
miss() {
  PULSE_SERVER=$1 "$BAU/bench/play_driver" >/dev/null 2>&1 &
  treiber=$!
  sleep 2
  local n0 s0 t0 n1 s1 t1
  n0=$(cpu_ns "$treiber"); s0=$(cpu_ns "$server"); t0=$EPOCHREALTIME
  sleep "$SEKUNDEN"
  n1=$(cpu_ns "$treiber"); s1=$(cpu_ns "$server"); t1=$EPOCHREALTIME
  kill "$treiber"
  wait "$treiber" 2>/dev/null || true
  treiber=""
  SERVERANTEIL=$(awk -v n="$((s1 - s0))" -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", n / 1e7 / (b - a) }')
  ANTEIL=$(awk -v n="$((n1 - n0))" -v a="$t0" -v b="$t1" 'BEGIN { printf "%.2f", n / 1e7 / (b - a) }')
}

DIFFERENZEN=()
for paar in $(seq "$PAARE"); do
  miss "unix:$ordner/native"
  mit=$ANTEIL
  server_mit=$SERVERANTEIL
  miss "unix:$ordner/kein-server"
  ohne=$ANTEIL
  DIFFERENZEN+=("$(awk -v a="$mit" -v b="$ohne" 'BEGIN { printf "%.2f", a - b }')")
  echo "pair $paar: with a server $mit %, without $ohne % of one core (the server itself: $server_mit %)"
done
printf '%s\n' "${DIFFERENZEN[@]}" | sort -g | awk '{ v[NR] = $1 } END {
  m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
  printf "median difference %.2f percentage points of one core (%.2f x goal 0.5)\n", m, m / 0.5 }'

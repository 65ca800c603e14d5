#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time and peak memory of the game against a minimal Qt Widgets program with one empty
# window (bench/startup_probe against bench/minimal_window), launched in turns on the offscreen
# platform and under Xvfb with openbox (xcb; started on :96 when nothing runs there).
#
#   bench/startup.sh [build folder, default build] [launches each, default 20]
#
# Each launch passes the launch stamp; the programs print the time to their first expose, the script
# takes the time to exit and the peak RSS (/usr/bin/time, package "time"). It prints the medians, the
# game's start-up steps and the ratios game / minimal. Goals: both ratios ≤ 1.5.
set -euo pipefail
cd "$(dirname "$0")/.."
BAU=${1:-build}
N=${2:-20}
export LC_ALL=C
. bench/anzeige.sh

ARBEIT=$(mktemp -d)
trap 'raeume_anzeige_auf; rm -rf "$ARBEIT"' EXIT

# One launch of program $2 on platform $1; appends
# "expose exit rss main QApplication windows" (ms, ms, kB, ms...) to its file.
starte() {
  local plattform=$1 programm=$2 anzeige=""
  [ "$plattform" = xcb ] && anzeige=$ANZEIGE
  local t0=$EPOCHREALTIME
  DISPLAY=$anzeige QT_QPA_PLATFORM=$plattform timeout 60 /usr/bin/time -f %M -o "$ARBEIT/rss" \
    "$BAU/bench/$programm" "${t0/./}" >"$ARBEIT/aus" 2>/dev/null || true
  local t1=$EPOCHREALTIME
  wert() { grep -oP "^$1=\K.*" "$ARBEIT/aus" || echo nan; }
  echo "$(wert expose_ms) $(awk -v a="$t0" -v b="$t1" 'BEGIN { printf "%.3f", (b - a) * 1000 }') \
$(tail -n1 "$ARBEIT/rss") $(wert main_ms) $(wert app_ms) $(wert formulare_ms)" >>"$ARBEIT/$plattform-$programm"
}

# Median of column $2 of file $1.
median() {
  awk -v s="$2" '{ print $s }' "$1" | sort -g | awk '{ v[NR] = $1 } END {
    print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

messe() {
  local plattform=$1 i
  starte "$plattform" minimal_window && starte "$plattform" startup_probe   # warm-up, not counted
  rm -f "$ARBEIT/$plattform-"*
  for i in $(seq "$N"); do
    starte "$plattform" minimal_window
    starte "$plattform" startup_probe
  done
  local m=$ARBEIT/$plattform-minimal_window s=$ARBEIT/$plattform-startup_probe
  echo "$plattform, $N launches each, medians:"
  printf '  %-8s to expose %8.1f ms   to exit %8.1f ms   peak RSS %7.1f MB\n' \
    minimal "$(median "$m" 1)" "$(median "$m" 2)" "$(awk -v k="$(median "$m" 3)" 'BEGIN { print k / 1024 }')" \
    game "$(median "$s" 1)" "$(median "$s" 2)" "$(awk -v k="$(median "$s" 3)" 'BEGIN { print k / 1024 }')"
  printf '  steps after launch: minimal main() %.1f, QApplication %.1f ms; game main() %.1f, QApplication %.1f, sound and windows %.1f ms\n' \
    "$(median "$m" 4)" "$(median "$m" 5)" "$(median "$s" 4)" "$(median "$s" 5)" "$(median "$s" 6)"
  awk -v se="$(median "$s" 1)" -v me="$(median "$m" 1)" -v sx="$(median "$s" 2)" -v mx="$(median "$m" 2)" \
    -v sr="$(median "$s" 3)" -v mr="$(median "$m" 3)" 'BEGIN {
      printf "  game / minimal (goal <= 1.5): to expose %.2f, to exit %.2f, peak RSS %.2f\n", se / me, sx / mx, sr / mr }'
}

messe offscreen
if starte_anzeige; then
  messe xcb
fi

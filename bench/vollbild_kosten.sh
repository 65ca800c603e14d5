#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's own CPU per frame full screen against in its window, side by side in one run under Xvfb
# with openbox on a 3840 x 2160 screen, where the content takes factor 3: bench/play_driver (the "Hard"
# preset, one frame per 12 ms tick) in its window and with ZY_VOLLBILD set, taking turns. Each settles
# for 2 s, then its utime + stime are read from /proc over the measured time.
#
#   ZY_ANZEIGE=:151 bench/vollbild_kosten.sh [build, default build] [seconds, default 10] [runs, default 5]
#
# Goal: full screen at most twice the window's CPU per frame.
set -euo pipefail
cd "$(dirname "$0")/.."
BAU=${1:-build}
SEKUNDEN=${2:-10}
LAEUFE=${3:-5}
export LC_ALL=C
export ZY_BILDSCHIRM=${ZY_BILDSCHIRM:-3840x2160}
. bench/anzeige.sh
. bench/prozesszeit.sh
pruefling=""
trap 'if [ -n "$pruefling" ]; then kill "$pruefling" 2>/dev/null || true; fi; raeume_anzeige_auf' EXIT
starte_anzeige

# Plays $1 (fenster or vollbild) and prints "name own_ms_per_frame".
spiel() {
  local name=$1 c0 c1 n0 n1 t0 t1
  if [ "$name" = vollbild ]; then
    DISPLAY=$ANZEIGE QT_QPA_PLATFORM=xcb ZY_VOLLBILD=1 "$BAU/bench/play_driver" >/dev/null 2>&1 &
  else
    DISPLAY=$ANZEIGE QT_QPA_PLATFORM=xcb "$BAU/bench/play_driver" >/dev/null 2>&1 &
  fi
  pruefling=$!
  miss_und_beende "$pruefling" "$SEKUNDEN"
  pruefling=""
  awk -v n="$name" -v c="$((c1 - c0))" -v hz="$TAKT" -v a="$t0" -v b="$t1" \
    'BEGIN { printf "%s %.4f\n", n, c / hz * 1000 / ((b - a) * 1000 / 12) }'
}

ERGEBNIS=$(mktemp)
for lauf in $(seq "$LAEUFE"); do
  spiel fenster | tee -a "$ERGEBNIS"
  spiel vollbild | tee -a "$ERGEBNIS"
done
awk '
  function median(name,   n, i, j, t, v) {
    n = 0
    for (i = 1; i <= zeilen; ++i) if (wer[i] == name) v[++n] = wert[i]
    for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  { ++zeilen; wer[zeilen] = $1; wert[zeilen] = $2 }
  END {
    printf "medians, own CPU per frame: window %.3f ms, full screen %.3f ms\n", median("fenster"), median("vollbild")
    printf "full screen / window: %.2f (goal <= 2)\n", median("vollbild") / median("fenster")
  }' "$ERGEBNIS"
rm -f "$ERGEBNIS"

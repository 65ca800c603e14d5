#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU per frame, side by side in one run under Xvfb with openbox: the game (bench/play_driver, the
# "Hard" preset, one frame per 12 ms tick), optionally the same driver of another build, and
# Debian's xgalaga++ in play (its own HOME; 's' starts a game; 50 frames/s, one wait per frame),
# each with the X server's CPU in the same seconds. Every subject settles for 2 s, then utime +
# stime of it and of Xvfb are read from /proc over the measured time; the subjects take turns, and
# the medians over the runs are printed as ratios.
#
#   ZY_ANZEIGE=:150 bench/bildkosten.sh [build] [baseline build or -] [seconds, default 10] [runs, default 5]
#
# Goals: the game's own CPU per frame ≤ xgalaga++'s; game + X server per frame ≤ half the baseline's.
set -euo pipefail
cd "$(dirname "$0")/.."
BAU=${1:-build}
VORHER=${2:--}
SEKUNDEN=${3:-10}
LAEUFE=${4:-5}
export LC_ALL=C
command -v xgalaga++ >/dev/null || [ -x /usr/games/xgalaga++ ] || {
  echo "xgalaga++ is needed for the comparison (apt-get install xgalaga++)" >&2
  exit 1
}
XGALAGA=$(command -v xgalaga++ || echo /usr/games/xgalaga++)
. bench/anzeige.sh
. bench/prozesszeit.sh
if DISPLAY=$ANZEIGE xdpyinfo >/dev/null 2>&1; then
  echo "display $ANZEIGE is in use; the X server's CPU must be this script's own (set ZY_ANZEIGE)" >&2
  exit 1
fi
pruefling=""
heim=$(mktemp -d)
trap 'if [ -n "$pruefling" ]; then kill "$pruefling" 2>/dev/null || true; fi; raeume_anzeige_auf; rm -rf "$heim"' EXIT
starte_anzeige
XSERVER=${ANZEIGE_PIDS[0]}
# Measures the running process $pruefling at $2 frames per second; prints "own_ms xserver_ms" per frame.
miss() {
  local name=$1 bilder=$2 c0 x0 t0 c1 x1 t1
  miss_und_beende "$pruefling" "$SEKUNDEN" "$XSERVER"
  pruefling=""
  awk -v n="$name" -v c="$((c1 - c0))" -v x="$((x1 - x0))" -v hz="$TAKT" -v a="$t0" -v b="$t1" -v f="$bilder" \
    'BEGIN { frames = (b - a) * f; printf "%s %.4f %.4f\n", n, c / hz * 1000 / frames, x / hz * 1000 / frames }'
}

spiel() {
  DISPLAY=$ANZEIGE QT_QPA_PLATFORM=xcb "$1/bench/play_driver" >/dev/null 2>&1 &
  pruefling=$!
  miss "$2" 83.33
}

xgalaga() {
  (cd "$heim" && HOME=$heim DISPLAY=$ANZEIGE exec "$XGALAGA" >/dev/null 2>&1) &
  pruefling=$!
  local fenster="" i
  for i in $(seq 50); do
    fenster=$(DISPLAY=$ANZEIGE xdotool search --class xgalaga 2>/dev/null | head -n1) && [ -n "$fenster" ] && break
    sleep 0.1
  done
  DISPLAY=$ANZEIGE xdotool windowactivate --sync "$fenster" key s >/dev/null 2>&1 || true
  miss xgalaga++ 50
}

ERGEBNIS=$(mktemp)
for lauf in $(seq "$LAEUFE"); do
  spiel "$BAU" spiel | tee -a "$ERGEBNIS"
  if [ "$VORHER" != - ]; then spiel "$VORHER" vorher | tee -a "$ERGEBNIS"; fi
  xgalaga | tee -a "$ERGEBNIS"
done
awk '
  function median(name, spalte,   n, i, j, t, v) {
    n = 0
    for (i = 1; i <= zeilen; ++i) if (wer[i] == name) v[++n] = wert[i, spalte]
    for (i = 1; i <= n; ++i) for (j = i + 1; j <= n; ++j) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
    return n == 0 ? -1 : (n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2)
  }
  { ++zeilen; wer[zeilen] = $1; wert[zeilen, 1] = $2; wert[zeilen, 2] = $3; wert[zeilen, 3] = $2 + $3 }
  END {
    printf "medians in ms per frame (own / X server / together):\n"
    split("spiel vorher xgalaga++", namen, " ")
    for (k = 1; k <= 3; ++k) if (median(namen[k], 1) >= 0)
      printf "  %-10s %.3f / %.3f / %.3f\n", namen[k], median(namen[k], 1), median(namen[k], 2), median(namen[k], 3)
    printf "game own / xgalaga++ own: %.2f (goal <= 1)\n", median("spiel", 1) / median("xgalaga++", 1)
    if (median("vorher", 3) > 0)
      printf "game + X server / baseline game + X server: %.2f (goal <= 0.5)\n", median("spiel", 3) / median("vorher", 3)
  }' "$ERGEBNIS"
rm -f "$ERGEBNIS"

# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the benchmark scripts that need an X display. starte_anzeige uses display :96 (or the
# one in ZY_ANZEIGE) when a server already answers there; otherwise it starts Xvfb and openbox on it,
# with a screen of ZY_BILDSCHIRM (default 1024x768) pixels, and stops them again (only those) when the
# script exits.

ANZEIGE=${ZY_ANZEIGE:-:96}
BILDSCHIRM=${ZY_BILDSCHIRM:-1024x768}
ANZEIGE_PIDS=()

raeume_anzeige_auf() {
  local pid
  for pid in "${ANZEIGE_PIDS[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${ANZEIGE_PIDS[@]}"; do
    wait "$pid" 2>/dev/null || true
  done
  ANZEIGE_PIDS=()
}

starte_anzeige() {
  if DISPLAY=$ANZEIGE xdpyinfo >/dev/null 2>&1; then
    return 0
  fi
  command -v Xvfb >/dev/null && command -v openbox >/dev/null || {
    echo "Xvfb and openbox are needed (apt-get install xvfb openbox x11-utils)" >&2
    return 1
  }
  Xvfb "$ANZEIGE" -screen 0 "${BILDSCHIRM}x24" -nolisten tcp >/dev/null 2>&1 &
  ANZEIGE_PIDS+=($!)
  local i
  for i in $(seq 100); do
    DISPLAY=$ANZEIGE xdpyinfo >/dev/null 2>&1 && break
    sleep 0.1
  done
  DISPLAY=$ANZEIGE openbox >/dev/null 2>&1 &
  ANZEIGE_PIDS+=($!)
  sleep 1
}

trap raeume_anzeige_auf EXIT

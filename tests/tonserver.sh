#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A private PulseAudio server for the sound tests and benchmarks: no sound card, one null sink
# "zyrabon" in the cues' own format (44 100 Hz mono 16-bit, so samples pass through unchanged and its
# monitor records exactly what was played), its socket at <folder>/native. Works as root too.
#
#   tests/tonserver.sh start <folder>   # returns once the server answers
#   tests/tonserver.sh stop <folder>
set -euo pipefail
befehl=$1
ordner=$(realpath -m "$2")

case "$befehl" in
start)
  "$0" stop "$ordner"
  mkdir -p "$ordner/laufzeit"
  chmod 700 "$ordner/laufzeit"
  # Its own runtime, state and home folders: nothing of a user's own sound setup is read or written.
  XDG_RUNTIME_DIR="$ordner/laufzeit" PULSE_RUNTIME_PATH="$ordner/laufzeit" PULSE_STATE_PATH="$ordner/laufzeit" \
  HOME="$ordner/laufzeit" \
    pulseaudio --system=false -n --daemonize=no --use-pid-file=false --exit-idle-time=-1 \
      --disallow-exit --disallow-module-loading=false --log-target=stderr --log-level=warning \
      -L "module-null-sink sink_name=zyrabon rate=44100 channels=1 format=s16le" \
      -L "module-native-protocol-unix socket=$ordner/native auth-anonymous=1" \
      </dev/null >"$ordner/server.log" 2>&1 &
  echo $! >"$ordner/pid"
  for _ in $(seq 100); do
    if PULSE_SERVER="unix:$ordner/native" pactl info >/dev/null 2>&1; then
      echo "sound server at unix:$ordner/native"
      exit 0
    fi
    sleep 0.1
  done
  echo "the sound server did not start:"
  cat "$ordner/server.log"
  exit 1
  ;;
stop)
  if [ -f "$ordner/pid" ]; then
    pid=$(<"$ordner/pid")
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    rm -f "$ordner/pid"
  fi
  ;;
*)
  echo "usage: $0 start|stop <folder>" >&2
  exit 2
  ;;
esac

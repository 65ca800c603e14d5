#!/usr/bin/env bash
# Runs one test program as a native client of a headless Weston compositor of its own, in a runtime
# folder of its own, so no desktop session is ever touched.
set -euo pipefail

if ! command -v weston >/dev/null; then
  echo "weston fehlt (Paket weston)" >&2
  exit 1
fi

laufzeit=$(mktemp -d)
chmod 700 "$laufzeit"
compositor=
aufraeumen() {
  if [ -n "$compositor" ]; then kill "$compositor" 2>/dev/null || true; wait "$compositor" 2>/dev/null || true; fi
  rm -rf "$laufzeit"
}
trap aufraeumen EXIT

export XDG_RUNTIME_DIR="$laufzeit"
weston --backend=headless-backend.so --socket=zyrabon --idle-time=0 --width=1024 --height=768 \
  >"$laufzeit/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 300); do
  [ -S "$laufzeit/zyrabon" ] && break
  if ! kill -0 "$compositor" 2>/dev/null; then break; fi
  sleep 0.1
done
if [ ! -S "$laufzeit/zyrabon" ]; then
  echo "weston startet nicht" >&2
  cat "$laufzeit/weston.log" >&2
  exit 1
fi

# Qt counts a window as hidden when the compositor's frame callback is 100 ms late, and the game then
# holds itself; a test machine under load can be that slow without hiding anything.
WAYLAND_DISPLAY=zyrabon QT_QPA_PLATFORM=wayland QT_WAYLAND_FRAME_CALLBACK_TIMEOUT=3000 "$@"

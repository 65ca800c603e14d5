#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test program as a native client of a headless Weston compositor of its own, in a runtime
# folder of its own, so no desktop session is ever touched.
set -euo pipefail
. "$(dirname "$0")/anzeige.sh"

brauche "Paket weston" weston

export XDG_RUNTIME_DIR="$ordner"
setsid weston --backend=headless-backend.so --socket=zyrabon --idle-time=0 --width=1024 --height=768 \
  >"$ordner/weston.log" 2>&1 &
merke_dienst
warte_auf_socket "$ordner/zyrabon" "$!" weston "$ordner/weston.log"

als_wayland_client zyrabon "$@"

#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one command with an accessibility bus of its own (AT-SPI's bus launcher and registry), on the
# session bus that mit_sitzungsbus.sh gave it: what a screen reader would see, and nothing of the
# desktop's own. The launcher's settings are kept in memory, never in the player's.
set -euo pipefail
. "$(dirname "$0")/anzeige.sh"

starter=/usr/libexec/at-spi-bus-launcher
[ -x "$starter" ] || { echo "$starter fehlt (Paket at-spi2-core)" >&2; exit 1; }
bus="${DBUS_SESSION_BUS_ADDRESS:-}"
if [[ "$bus" != unix:path=* ]] || [ ! -S "${bus#unix:path=}" ]; then
  echo "kein eigener Sitzungsbus (mit_sitzungsbus.sh)" >&2
  exit 1
fi
# Nor does a bus the desktop named reach the test, and the launcher's sockets stay in the test's folder.
unset AT_SPI_BUS_ADDRESS
export GSETTINGS_BACKEND=memory
XDG_RUNTIME_DIR="$ordner" setsid "$starter" --launch-immediately >"$ordner/atspi.log" 2>&1 &
merke_dienst
starter_pid=$!
# The launcher owns org.a11y.Bus on the session bus once its own bus takes connections.
for _ in $(seq 300); do
  if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1; then
    "$@"
    exit
  fi
  kill -0 "$starter_pid" 2>/dev/null || break
  sleep 0.1
done
scheitere "at-spi-bus-launcher startet nicht" "$ordner/atspi.log"

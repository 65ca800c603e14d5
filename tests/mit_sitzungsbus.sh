#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test program on a D-Bus session bus of its own, which starts no service on demand, so the
# desktop's session bus and its services are never touched.
set -euo pipefail
. "$(dirname "$0")/anzeige.sh"

brauche "Paket dbus-daemon" dbus-daemon

cat >"$ordner/bus.conf" <<KONFIG
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$ordner/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
KONFIG
setsid dbus-daemon --config-file="$ordner/bus.conf" --nofork --nopidfile >"$ordner/bus.log" 2>&1 &
merke_dienst
warte_auf_socket "$ordner/bus" "$!" dbus-daemon "$ordner/bus.log"

DBUS_SESSION_BUS_ADDRESS="unix:path=$ordner/bus" "$@"

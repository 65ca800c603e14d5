#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test program on a session bus of its own, which activates no service, so the desktop's
# session bus is never reached and nothing of the system starts on this one.
set -euo pipefail
. "$(dirname "$0")/anzeige.sh"

brauche "Paket dbus-daemon" dbus-run-session

cat >"$ordner/bus.conf" <<KONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$ordner</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
KONF
dbus-run-session --config-file="$ordner/bus.conf" -- "$@"

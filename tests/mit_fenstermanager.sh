#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one test program on a virtual X server of its own under the openbox window manager, the way a
# player's desktop places and decorates the windows. The first free display number from
# ZY_ERSTE_ANZEIGE (default 99) upward is taken; the screen is ZY_BILDSCHIRM device pixels (default
# 1920x1200).
set -euo pipefail
. "$(dirname "$0")/anzeige.sh"

brauche "Pakete xvfb, openbox, x11-utils" Xvfb openbox xprop xwininfo
starte_xvfb "${ZY_BILDSCHIRM:-1920x1200}x24"
export DISPLAY="$xanzeige"

# openbox runs its start-up command once it manages the screen.
mkfifo "$ordner/openbox.fifo"
XDG_CONFIG_HOME="$ordner" XDG_CACHE_HOME="$ordner" \
  setsid openbox --startup "sh -c 'echo bereit >$ordner/openbox.fifo'" >"$ordner/openbox.log" 2>&1 &
merke_dienst
if ! read -r -t 30 bereit <"$ordner/openbox.fifo" || [ "$bereit" != bereit ]; then
  scheitere "openbox startet nicht" "$ordner/openbox.log"
fi

QT_QPA_PLATFORM=xcb "$@"

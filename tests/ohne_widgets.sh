#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when one of the given programs loads Qt Widgets, directly or through another library: the
# game core and the tests of its rules stand without any widget.
set -euo pipefail

for programm in "$@"; do
  bibliotheken=$(ldd "$programm")
  if grep -q 'libQt6Widgets' <<<"$bibliotheken"; then
    echo "$programm lädt Qt Widgets:" >&2
    grep 'libQt6Widgets' <<<"$bibliotheken" >&2
    exit 1
  fi
done

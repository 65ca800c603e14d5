#!/usr/bin/env bash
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

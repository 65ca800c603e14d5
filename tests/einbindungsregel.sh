#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Each library folder includes the game's own headers only from itself and from the folders it builds
# on, and names them without a path, so the folder a file sits in tells what it may use. The compiler
# already refuses a header from a folder the library does not link; this also catches a path around it.
#
#   tests/einbindungsregel.sh [source root]
set -euo pipefail
wurzel=${1:-$(dirname "$0")/..}
declare -A erlaubt=(
  [platform]="platform"
  [kern]="kern platform"
  [widgets]="widgets platform"
  [fenster]="fenster kern widgets platform"
)
fehler=0
geprueft=0
for ordner in "${!erlaubt[@]}"; do
  for datei in "$wurzel/$ordner"/*.cpp "$wurzel/$ordner"/*.h; do
    [ -e "$datei" ] || continue
    while IFS= read -r kopf; do
      geprueft=$((geprueft + 1))
      if [[ "$kopf" == */* ]]; then
        echo "$ordner/$(basename "$datei"): \"$kopf\" names a path"
        fehler=1
        continue
      fi
      gefunden=""
      for quelle in "$ordner" fenster kern widgets platform; do
        if [ -e "$wurzel/$quelle/$kopf" ]; then gefunden=$quelle; break; fi
      done
      # Headers made by the build (moc, translations) are not the game's folders' business.
      [ -n "$gefunden" ] || continue
      if [[ " ${erlaubt[$ordner]} " != *" $gefunden "* ]]; then
        echo "$ordner/$(basename "$datei"): includes $gefunden/$kopf"
        fehler=1
      fi
    done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$datei")
  done
done
if [ "$geprueft" -eq 0 ]; then
  echo "no includes found under $wurzel"
  exit 1
fi
exit "$fehler"

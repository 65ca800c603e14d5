#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a program or shared library under the given folders searches a folder for libraries that
# depends on where it is started from: an empty run path entry (the loader reads it as the current
# folder) or a relative one. Only absolute entries and entries from $ORIGIN pass.
# Usage: laufpfade.sh FOLDER...
set -euo pipefail

[ "$#" -gt 0 ] || { echo "usage: laufpfade.sh FOLDER..." >&2; exit 2; }

geprueft=0
schlecht=0
while IFS= read -r -d '' datei; do
  # Programs and libraries: executable or named so; of those, ELF executables and shared objects
  # (e_type 2 or 3 at byte 16).
  # A file another test removes meanwhile reads as no ELF file.
  kopf=$(od -An -tx1 -N17 "$datei" 2>/dev/null | tr -d ' \n' || true)
  case "$kopf" in
    7f454c46*02|7f454c46*03) ;;
    *) continue ;;
  esac
  geprueft=$((geprueft + 1))
  while IFS= read -r pfad; do
    # Splitting "a::b" on ":" keeps the empty entries; a trailing one is added back by the extra ":".
    IFS=: read -r -a eintraege <<<"$pfad:"
    for eintrag in "${eintraege[@]}"; do
      case "$eintrag" in
        /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
        *)
          echo "FEHLER: $datei: run path [$pfad] has an empty or relative entry ('$eintrag')"
          schlecht=$((schlecht + 1))
          break
          ;;
      esac
    done
  done < <(readelf -d "$datei" | sed -n 's/.*(\(RPATH\|RUNPATH\)).*\[\(.*\)\]$/\2/p')
done < <(find "$@" -type f \( -perm -u=x -o -name '*.so' -o -name '*.so.*' \) -print0)

echo "$geprueft programs and libraries checked, $schlecht with a bad run path"
[ "$geprueft" -gt 0 ] && [ "$schlecht" -eq 0 ]

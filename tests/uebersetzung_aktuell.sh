#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026-2027 Zyrabon developers
# SPDX-License-Identifier: GPL-3.0-or-later
# uebersetzung_aktuell.sh LUPDATE LISTE TS [OPTIONS...]: runs lupdate with OPTIONS over the sources
# named in the file LISTE into a copy of the translation file TS. The copy must come out unchanged,
# with no text left unfinished and none that the sources no longer have (vanished or obsolete).
set -euo pipefail
lupdate=$1 liste=$2 ts=$3
shift 3
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
kopie="$ordner/$(basename "$ts")"
cp "$ts" "$kopie"
if ! "$lupdate" "$@" "@$liste" -ts "$kopie" >"$ordner/ausgabe" 2>&1; then
  cat "$ordner/ausgabe"
  exit 1
fi
fehler=0
if grep -nE 'type="(unfinished|vanished|obsolete)"' "$kopie"; then
  echo "FEHLER: $ts has texts that are not translated, or no longer in the sources (above)"
  fehler=1
fi
if ! diff -u "$ts" "$kopie"; then
  echo "FEHLER: lupdate changes $ts (above); run: cmake --build build --target update_translations"
  fehler=1
fi
exit "$fehler"

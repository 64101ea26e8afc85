#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the three word lists that ship in data/ from the kind files beside this script:
#   sh tools/wordlists/build.sh [OUTDIR]      (OUTDIR defaults to data/)
# Each list is its folder's *.txt files in name order, comments and blank lines dropped, spaces
# trimmed, and every entry after its first appearance dropped. Nothing here depends on the
# locale or the clock, so the same sources always give the same bytes.
set -eu
LC_ALL=C
export LC_ALL

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../../data"}
mkdir -p "$out"

build() {
    # $1: the folder of kind files, $2: the list it makes.
    set -- "$here/$1" "$out/$2"
    for f in "$1"/*.txt; do
        [ -f "$f" ] || { echo "build.sh: no kind files in $1" >&2; exit 1; }
    done
    # A CR left by an editor on another system is dropped with the other trailing space.
    awk '{ sub(/^[ \t]+/, ""); sub(/[ \t\r]+$/, "") }
         $0 == "" || substr($0, 1, 1) == "#" { next }
         !seen[$0]++' "$1"/*.txt > "$2.tmp"
    mv "$2.tmp" "$2"
}

build firstwords firstwords.txt
build otherwords otherwords.txt
build suggestions suggestions.txt

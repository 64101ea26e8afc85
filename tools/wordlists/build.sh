#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the three word lists that ship in data/, and each kind's first words and subjects in
# data/kinds/<kind>/, from the kind files beside this script:
#   sh tools/wordlists/build.sh [OUTDIR]      (OUTDIR defaults to data/)
# Each list is its folder's *.txt files in name order, comments and blank lines dropped, spaces
# and tags ("@teen") trimmed, and every entry after its first appearance dropped. A kind's file
# holds the entries that its kind file gave the list, so the kinds together are the list. Nothing
# here depends on the locale or the clock, so the same sources always give the same bytes.
set -eu
LC_ALL=C
export LC_ALL

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-"$here/../../data"}
mkdir -p "$out"
# Everything is made beside the old lists first, so a failure leaves them as they were.
tmp=$(mktemp -d "$out/.build.XXXXXX")
trap 'rm -rf "$tmp"' EXIT

kinds() {
    for f in "$here/$1"/*.txt; do
        [ -f "$f" ] || { echo "build.sh: no kind files in $here/$1" >&2; exit 1; }
        f=${f##*/}
        f=${f%.txt}
        echo "${f#[0-9]*-}"
    done
}

# $1: the folder of kind files, $2: the list it makes, $3: "kinds" to write each kind's part.
build() {
    kinds "$1" >/dev/null
    # A CR left by an editor on another system is dropped with the other trailing space.
    awk -v kinds="$3" -v dir="$tmp/kinds" -v list="$2" '
        { sub(/^[ \t]+/, ""); sub(/[ \t\r]+$/, "") }
        $0 == "" || substr($0, 1, 1) == "#" { next }
        { sub(/([ \t]+@[a-z]+)+$/, "") }
        seen[$0]++ { next }
        { print }
        kinds != "" {
            kind = FILENAME
            sub(/.*\//, "", kind); sub(/\.txt$/, "", kind); sub(/^[0-9]+-/, "", kind)
            print > (dir "/" kind "/" list)
        }' "$here/$1"/*.txt > "$tmp/$2"
}

# Every kind needs its first words and its subjects.
if [ "$(kinds firstwords)" != "$(kinds suggestions)" ]; then
    echo "build.sh: firstwords/ and suggestions/ must hold the same kinds:" >&2
    kinds firstwords | sort > "$tmp/first"
    kinds suggestions | sort > "$tmp/subjects"
    diff "$tmp/first" "$tmp/subjects" >&2 || true
    exit 1
fi
for kind in $(kinds firstwords); do
    mkdir -p "$tmp/kinds/$kind"
done

build firstwords firstwords.txt kinds
build otherwords otherwords.txt ""
build suggestions suggestions.txt kinds

for f in firstwords.txt otherwords.txt suggestions.txt; do
    mv "$tmp/$f" "$out/$f"
done
rm -rf "$out/kinds"
mv "$tmp/kinds" "$out/kinds"

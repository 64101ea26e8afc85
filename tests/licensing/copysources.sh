#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# copysources.sh [--tracked] SOURCE DEST: copies the source tree into DEST (which must exist),
# without .git and without any build folder, whatever its name: a folder holding a CMakeCache.txt.
# With --tracked, a tree that git knows gives its tracked files alone, as a release would hold them.
set -eu
tracked=no
if [ "${1-}" = --tracked ]; then tracked=yes; shift; fi
[ $# = 2 ] || { echo "usage: $0 [--tracked] SOURCE DEST" >&2; exit 2; }
src=$1
dest=$2

if [ $tracked = yes ] && command -v git >/dev/null 2>&1 && [ -e "$src/.git" ] &&
    git -C "$src" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$src" ls-files -z | tar -C "$src" --null --no-recursion -T - -cf - |
        tar -C "$dest" -xf -
    exit 0
fi

excludes=$(mktemp)
trap 'rm -f "$excludes"' EXIT
trap 'exit 1' HUP INT TERM
echo ./.git >"$excludes"
(cd "$src" && find . -name .git -prune -o -name CMakeCache.txt -print) |
    sed 's|/CMakeCache.txt$||' >>"$excludes"
tar -C "$src" --anchored --no-wildcards -X "$excludes" -cf - . | tar -C "$dest" -xf -

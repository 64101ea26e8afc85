#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# lint.sh SOURCE: reuse lint on a copy of the sources alone. Without git or a .git (a release
# tree), reuse would lint every build folder too, so the copy leaves them out, and the result is
# the same with version control or without it.
set -eu
command -v reuse >/dev/null 2>&1 || { echo 'reuse is not installed'; exit 77; }
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
trap 'exit 1' HUP INT TERM
sh "$(dirname "$0")/copysources.sh" "$1" "$copy"
cd "$copy"
reuse lint

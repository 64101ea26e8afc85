#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test as an ordinary user would meet the program: root may write anywhere, which hides
# what a user meets. Started as root, the test runs as nobody, with no capabilities and no
# supplementary groups; started as anyone else, it runs as it is.
#   asuser.sh TEST [HELPER...]
# The build may be where nobody cannot reach it (root's home is private), so as root the test and
# the helper programs that it starts run from copies in a temporary folder that anyone may enter,
# side by side, where the test finds its helpers; the folder goes afterwards. The test gets a home,
# base folders and a temporary folder of its own there too, as the build's are out of its reach.
if [ "$(id -u)" != 0 ]; then
    exec "$1"
fi
as_nobody() {
    setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all -- "$@"
}
folder=$(mktemp -d /tmp/brellin-asuser.XXXXXX) || exit 1
trap 'rm -rf "$folder"; exit 129' HUP
trap 'rm -rf "$folder"; exit 130' INT
trap 'rm -rf "$folder"; exit 143' TERM
chmod 755 "$folder"
for program in "$@"; do
    cp "$program" "$folder/" || { rm -rf "$folder"; exit 1; }
done
chmod 755 "$folder"/*
mkdir -m 700 "$folder/home" "$folder/tmp" "$folder/runtime"
chown nobody:nogroup "$folder/home" "$folder/tmp" "$folder/runtime"
test_copy="$folder/$(basename "$1")"
# Where /tmp does not let programs run (mounted noexec, say), the test cannot run as a user at
# all, and says so instead of failing.
if ! as_nobody test -x "$test_copy"; then
    echo "skipped: nobody cannot run $test_copy" >&2
    rm -rf "$folder"
    exit 77
fi
status=0
(
    cd "$folder" || exit 1
    export HOME="$folder/home" TMPDIR="$folder/tmp" XDG_RUNTIME_DIR="$folder/runtime"
    export XDG_STATE_HOME="$folder/home/state" XDG_CONFIG_HOME="$folder/home/config"
    export XDG_DATA_HOME="$folder/no-data" XDG_DATA_DIRS="$folder/no-data"
    as_nobody "$test_copy"
) || status=$?
rm -rf "$folder"
exit "$status"

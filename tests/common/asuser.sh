#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test as an ordinary user would meet the program: root may write anywhere, which hides
# what a user meets. Started as root, the command runs as nobody, with no capabilities and no
# supplementary groups; started as anyone else, it runs as it is.
as_nobody() {
    setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all -- "$@"
}
if [ "$(id -u)" = 0 ]; then
    # A build under a private folder (root's home is one) cannot be reached by nobody: then the
    # test cannot run as a user at all, and says so instead of failing.
    if ! as_nobody test -x "$1"; then
        echo "skipped: nobody cannot reach $1; build in a folder that others may enter" >&2
        exit 77
    fi
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all -- "$@"
fi
exec "$@"

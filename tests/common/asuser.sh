#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test as an ordinary user would meet the program: root may write anywhere, which hides
# what a user meets. Started as root, the command runs as nobody, with no capabilities and no
# supplementary groups; started as anyone else, it runs as it is.
if [ "$(id -u)" = 0 ]; then
    exec setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all -- "$@"
fi
exec "$@"

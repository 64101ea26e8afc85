#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# sh ./bootstrap.sh run | test [more make arguments]
# The README's two commands on a Debian 12 that may lack make: installs make with apt-get, as root
# or through sudo as the Makefile does, then hands on to make, which installs everything else.
set -eu
cd "$(dirname "$0")"

if ! command -v make >/dev/null 2>&1; then
    if [ "$(id -u)" = 0 ]; then
        as_root=""
    elif command -v sudo >/dev/null 2>&1; then
        as_root=sudo
    else
        # One command for root that installs make and all the target needs, builds nothing and
        # writes nothing here; the build itself then runs as you.
        case " $* " in
            *" test"*) deps=test-deps ;;
            *) deps=deps ;;
        esac
        echo "make is not installed, and installing it needs root. As root, run:" >&2
        echo "  apt-get update && apt-get install -y --no-install-recommends make &&" \
             "make -C '$(pwd)' $deps" >&2
        echo "Then run this again: sh ./bootstrap.sh $*" >&2
        exit 1
    fi
    echo "Installing: make"
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends make
fi
exec make "$@"

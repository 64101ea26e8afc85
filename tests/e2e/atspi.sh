#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds: the program with its accessibility on, read and worked only through
# AT-SPI, the accessibility bus that Orca uses, by atspi_client.py. The main window's tree, the
# stopwatch pictures, the GO pictures, ERASE, SAVE TO FILE's dialog, the help window and About;
# then the load warning, with one list missing and with two. Where the AT-SPI parts are missing it
# is skipped.
source "$(dirname "$0")/lib.sh"

PYTHON=/usr/bin/python3 # Debian's own, which has the AT-SPI bindings
CLIENT="$(dirname "$0")/atspi_client.py"
BUS_LAUNCHER=/usr/libexec/at-spi-bus-launcher
REGISTRY=/usr/libexec/at-spi2-registryd

for tool in dbus-daemon dbus-send "$BUS_LAUNCHER" "$REGISTRY" "$PYTHON"; do
    command -v "$tool" >/dev/null || skip "$tool is not installed"
done
"$PYTHON" -c 'import gi; gi.require_version("Atspi", "2.0"); from gi.repository import Atspi' \
    2>/dev/null || skip "$PYTHON cannot load AT-SPI (python3-gi, gir1.2-atspi-2.0)"

e2e_init "$@"

services_up() { "$PYTHON" "$CLIENT" services; }

# A private session bus, the accessibility bus with its launcher, and the registry, each started
# here so that it ends with the scenario; nothing is started on demand behind its back.
start_atspi() {
    local log="$E2E_TMP/atspi.log"
    E2E_LOGS+=("$log")
    XDG_DATA_DIRS=$E2E_SYSTEM_DATA_DIRS dbus-daemon --session --nofork \
        --address="unix:path=$E2E_TMP/session-bus" --print-address=3 \
        3>"$E2E_TMP/session-bus-address" >>"$log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 10000 "the session bus" test -s "$E2E_TMP/session-bus-address"
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_TMP/session-bus-address")
    export DBUS_SESSION_BUS_ADDRESS

    XDG_DATA_DIRS=$E2E_SYSTEM_DATA_DIRS "$BUS_LAUNCHER" --launch-immediately >>"$log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 10000 "the accessibility bus" bus_named org.a11y.Bus
    XDG_DATA_DIRS=$E2E_SYSTEM_DATA_DIRS "$REGISTRY" >>"$log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 10000 "the AT-SPI registry" services_up
}

# bus_named NAME: someone holds that name on the session bus; asking does not start it.
bus_named() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# client COMMAND ARGS...: runs the AT-SPI client on the running program; it ends with a Press on
# Exit.
client() {
    local status=0
    timeout 60 "$PYTHON" "$CLIENT" "$APP_PID" "$@" || status=$?
    ((status != 124)) || fail "the AT-SPI client did not finish in 60 seconds"
    ((status == 0)) || fail "the AT-SPI client found the fault above"
}

start_atspi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

log "the main window through AT-SPI"
write_list firstwords.txt "Once upon a time" "The Map" "Rain again" "Seven keys"
write_list otherwords.txt lantern pebble violin harbour thistle
write_list suggestions.txt "A day at the sea" "Moving house" "A storm at night"
start_app
open_main
client main "$WORK"
expect_ended "Press on Exit"

# expect_warning HEADLINE LIST...: with these lists missing, the warning reads HEADLINE and then
# one line for each.
expect_warning() {
    local headline=$1 list lines=()
    shift
    log "the load warning through AT-SPI, without $*"
    write_list firstwords.txt "Once upon a time"
    write_list otherwords.txt lantern
    write_list suggestions.txt "A day at the sea"
    for list in "$@"; do
        rm "$WORK/$list"
        lines+=("$list was not found; looked for in $searched")
    done
    start_app
    open_main --no-focus
    client warning "$headline" "$(IFS=$'\n' && echo "${lines[*]}")"
    expect_ended "Press on Exit"
}

searched="$WORK, then $XDG_DATA_HOME/brellin, then $XDG_DATA_DIRS/brellin, then $E2E_OWN_LISTS"
expect_warning "A word list could not be read in full:" otherwords.txt
expect_warning "Some word lists could not be read in full:" firstwords.txt suggestions.txt
pass

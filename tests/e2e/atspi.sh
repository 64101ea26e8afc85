#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader finds: the program with its accessibility on, read and worked only through
# AT-SPI, the accessibility bus that Orca uses, by atspi_client.py. The main window's tree, the
# stopwatch pictures, the GO pictures, ERASE, SAVE TO FILE's dialog, the help window and About;
# then the load warning, with one list missing and with two. Where the AT-SPI parts are missing it
# is skipped.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi_lib.sh"
atspi_check
e2e_init "$@"

# client COMMAND ARGS...: runs the AT-SPI client on the running program; it ends with a Press on
# Exit.
client() {
    local status=0
    timeout 60 "$PYTHON" "$CLIENT" "$APP_PID" "$@" || status=$?
    ((status != 124)) || fail "the AT-SPI client did not finish in 60 seconds"
    ((status == 0)) || fail "the AT-SPI client found the fault above"
}

atspi_init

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

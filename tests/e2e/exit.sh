#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# EXIT with nothing to lose ends the program at once with status 0, the help window and a running
# stopwatch with it, and writes nothing. With unsaved writing it asks first: Escape keeps the
# program and the writing, and "Close without saving" ends it.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

log "with an empty typing box, EXIT ends everything at once"
start_plain
pid=$APP_PID
click_control Imgwatch
key alt+h
wait_window "HELP!"
before=$(cd "$WORK" && find . | sort)
exit_app
[[ -z "$(xdotool search --pid "$pid" 2>/dev/null)" ]] || fail "a window of the program outlived it"
expect_eq "the working folder after EXIT" "$(cd "$WORK" && find . | sort)" "$before"

log "with unsaved writing, EXIT asks; Escape keeps the program and the writing"
start_app
open_main
click_control Txttypewindow
type_text 'unsaved words'
click_control Imgexit
wait_window brellin
screenshot question "$FOUND"
key Escape
wait_until 3000 "the question to close" window_gone brellin
app_ended && fail "the program ended after Escape"
focus_main
click_control Txttypewindow
read_box Txttypewindow
expect_eq "the typing box after Escape" "$BOX" "unsaved words"

log "Close without saving ends the program at once and writes nothing"
exit_discarding
expect_eq "the working folder after leaving" "$(cd "$WORK" && find . | sort)" "$before"
pass

#!/bin/bash
# EXIT ends the program at once with status 0, also with the help window open, the stopwatch
# running and unsaved writing in the typing box; nothing is asked and nothing is written.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_plain
pid=$APP_PID

click_control Txttypewindow
type_text 'unsaved words'
click_control Imgwatch
key alt+h
wait_window "HELP!"
before=$(cd "$WORK" && find . | sort)
exit_app
[[ -z "$(xdotool search --pid "$pid" 2>/dev/null)" ]] || fail "a window of the program outlived it"
expect_eq "the working folder after EXIT" "$(cd "$WORK" && find . | sort)" "$before"
pass

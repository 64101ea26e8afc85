#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# The menu bar: Alt+H opens the help window and its EXIT picture closes it; Alt+B writes the
# bug-report line into the first-words box; Alt+A shows the version box, which Enter closes.
# The version box's text is read in atspi.sh, as a screen reader reads it.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_plain

log "Alt+H opens HELP! with its text; its EXIT picture closes it"
key alt+h
wait_window "HELP!"
help_window=$FOUND
geometry "$help_window"
expect_eq "the help window's size" "${WIN_W}x$WIN_H" 662x491
screenshot help "$help_window"
# The help text, read as any box's: click into it, select all, copy.
xdotool mousemove $((WIN_X + 300)) $((WIN_Y + 200)) click 1
copy_with key --clearmodifiers ctrl+a ctrl+c || fail "could not copy the help text"
first_line=${CLIP%%$'\n'*}
expect_eq "the help text's first line" "${first_line%$'\r'}" \
    "This program is to help with ideas for your writing."
[[ "$CLIP" == *"I hope you enjoy using this program as much as I do!"* ]] ||
    fail "the help text lacks its last line: '$CLIP'"
find_window "HELP!" || fail "a click into the help text closed the window"
xdotool mousemove $((WIN_X + 8 + 55)) $((WIN_Y + 432 + 26)) click 1
wait_until 3000 "the help window to close" window_gone "HELP!"
focus_main

log "Alt+B writes the bug-report line into the first-words box"
click_control Imggopink
key alt+b
read_box txtfirstwds
[[ "$BOX" =~ ^send\ bug\ reports\ and\ suggestions\ to\ \ [^[:space:]]+@[^[:space:]]+[[:alnum:]]$ ]] ||
    fail "the first-words box holds '$BOX', not the bug-report line"
bug_line=$BOX
key alt+b
read_box txtfirstwds
expect_eq "the first-words box after a second Alt+B" "$BOX" "$bug_line"

log "Alt+A shows the version in a box titled brellin; Enter closes it"
key alt+a
wait_window brellin
screenshot about "$FOUND"
key Return
wait_until 3000 "the About box to close" window_gone brellin
focus_main
read_box txtfirstwds
expect_eq "the first-words box after About" "$BOX" "$bug_line"
read_box txtkeyword
expect_eq "the other-words box after the menu commands" "$BOX" \
    "Press go for suggested words to include in your writing"
exit_app
pass

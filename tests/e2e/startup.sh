#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up: the splash comes up alone; a click on it, or a key, brings up the main window,
# maximised, and the splash does not come back.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

write_list firstwords.txt "alpha"
write_list otherwords.txt "beta"
write_list suggestions.txt "gamma"

expect_splash_alone() {
    find_window Brellin && fail "the main window is visible behind the splash"
    local windows
    windows=$(app_windows)
    expect_eq "the program's visible windows" "$windows" "$SPLASH"
}

expect_maximised_main() {
    local states
    states=$(xprop -id "$MAIN" _NET_WM_STATE)
    [[ "$states" == *_NET_WM_STATE_MAXIMIZED_VERT* && "$states" == *_NET_WM_STATE_MAXIMIZED_HORZ* ]] ||
        fail "the main window is not maximised: $states"
    expect_eq "the main window's width" "$WIN_W" 1280
    splash_gone || fail "the splash is still visible next to the main window"
}

log "dismissing the splash with a click"
start_app
expect_splash_alone
screenshot splash "$SPLASH"
open_main
expect_maximised_main

# The focus starts in the first-words box: a key typed at once lands there, beside the prompt.
type_text 'Q'
read_box txtfirstwds
expect_eq "the first-words box, typed Q taken out" "${BOX/Q/}" "Press go for first words or Titles"
read_box txtkeyword
expect_eq "the other-words box" "$BOX" "Press go for suggested words to include in your writing"
read_box txtsuggest
expect_eq "the subjects box" "$BOX" "Press go for ideas for subjects to write about"
read_box Txttypewindow
expect_eq "the typing box" "$BOX" ""
screenshot main
splash_gone || fail "the splash came back"
# Reading the typing box typed into it, which EXIT asks about.
exit_discarding

log "dismissing the splash with the space bar"
start_app
expect_splash_alone
wait_until 5000 "the focus on the splash" is_active "$SPLASH"
key space
wait_until 5000 "the splash to go" splash_gone
find_main
expect_maximised_main
exit_app
pass

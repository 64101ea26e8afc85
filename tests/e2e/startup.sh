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

# The keyboard starts in the writing: what is typed at once lands in the typing box, where no
# GO wipes it, and the prompts stay as they are.
type_text 'Once'
read_box Txttypewindow
expect_eq "the typing box" "$BOX" "Once"
read_box txtfirstwds
expect_eq "the first-words box" "$BOX" "Press go for first words or Titles"
read_box txtkeyword
expect_eq "the other-words box" "$BOX" "Press go for suggested words to include in your writing"
read_box txtsuggest
expect_eq "the subjects box" "$BOX" "Press go for ideas for subjects to write about"
screenshot main
splash_gone || fail "the splash came back"
exit_discarding

log "dismissing the splash with the space bar"
start_app
expect_splash_alone
wait_until 5000 "the focus on the splash" is_active "$SPLASH"
key space
wait_until 5000 "the splash to go" splash_gone
find_main
expect_maximised_main
# The key that dismissed the splash is not typed; the next ones go to the writing.
wait_until 5000 "the focus on the main window" is_active "$MAIN"
type_text 'he said'
read_box Txttypewindow
expect_eq "the typing box after the splash's key" "$BOX" "he said"
exit_discarding
pass

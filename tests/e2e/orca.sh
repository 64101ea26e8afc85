#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind writer hears: Orca itself, on the private accessibility bus, listening to the
# program while it is worked with the keyboard; what Orca would say is read from its debug log.
# Where Orca or the AT-SPI parts are missing it is skipped.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi_lib.sh"
source "$(dirname "$0")/orca_lib.sh"
atspi_check
orca_check
e2e_init "$@"
atspi_init
orca_init

# Everything after the first Tab needs the main window's keyboard shortcuts, its spoken
# confirmations, suggestion boxes read in full and a stopwatch that stands quiet: set this to yes
# once the program has them.
WITH_SHORTCUTS=no

# One entry a list, so that every draw is known, and each long enough to wrap in its box.
first="Once upon a time there was a lighthouse keeper who could not swim"
other="thunderstorm"
write_list firstwords.txt "$first"
write_list otherwords.txt "$other"
write_list suggestions.txt "A day at the sea"
start_app
open_main

# The focus moves with the keyboard only: after a click Orca may take the new focus from the
# mouse and say nothing. Tab goes first words, other words, subjects, the typing box, seconds.
log "the focused box is read out as the window appears"
wait_spoken '^First words/Titles text\.?$' 10000
wait_spoken '^Press go for first words or Titles\.?$'

log "Tab reads the name of the next box"
orca_keys Tab
wait_spoken '^Other words text\.?$'
expect_orca_focus "text | Other words"

if [[ "$WITH_SHORTCUTS" != yes ]]; then
    exit_app
    pass
    exit 0
fi

log "a suggestion box is read in full, not only its first line on the screen"
wait_spoken '^Press go for suggested words to include in your writing\.?$'

log "Ctrl+1 from the typing box reads the new first words in full; the focus stays"
orca_keys Tab Tab
wait_spoken '^Your writing text\.?$'
orca_keys ctrl+1
wait_spoken "^$first\.?\$"
expect_orca_focus "text | Your writing"

log "after Ctrl+2, the other words box is read with all three words"
orca_keys ctrl+2
wait_spoken "^$other  $other  $other\.?\$"
orca_keys shift+Tab shift+Tab
wait_spoken '^Other words text\.?$'
wait_spoken "^$other  $other  $other\.?\$"

log "a stopwatch box that stands still is quiet"
orca_keys Tab Tab Tab
wait_spoken '^Seconds text\.?$'
expect_silence 3 "three seconds in the seconds box of a stopped stopwatch"

log "ERASE says what it did"
orca_keys shift+Tab
wait_spoken '^Your writing text\.?$'
type_text "A line to lose."
orca_keys ctrl+shift+Delete
wait_spoken '^Writing erased; Ctrl\+Z in the typing box brings it back\.?$'
exit_discarding
pass

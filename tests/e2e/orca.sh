#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# What a blind writer hears: Orca itself, on the private accessibility bus, listening to the
# program while it is worked with the keyboard; what Orca would say is read from its debug log.
# Each result is heard once: quick commands each in turn, a GO in the box that has the keyboard
# once, the box that brings back a kept draft once. Where Orca or the AT-SPI parts are missing it
# is skipped.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi_lib.sh"
source "$(dirname "$0")/orca_lib.sh"
atspi_check
orca_check
e2e_init "$@"
atspi_init
orca_init

# One entry a list, so that every draw is known, and each long enough to wrap in its box.
first="Once upon a time there was a lighthouse keeper who could not swim"
other="thunderstorm"
write_list firstwords.txt "$first"
write_list otherwords.txt "$other"
write_list suggestions.txt "A day at the sea"
start_app

log "the splash says what it is and what it waits for as it appears"
wait_spoken '^Brellin' 10000
spoken_line 'Press Enter or click to begin' || fail "Orca did not read what the splash waits for"
orca_keys Return
wait_until 5000 "the splash to go" splash_gone
find_main
wait_until 5000 "the focus on the main window" is_active "$MAIN"

# The focus moves with the keyboard only: after a click Orca may take the new focus from the
# mouse and say nothing. Tab goes first words, other words, subjects, the typing box, seconds.
log "the typing box, which has the keyboard, is read out as the window appears"
wait_spoken '^Your writing text\.?$' 10000

log "Shift+Tab reads the name of the box before"
orca_keys shift+Tab
wait_spoken '^Suggested subjects text\.?$'
orca_keys shift+Tab
wait_spoken '^Other words text\.?$'
expect_orca_focus "text | Other words"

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

log "Bugreport by its access key says what it did; Orca and the keyboard are back in the typing box"
orca_keys shift+Tab
wait_spoken '^Your writing text\.?$'
type_text "A line"
orca_keys alt+b
wait_spoken '^Bug report address put in the first words box\.?$'
wait_until 5000 "Orca to hear of the typing box again" expect_orca_focus_quietly "text | Your writing"
type_text " to lose."
read_box Txttypewindow
expect_eq "the typing box after Alt+B and more typing" "$BOX" "A line to lose."
read_box txtfirstwds
[[ "$BOX" == "send bug reports and suggestions to  "* ]] || fail "Alt+B wrote '$BOX'"
click_control Txttypewindow

log "the caret moving onto a misspelt word says so, as in other programs"
orca_keys ctrl+End
type_text " Teh"
# Once Orca has echoed the last key and the word is marked, so that the caret's move is the
# writer's own and not the typing's.
wait_spoken '^h ?$'
timeout 60 "$PYTHON" "$CLIENT" "$APP_PID" misspelt Teh || fail "the word was not marked"
orca_keys Left
wait_spoken '^misspelled$' 10000
wait_spoken '^h$'

log "the Menu key opens the word's menu with Orca on its first suggestion"
orca_keys Menu
wait_spoken '^The\.?$' 10000
wait_until 5000 "Orca's focus on the first suggestion" expect_orca_focus_quietly "menu item | The"
orca_keys Down
wait_spoken '^[A-Za-z]+\.?$'
[[ "$(orca_focus)" == "menu item | "* && "$(orca_focus)" != "menu item | The" ]] ||
    fail "Down in the menu left Orca at $(orca_focus)"
orca_keys Escape
wait_until 5000 "Orca back in the typing box" expect_orca_focus_quietly "text | Your writing"

log "ERASE says what it did"
orca_keys ctrl+shift+Delete
wait_spoken '^Writing erased; Ctrl\+Z in the typing box brings it back\.?$'

log "Open asks first and says what it opened; Print says where it printed"
printf 'A piece from yesterday\r\n' >"$WORK/piece.txt"
orca_keys ctrl+o
wait_spoken '^Your writing was erased before it was saved\. Ctrl\+Z'
orca_keys alt+w
wait_window Open
# The dialog starts in the folder Brellin was started in. Coming up, it floods Orca with events,
# and Orca lets keys and other objects' events go unheard until it has caught up, so the name is
# typed once it has, as a person would after hearing the dialog, and Enter once the keys are heard.
wait_spoken '^File name: text' 15000
wait_until 15000 "Orca to catch up with the dialog" orca_caught_up
type_text piece.txt
wait_until 15000 "Orca to catch up with the typing" orca_caught_up
orca_keys Return
wait_spoken '^Opened piece\.txt\.?$'
orca_keys ctrl+p
wait_window Print
orca_keys Return
wait_spoken '^Printed 1 page to piece\.pdf\.?$' 10000

log "a GO by its keys in the box that has the keyboard is heard once"
orca_keys shift+Tab shift+Tab shift+Tab
wait_spoken '^First words/Titles text\.?$'
orca_keys ctrl+1
expect_heard_once_each "^$first\.?\$"

log "three GO keys 30 ms apart are heard once each, in order"
orca_keys Tab Tab Tab
wait_spoken '^Your writing text\.?$'
orca_mark
xdotool key --clearmodifiers --delay 30 ctrl+3 ctrl+2 ctrl+1
expect_heard_once_each '^A day at the sea\.?$' "^$other  $other  $other\.?\$" "^$first\.?\$"

log "TIMER OFF says the time; F8 says it too"
orca_keys ctrl+t
wait_spoken '^Timer started\.?$'
wait_until 20000 "ten seconds on the stopwatch" seconds_at_least 10
orca_keys ctrl+t
wait_spoken '^Timer stopped at 1[0-9] seconds\.?$'
stopped=$(orca_speech "$((ORCA_SEEN - 1))" | cut -f2 | head -n 1)
count=${stopped//[^0-9]/}
orca_keys F8
wait_spoken "^[0-9]+ words?; $count seconds on the stopwatch\.?\$"

log "the Seconds box, tabbed into at a count of two digits, is read with its whole number"
orca_keys Tab
wait_spoken '^Seconds text\.?$'
wait_spoken "^$count selected\.?\$"
orca_keys shift+Tab
wait_spoken '^Your writing text\.?$'

log "saving over a file reads the whole replace question"
: >"$WORK/lighthouse.txt"
type_text "The keeper"
orca_keys ctrl+s
wait_window "Save As"
key ctrl+a
type_text lighthouse.txt
orca_keys Return
wait_spoken '^lighthouse\.txt already exists\. Do you want to replace it\?$' 10000
key y
wait_spoken '^Writing saved to lighthouse\.txt\.?$'

log "the save dialog reads the name it offers whole"
orca_keys ctrl+s
wait_window "Save As"
wait_spoken '^lighthouse\.txt selected\.?$'
key Escape
wait_until 5000 "the dialog to close" window_gone "Save As"

log "a draft brought back after kill -9: its box is read once"
wait_until 5000 "the focus on the main window" is_active "$MAIN"
type_text " swam."
wait_until 10000 "the draft" grep -rqs 'swam' "$XDG_STATE_HOME/brellin"
kill -9 "$APP_PID"
wait_until 5000 "the program to end" app_ended
wait "$APP_PID" || true
start_app
wait_spoken '^Brellin' 10000
orca_keys Return
wait_until 5000 "the splash to go" splash_gone
find_main
wait_window brellin
expect_heard_once_each 'closed without saving'
key Return
wait_until 3000 "the box to close" window_gone brellin
wait_spoken '^Your writing text\.?$'
exit_discarding
# Orca asked about the boxes all along, with offsets from text that a GO had replaced since.
! grep -F 'QTextCursor::setPosition' "$E2E_TMP/app.log" ||
    fail "the program warned of a text position out of range"
pass

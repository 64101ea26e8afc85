#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# Timed writing as a writer and a screen reader meet it, read through AT-SPI and heard from Orca:
# a countdown of one minute, set and ended from the keyboard, says "Time is up" and shows it, and
# the keys typed before and after it reach the writing; a goal of five words says "Goal reached"
# at the fifth word and never again; Crime chosen with Ctrl+K makes sixteen draws of first words
# and subjects all come from the crime lists, and is chosen again after a restart. The one real
# minute of the suite: the goal and the kind are tried while it runs. Run by an ordinary user with
# fresh XDG folders: started as root, the whole scenario runs again as nobody.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi_lib.sh"
source "$(dirname "$0")/orca_lib.sh"

KINDS="$(cd "$(dirname "$0")/../../data/kinds" && pwd)"
run_as_nobody "$1" "$2" "$KINDS/crime/firstwords.txt"
atspi_check
orca_check
e2e_init "$@"
atspi_init
orca_init
unset XDG_CONFIG_HOME XDG_STATE_HOME

# client COMMAND ARGS...: the AT-SPI client on the running program.
client() {
    local status=0
    timeout 60 "$PYTHON" "$CLIENT" "$APP_PID" "$@" || status=$?
    ((status != 124)) || fail "the AT-SPI client did not finish in 60 seconds"
    ((status == 0)) || fail "the AT-SPI client found the fault above"
}

# box_text NAME: the whole text of a box, as a screen reader reads it, without touching the focus.
box_text() { client textof "$1"; }

# close_dialog KEY: answers a dialog with KEY and waits until Orca says that the keyboard is back
# in the typing box: keys typed before the program and Orca have taken the focus back go nowhere,
# and Orca's idea of the focus may still be the one from before the dialog.
close_dialog() {
    orca_mark
    DIALOG_MARK=$ORCA_SEEN
    key "$1"
    wait_until 5000 "the focus back on the main window" is_active "$MAIN"
    wait_spoken '^Your writing text\.?$' 15000
    # With Orca listening, keys typed after a dialog that a key opened went nowhere here, though
    # Orca said the typing box had the focus; a click at the end of the writing, as a sighted
    # writer makes, at the end of the one line of writing, brings them back.
    click_control Txttypewindow 380 12
}

# type_slowly TEXT: types as a person does, a key at a time; with Orca listening each key waits
# on Orca's answer before it reaches the program.
type_slowly() { xdotool type --delay 80 -- "$1"; }

# heard_after_dialog PATTERN: Orca has said something that matches PATTERN since the dialog was
# answered, before or after it said where the focus is.
heard_after_dialog() { orca_speech "$DIALOG_MARK" | cut -f2 | grep -Eq -- "$1"; }

writing_is() { [[ "$(box_text 'Your writing')" == "$1" ]]; }
first_words_drawn() { [[ "$(box_text 'First words/Titles')" != "Press go for first words or Titles" ]]; }

# in_list FILE TEXT: TEXT is one entry of the word list FILE.
# grep reads to the end: with -q it may leave tr writing to a closed pipe, which pipefail takes for
# a failure.
in_list() { tr -d '\r' <"$1" | grep -xF -- "$2" >/dev/null; }

write_list firstwords.txt "alpha"
write_list otherwords.txt "beta"
write_list suggestions.txt "gamma"
# The kinds as they ship, in the folder the program starts in.
mkdir -p "$WORK/kinds"
cp -r "$KINDS/crime" "$KINDS/horror" "$WORK/kinds/"

start_app
open_main
# The keyboard is in the typing box from the start; a click could let Orca take the focus from
# the mouse and say nothing.
wait_spoken '^Your writing text\.?$' 15000
type_slowly "before"
client status "1 word"

log "Ctrl+Shift+T asks for the minutes; one minute starts the countdown"
key ctrl+shift+t
wait_window Countdown
screenshot countdown-question "$FOUND"
# The number offered is selected: what is typed takes its place.
xdotool type --delay 8 "1"
STARTED=$(now_ms)
close_dialog Return
wait_until 10000 "Orca to say the countdown started" heard_after_dialog '^Countdown started: 1 minute'
client shows "Time left 0:*"
type_slowly " two"

log "Ctrl+Shift+G asks for a goal; five words say Goal reached at the fifth, once"
key ctrl+shift+g
wait_window "Word goal"
screenshot goal-question "$FOUND"
xdotool type --delay 8 "5"
close_dialog Return
client status "2 of 5 words"
orca_mark
type_slowly " three four"
client status "4 of 5 words"
spoken_line '^Goal reached' && fail "Goal reached was said at four words"
type_slowly " five"
wait_spoken '^Goal reached: 5 words' 10000
client status "5 of 5 words"
client shows "Goal reached: 5 words"
screenshot goal-reached
key BackSpace BackSpace BackSpace BackSpace BackSpace
client status "4 of 5 words"
type_slowly " five"
client status "5 of 5 words"
# Orca speaks in turn: once it has said F8's words, a second "Goal reached" would be heard before.
key F8
wait_until 10000 "Orca to say F8's words" spoken_line '^5 words; goal of 5 words reached'
spoken_line '^Goal reached' && fail "Goal reached was said again after falling below it"

log "Ctrl+K chooses Crime; sixteen draws of first words and subjects come from the crime lists"
key ctrl+k
wait_window "Kind of prompt"
screenshot kind-chooser "$FOUND"
xdotool type --delay 8 "Crime"
close_dialog Return
wait_until 10000 "Orca to say the kind chosen" \
    heard_after_dialog '^Kind of prompt: Crime; the next GO draws from it'
client shows "Kind of prompt: Crime"
key ctrl+1
wait_until 10000 "a draw of first words" first_words_drawn
for draw in $(seq 16); do
    key ctrl+1 ctrl+3
    first=$(box_text "First words/Titles")
    subject=$(box_text "Suggested subjects")
    in_list "$KINDS/crime/firstwords.txt" "$first" ||
        fail "draw $draw: first words not from the crime list: $(printf %q "$first")"
    in_list "$KINDS/crime/suggestions.txt" "$subject" ||
        fail "draw $draw: a subject not from the crime list: $(printf %q "$subject")"
done
expect_eq "the other words, still shared" "$(key ctrl+2; box_text 'Other words')" "beta  beta  beta"

log "at one minute: Time is up, shown and spoken, and the keys still reach the writing"
wait_spoken '^Time is up: 4 words in 1 minute' $((STARTED + 75000 - $(now_ms)))
ENDED=$(now_ms)
((ENDED - STARTED >= 59000)) || fail "the minute ended after $((ENDED - STARTED)) ms"
client status "Time is up"
wait_until 10000 "the box that says time is up" find_window brellin
TIME_IS_UP=$FOUND
screenshot time-is-up
is_active "$MAIN" || fail "the box took the focus from the main window"
type_slowly " after"
wait_until 10000 "the writing to read: before two three four five after" \
    writing_is "before two three four five after"
# The time left changed every second, the goal's words at every word: a screen reader hears
# them when asked (F8), never as they change.
! orca_speech 0 | grep -E $'\t(Time left|[0-9]+ of 5 words)' ||
    fail "Orca read out the status line as it changed"
# OK, at the box's lower right, closes it, as the mouse does: it never takes the keyboard.
geometry "$TIME_IS_UP" || fail "cannot read the box's geometry"
xdotool mousemove $((WIN_X + WIN_W - 51)) $((WIN_Y + WIN_H - 24)) click 1
wait_until 5000 "the box that says time is up to close" window_gone brellin
exit_discarding

log "after a restart the kind is still Crime"
start_app
open_main
wait_spoken '^Your writing text\.?$' 15000
client shows "Kind of prompt: Crime"
key ctrl+1
wait_until 10000 "a draw of first words" first_words_drawn
first=$(box_text "First words/Titles")
in_list "$KINDS/crime/firstwords.txt" "$first" || fail "first words not from crime after a restart"

log "the countdown's question offers the minute used last; one running asks nothing at EXIT"
key ctrl+shift+t
wait_window Countdown
close_dialog Return
# The minute, not the ten offered at first.
client shows "Time left 0:*"
exit_app
pass

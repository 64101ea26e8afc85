#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# The status line as a writer and a screen reader meet it, read through AT-SPI and heard from
# Orca: typing shows the count, SAVE TO FILE the file's name, Ctrl++ three times makes the writing
# bigger, also after a restart, and F8 speaks the count. A settings file that cannot be read, and
# a settings folder that cannot be written in, each give one warning and a program that works on.
# Run by an ordinary user with fresh XDG folders, as root may read and write anywhere: started as
# root, the whole scenario, X server and buses included, runs again as nobody.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi_lib.sh"
source "$(dirname "$0")/orca_lib.sh"

run_as_nobody "$1" "$2"
atspi_check
orca_check
e2e_init "$@"
atspi_init
orca_init
# The program finds its folders where the XDG base directories put them when nothing is set.
unset XDG_CONFIG_HOME XDG_STATE_HOME
SETTINGS="$HOME/.config/brellin/brellin.conf"

# client COMMAND ARGS...: the AT-SPI client on the running program.
client() {
    local status=0
    timeout 60 "$PYTHON" "$CLIENT" "$APP_PID" "$@" || status=$?
    ((status != 124)) || fail "the AT-SPI client did not finish in 60 seconds"
    ((status == 0)) || fail "the AT-SPI client found the fault above"
}

# warnings PATTERN: how many lines of the program's standard error match.
warnings() { grep -c "$1" "$E2E_TMP/app.log" || true; }

# close_warning: closes the warning box WARNING with the mouse, as it never takes the keyboard.
close_warning() {
    geometry "$WARNING"
    xdotool mousemove $((WIN_X + WIN_W - 60)) $((WIN_Y + WIN_H - 25)) click 1
    wait_until 3000 "the warning to close" window_gone brellin
}

write_list firstwords.txt "alpha"
write_list otherwords.txt "beta"
write_list suggestions.txt "gamma"

log "a fresh start: no words, the writing at 12 points"
start_app
open_main
client status "0 words" "Text size 12 pt"
[[ ! -e "$SETTINGS" ]] || fail "a settings file was written before anything was chosen"

log "typing shows the count"
click_control Txttypewindow
type_text "one two three"
client status "3 words"

log "F8 speaks the count and the stopwatch's time, and shows them"
orca_keys F8
wait_spoken '^3 words; 0 seconds on the stopwatch\.?$' 15000
client status "3 words; 0 seconds on the stopwatch"

log "SAVE TO FILE shows the file's name, marked once the writing differs from it"
click_control Imgsave
wait_window "Save As"
key ctrl+a
xdotool type --delay 8 "story.txt"
key Return
wait_until 5000 "the saved file" test -f "$WORK/story.txt"
wait_until 5000 "the focus back on the main window" is_active "$MAIN"
client status "story.txt" "3 words"
type_text " four"
client status "story.txt – not saved" "4 words"

log "Ctrl++ three times makes the writing bigger, and it is kept"
client textsize 12
key ctrl+plus ctrl+plus ctrl+plus
client textsize 18
client status "Text size 18 pt"
wait_until 3000 "the text size in $SETTINGS" grep -qx 'textSize=18' "$SETTINGS"
screenshot bigger
exit_discarding

log "after a restart the writing is as big"
start_app
open_main
click_control Txttypewindow
type_text "again"
client textsize 18
client status "Text size 18 pt" "1 word"
exit_discarding

log "a settings file that cannot be read: one warning, the keys still reach the writing"
chmod 000 "$SETTINGS"
start_app
open_main --no-focus
wait_until 10000 "the warning about the settings" find_window brellin
WARNING=$FOUND
screenshot cannot-read "$WARNING"
# Near the box's corner, which a box in the middle of the window leaves free.
click_control Txttypewindow 20 20
is_active "$MAIN" || fail "the main window did not get the focus beside the warning"
type_text "still writing"
key ctrl+plus
client textsize 14
read_box Txttypewindow 20 20
expect_eq "the typing box beside the warning" "$BOX" "still writing"
expect_eq "warnings on standard error" "$(warnings 'cannot read its settings')" 1
grep -qF "$SETTINGS: Permission denied" "$E2E_TMP/app.log" ||
    fail "the warning does not name the file and the reason"
expect_eq "the unreadable file's mode" "$(stat -c %a "$SETTINGS")" 0
chmod 600 "$SETTINGS"
grep -qx 'textSize=18' "$SETTINGS" || fail "the file that could not be read was written over"
close_warning
exit_discarding

log "a settings folder that cannot be written in: one warning at the first change, none after"
chmod 500 "$(dirname "$SETTINGS")"
start_app
open_main
client status "Text size 18 pt"
expect_eq "warnings before anything changed" "$(warnings 'cannot keep its settings')" 0
key ctrl+minus
wait_until 10000 "the warning about the settings" find_window brellin
WARNING=$FOUND
key ctrl+minus
client textsize 14
expect_eq "warnings on standard error" "$(warnings 'cannot keep its settings')" 1
wait_until 5000 "the focus to stay on the main window" is_active "$MAIN"
exit_app
chmod 700 "$(dirname "$SETTINGS")"
grep -qx 'textSize=18' "$SETTINGS" || fail "the kept text size changed: $(cat "$SETTINGS")"
pass

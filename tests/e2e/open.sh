#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# Open (Ctrl+O) through the real open dialog: files of three paragraphs, with CR LF from another
# editor, in Windows-1252 and saved by Brellin each open to exactly their text, and saving that
# again gives the same bytes; unsaved writing is asked about first and Cancel keeps it; a file
# that is no text leaves the box as it was and says why; after a restart, a piece saved by
# Brellin brings back the prompts it was written to.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

write_list firstwords.txt "A door that was never locked"
write_list otherwords.txt "lantern"
write_list suggestions.txt "The day the river froze"
start_app
open_main

# open_file PATH: Ctrl+O, the whole path typed into the dialog, Enter.
open_file() {
    key ctrl+o
    wait_window Open
    [[ -n "${open_shown:-}" ]] || screenshot dialog "$FOUND"
    open_shown=1
    key ctrl+a
    type_text "$1"
    key Return
    wait_until 5000 "the open dialog to close" window_gone Open
}

# expect_opened PATH TEXT: opens the file; the typing box then holds exactly TEXT.
expect_opened() {
    open_file "$1"
    read_text Txttypewindow
    expect_eq "the typing box after opening $(basename "$1")" "$BOX" "$2"
}

printf 'The first paragraph.\n\nThe second, a little longer than the first.\n\nThe third.\n' \
    >"$WORK/three.txt"
printf 'Dear diary,\r\nthe cat learnt to whistle.\r\n' >"$WORK/crlf.txt"
printf 'Un caf\xe9 au lait\r\n' >"$WORK/cafe.txt"

log "the prompts are drawn and a piece is written and saved"
key ctrl+1 ctrl+2 ctrl+3
click_control Txttypewindow
type_text $'A piece of my own\n\nwith a gap in it.'
key ctrl+s
wait_window "Save As"
key ctrl+a
type_text "$WORK/mine.txt"
key Return
wait_until 5000 "the saved file" test -f "$WORK/mine.txt"
wait_until 5000 "the save dialog to close" window_gone "Save As"

log "each file opens to exactly its text"
expect_opened "$WORK/three.txt" \
    $'The first paragraph.\n\nThe second, a little longer than the first.\n\nThe third.'
expect_opened "$WORK/crlf.txt" $'Dear diary,\nthe cat learnt to whistle.'
expect_opened "$WORK/cafe.txt" 'Un café au lait'
expect_opened "$WORK/mine.txt" $'A piece of my own\n\nwith a gap in it.'

log "saving what was opened gives the bytes Brellin saved"
key ctrl+s
wait_window "Save As"
key ctrl+a
type_text "$WORK/again.txt"
key Return
wait_until 5000 "the file saved again" test -f "$WORK/again.txt"
wait_until 5000 "the save dialog to close" window_gone "Save As"
cmp "$WORK/mine.txt" "$WORK/again.txt" || fail "the bytes saved again differ"

log "unsaved writing: Ctrl+O asks first, and Cancel keeps it"
click_control Txttypewindow
key ctrl+End
type_text ' More.'
key ctrl+o
wait_window brellin
screenshot question "$FOUND"
key Escape
wait_until 5000 "the question to close" window_gone brellin
window_gone Open || fail "the open dialog came up after Cancel"
read_text Txttypewindow
expect_eq "the typing box after Cancel" "$BOX" $'A piece of my own\n\nwith a gap in it. More.'

log "Open without saving (Alt+W) opens the file"
key ctrl+o
wait_window brellin
key alt+w
expect_opened "$WORK/crlf.txt" $'Dear diary,\nthe cat learnt to whistle.'

log "a file that is no text is refused with its reason, and the box keeps what it had"
printf 'one\r\ntwo\0three' >"$WORK/binary.txt"
open_file "$WORK/binary.txt"
wait_window brellin
screenshot refused "$FOUND"
# The box's own text is read as a screen reader reads it in tst_open; standard error has the same.
expect_eq "what standard error says" "$(grep '^brellin: ' "$E2E_TMP/app.log")" \
    "brellin: could not open $WORK/binary.txt: it is not a text file: line 2 holds a NUL character"
key Return
wait_until 3000 "the warning to close" window_gone brellin
read_text Txttypewindow
expect_eq "the typing box after the refused file" "$BOX" $'Dear diary,\nthe cat learnt to whistle.'
key ctrl+q
expect_ended "Ctrl+Q with the writing as it was opened"

log "after a restart, the piece saved by Brellin brings its prompts back"
start_app
open_main
read_text txtfirstwds
expect_eq "the first-words box at the start" "$BOX" "Press go for first words or Titles"
expect_opened "$WORK/mine.txt" $'A piece of my own\n\nwith a gap in it.'
read_text txtfirstwds
expect_eq "the first-words box after the open" "$BOX" "A door that was never locked"
read_text txtkeyword
expect_eq "the other-words box after the open" "$BOX" "lantern  lantern  lantern"
read_text txtsuggest
expect_eq "the subjects box after the open" "$BOX" "The day the river froze"
exit_app
pass

#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# SAVE TO FILE through the real save dialog: the chosen file gets the writing with CR LF line
# ends and a final CR LF; an existing file is replaced whole; Escape writes nothing.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_plain

# save_as NAME: SAVE TO FILE, then the full name typed into the dialog and Enter.
save_as() {
    click_control Imgsave
    wait_window "Save As"
    DIALOG=$FOUND
    [[ -n "${dialog_shown:-}" ]] || screenshot dialog "$DIALOG"
    dialog_shown=1
    key ctrl+a
    type_text "$1"
    key Return
}

# The question whether to replace a file: a second window with the dialog's title, in front.
question_open() {
    local id
    for id in $(app_windows); do
        [[ "$id" != "$DIALOG" && "$(xdotool getwindowname "$id")" == "Save As" ]] || continue
        is_active "$id" && return 0
    done
    return 1
}

size_is() { [[ "$(wc -c <"$1")" -eq "$2" ]]; }

# A listing of the folder with a checksum of every file, to show that nothing was written.
folder_state() { (cd "$WORK" && find . -type f -exec md5sum {} + | sort); }

click_control Txttypewindow
type_text $'Dear diary,\nthe cat learnt to whistle.'

log "Enter in the dialog writes the writing, CR LF after every line"
mkdir "$WORK/stories"
save_as "$WORK/stories/diary"
wait_until 5000 "the saved file" test -f "$WORK/stories/diary"
wait_until 5000 "the dialog to close" window_gone "Save As"
printf 'Dear diary,\r\nthe cat learnt to whistle.\r\n' >"$E2E_TMP/expected"
cmp "$E2E_TMP/expected" "$WORK/stories/diary" ||
    fail "the saved bytes differ: $(od -c "$WORK/stories/diary" | head -n 5)"
expect_eq "the files in the folder" "$(cd "$WORK/stories" && echo *)" diary

log "saving over a longer file replaces it whole"
head -c 4000 /dev/zero | tr '\0' 'x' >"$WORK/stories/old.txt"
click_control Imgerase
click_control Txttypewindow
type_text 'short'
save_as "$WORK/stories/old.txt"
# The dialog asks before it replaces a file; Yes goes on.
wait_until 5000 "the question about replacing the file" question_open
key y
wait_until 5000 "the dialog to close" window_gone "Save As"
wait_until 5000 "the file to be replaced" size_is "$WORK/stories/old.txt" 7
printf 'short\r\n' | cmp - "$WORK/stories/old.txt" || fail "old.txt was not replaced whole"

log "Escape in the dialog writes nothing"
focus_main
click_control Txttypewindow
key ctrl+End
type_text ' and more'
before=$(folder_state)
click_control Imgsave
wait_window "Save As"
key Escape
wait_until 5000 "the dialog to close" window_gone "Save As"
# Any write would come before the program handles the next input, so a read of the box after
# the dialog has closed is late enough to look at the folder.
read_box Txttypewindow
expect_eq "the typing box after a cancelled save" "$BOX" "short and more"
expect_eq "the folder after Escape" "$(folder_state)" "$before"

log "a name that begins an existing file's name, Return: the dialog leaves nothing behind"
# The dialog's list of matching names is up when Return saves; the next keys are the writing's.
cd "$WORK/stories" && : >lighthouse.txt && cd - >/dev/null
click_control Imgsave
wait_window "Save As"
key ctrl+a
type_text "$WORK/stories/lighthouse"
key Return
wait_until 5000 "the saved file" test -f "$WORK/stories/lighthouse"
wait_until 5000 "the dialog to close" window_gone "Save As"
type_text ' He'
expect_eq "the program's visible windows" "$(app_windows)" "$MAIN"
read_text Txttypewindow
expect_eq "the typing box after the save and ' He'" "$BOX" "short and more He"
exit_discarding
pass

#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# The writing pad: COPY puts the typing box's text on the clipboard, ERASE empties the box.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_plain

writing=$'The fog came in at noon,\nand nobody saw the boat leave.\n\nThe end'
click_control Txttypewindow
type_text "$writing"

log "COPY puts the writing on the clipboard, line breaks and all"
mark_clipboard
click_control Imgcopy
wait_until 3000 "COPY to fill the clipboard" clipboard_is_not "$E2E_SENTINEL"
clipboard_is "$writing" || fail "the clipboard holds '$(clipboard)', not the writing"
read_box Txttypewindow
expect_eq "the typing box after COPY" "$BOX" "$writing"

log "ERASE empties the typing box, and COPY then copies nothing but the empty text"
click_control Imgerase
read_box Txttypewindow
expect_eq "the typing box after ERASE" "$BOX" ""
mark_clipboard
click_control Imgcopy
wait_until 3000 "COPY of the empty box to reach the clipboard" clipboard_is_not "$E2E_SENTINEL"
clipboard_is "" || fail "the clipboard holds '$(clipboard)' after copying an empty box"

read_box txtfirstwds
expect_eq "the first-words box after ERASE" "$BOX" "Press go for first words or Titles"
exit_discarding
pass

#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# A word list that is missing: a warning titled brellin names the file, the other GO pictures
# still draw from their lists, and the one without a list gives empty suggestions.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

write_list firstwords.txt "Only this title"
write_list suggestions.txt "The one subject"
start_app
open_main --no-focus

wait_window brellin
screenshot warning "$FOUND"
# The warning's own text is read in atspi.sh, as a screen reader reads it; standard error has the
# same line, and names no list that was read.
searched="$WORK, then $XDG_DATA_HOME/brellin, then $XDG_DATA_DIRS/brellin, then $E2E_OWN_LISTS"
expect_eq "what standard error says of the lists" "$(grep '^brellin: ' "$E2E_TMP/app.log")" \
    "brellin: otherwords.txt was not found; looked for in $searched"
key Return
wait_until 3000 "the warning to close" window_gone brellin
focus_main

click_control Imggopink
click_control Imggoblue
click_control Imggolilac
read_box txtfirstwds
expect_eq "the first-words box" "$BOX" "Only this title"
read_box txtsuggest
expect_eq "the subjects box" "$BOX" "The one subject"
read_box txtkeyword
expect_eq "the other-words box with no list" "$BOX" "    "
exit_app
pass

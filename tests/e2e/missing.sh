#!/bin/bash
# A word list that is missing: a warning titled brellin names the file, the other GO pictures
# still draw from their lists, and the one without a list gives empty suggestions.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

write_list firstwords.txt "Only this title"
write_list suggestions.txt "The one subject"
start_app
open_main --no-focus

wait_window brellin
warning=$FOUND
screenshot warning "$warning"
# The folder's name is random letters, too easily misread to compare; standard error has it.
expect_shown "$warning" "otherwords.txt" "No such file"
[[ "$SHOWN" != *firstwords* && "$SHOWN" != *suggestions.txt* ]] ||
    fail "the warning names a list that was read: $SHOWN"
grep -qF "otherwords.txt (looked for in $WORK)" "$E2E_TMP/app.log" ||
    fail "standard error does not name otherwords.txt and its folder: $(cat "$E2E_TMP/app.log")"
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

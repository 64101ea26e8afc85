#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# Spelling as a writer meets it, read through AT-SPI as a screen reader reads it: typed words
# marked as spelling mistakes, the menu's suggestions, "Add to dictionary" kept across a restart,
# and spelling turned off, which the next start remembers. Where the AT-SPI parts or the British English dictionary are missing
# it is skipped.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/atspi_lib.sh"
atspi_check
[[ -f /usr/share/hunspell/en_GB.aff ]] || skip "hunspell-en-gb is not installed"
e2e_init "$@"
atspi_init

# client COMMAND ARGS...: the AT-SPI client on the running program.
client() {
    local status=0
    timeout 60 "$PYTHON" "$CLIENT" "$APP_PID" "$@" || status=$?
    ((status != 124)) || fail "the AT-SPI client did not finish in 60 seconds"
    ((status == 0)) || fail "the AT-SPI client found the fault above"
}

start_plain
log "typing marks exactly the three misspelt words"
type_text "I recieve teh leter"
client misspelt recieve teh leter
screenshot marked

log "the Menu key on \"recieve\" offers \"receive\" first, and choosing it fixes the word"
key Home Right Right Right Right
client menu receive Menu
screenshot menu
key Return
client text "I receive teh leter"
client misspelt teh leter

log "Shift+F10 on \"leter\", then \"Add to dictionary\", takes its mark away"
key End
client choose "Add to dictionary" shift+F10
client misspelt teh
dictionary="$XDG_DATA_HOME/brellin/dictionary.txt"
expect_eq "the personal dictionary" "$(cat "$dictionary")" "leter"

log "after a restart the added word is still right"
exit_discarding
start_plain
type_text "teh leter"
client misspelt teh

log "with spelling off no word is marked, and on again they are"
key shift+F7
client misspelt
type_text " recieve"
client misspelt
key shift+F7
client misspelt teh recieve
client status "Spelling: English (United Kingdom)"

log "spelling turned off stays off after a restart, and says so in the status line"
key shift+F7
client status "Spelling off"
exit_discarding
start_plain
type_text "teh recieve"
client status "Spelling off"
client misspelt
screenshot off
exit_discarding
pass

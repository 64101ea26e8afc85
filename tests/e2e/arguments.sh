#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# The program takes no arguments, yet starts whatever it is given: a toolkit option such as a
# session manager's -session reaches the toolkit, and anything else, a file name from a file
# manager say, is ignored with one line on standard error that names it.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

write_list firstwords.txt "alpha"
write_list otherwords.txt "beta"
write_list suggestions.txt "gamma"

# starts_with EXPECTED-STDERR ARGUMENT...: the program shows its splash and then its main
# window, and its standard error is exactly what is expected.
starts_with() {
    local expected=$1
    shift
    log "brellin $*"
    start_app "$@"
    open_main
    expect_eq "standard error for '$*'" "$(cat "$E2E_TMP/app.log")" "$expected"
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
}

starts_with "" -platform xcb
starts_with "" -session x
starts_with "brellin: ignoring the argument 'notes.txt': Brellin takes no arguments" notes.txt
starts_with "brellin: ignoring the argument '--verbose': Brellin takes no arguments
brellin: ignoring the argument 'my story.txt': Brellin takes no arguments" \
    -style fusion --verbose "my story.txt"
pass

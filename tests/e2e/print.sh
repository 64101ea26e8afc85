#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# Print (Ctrl+P) through Qt's print dialog to a PDF file, all from the keyboard: the PDF's text,
# as pdftotext reads it, holds the three prompts and then the writing; the window is as it was.
source "$(dirname "$0")/lib.sh"
command -v pdftotext >/dev/null || skip "pdftotext (poppler-utils) is not installed"
e2e_init "$@"

start_plain
key ctrl+1 ctrl+2 ctrl+3
click_control Txttypewindow
type_text $'The lamp went out at nine.\n\nNobody came to light it.'

log "Ctrl+P, then Enter in the print dialog, which offers a PDF file named after the writing"
key ctrl+p
wait_window Print
screenshot dialog "$FOUND"
key Return
# The program's folder is outside the home folder, so the dialog offers the home folder.
pdf="$HOME/writing.pdf"
wait_until 10000 "the PDF" test -s "$pdf"
wait_until 5000 "the print dialog to close" window_gone Print
pdftotext "$pdf" "$E2E_TMP/printed.txt" || fail "pdftotext cannot read the PDF"
# One line of words, in the order they are printed.
printed=$(tr -s ' \n' '  ' <"$E2E_TMP/printed.txt")
pattern='alpha.*Other words.*beta beta beta.*gamma.*The lamp went out at nine\. Nobody came to'
pattern+=' light it\..*Page 1 of 1'
[[ "$printed" =~ $pattern ]] || fail "the PDF reads: $printed"
command -v pdftoppm >/dev/null && pdftoppm -r 50 -png -f 1 -l 1 "$pdf" "$E2E_SHOTS/print-page"

log "the window is as it was"
read_text Txttypewindow
expect_eq "the typing box after printing" "$BOX" $'The lamp went out at nine.\n\nNobody came to light it.'
read_text txtfirstwds
expect_eq "the first-words box after printing" "$BOX" "alpha"
exit_discarding
pass

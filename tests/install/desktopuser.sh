#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# Brellin installed and started as its desktop entry starts it, by an ordinary user with a fresh
# home folder: the installed lists are found with no warning, a list the user makes their own in
# their data folder is the one used, and a save under a plain name lands in a folder the user
# owns. Root may write anywhere, which would hide just what this is about, so the program runs
# as nobody.
source "$(dirname "$0")/../e2e/lib.sh"
BUILD_DIR=${3:?the build folder to install from}
e2e_init "$1" "$2"
command -v setpriv >/dev/null || skip "setpriv is not installed"
[[ "$(id -u)" == 0 ]] || skip "switching to an ordinary user needs root"

USER_ID=$(id -u nobody)
GROUP_ID=$(id -g nobody)
# The user reaches the install through the scenario's folder.
chmod 755 "$E2E_TMP"
PREFIX="$E2E_TMP/prefix"
cmake --install "$BUILD_DIR" --prefix "$PREFIX" >"$E2E_TMP/install.log" 2>&1 ||
    fail "the install failed: $(cat "$E2E_TMP/install.log")"
LISTS="$PREFIX/share/brellin"

ENTRY="$PREFIX/share/applications/org.brellin.Brellin.desktop"
EXEC=$(sed -n 's/^Exec=//p' "$ENTRY")
expect_eq "the desktop entry's command" "$EXEC" "$PREFIX/bin/brellin"
! grep -q '^Path=' "$ENTRY" || fail "the desktop entry names a working folder: $(grep '^Path=' "$ENTRY")"

USER_HOME="$E2E_TMP/user-home"
USER_RUNTIME="$E2E_TMP/user-runtime"
mkdir -m 700 "$USER_HOME" "$USER_RUNTIME"
chown "$USER_ID:$GROUP_ID" "$USER_HOME" "$USER_RUNTIME"

# start_as_user: starts the program as a desktop starts its entry with no Path key: in the
# user's home folder, in a desktop session's environment whose data folders include the prefix.
start_as_user() {
    (cd "$USER_HOME" && exec env -i PATH=/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$DISPLAY" \
        HOME="$USER_HOME" XDG_RUNTIME_DIR="$USER_RUNTIME" XDG_DATA_DIRS="$PREFIX/share" \
        QT_QPA_PLATFORM=xcb \
        setpriv --reuid="$USER_ID" --regid="$GROUP_ID" --clear-groups --inh-caps=-all -- \
        "$EXEC") >"$E2E_TMP/app.log" 2>&1 &
    APP_PID=$!
    wait_until 10000 "the splash window" find_splash
    # A warning would take the focus from the main window; say so rather than time out.
    open_main --no-focus
    wait_until 5000 "the focus on the main window or a warning" focus_settled
    no_warning
}

focus_settled() { is_active "$MAIN" || find_window brellin; }

# from_list LIST TEXT: TEXT is a line of the list file.
from_list() { grep -qxF -- "$2" "$1"; }

# draws_from PICTURE BOX LIST: a click on the picture puts a line of that list into the box.
draws_from() {
    click_control "$1"
    read_box "$2"
    from_list "$3" "$BOX" || fail "$1 put '$BOX' into $2, which is not in $3"
}

no_warning() {
    ! find_window brellin || fail "a warning came: $(cat "$E2E_TMP/app.log")"
    [[ ! -s "$E2E_TMP/app.log" ]] || fail "the program complained: $(cat "$E2E_TMP/app.log")"
}

stop_app() {
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=""
}

log "each GO picture draws from the installed lists"
start_as_user
draws_from Imggopink txtfirstwds "$LISTS/firstwords.txt"
click_control Imggolilac
read_box txtkeyword
IFS=$'\t' read -r -a words <<<"${BOX//  /$'\t'}"
((${#words[@]} == 3)) || fail "the other-words box holds '$BOX', not three words"
for word in "${words[@]}"; do
    from_list "$LISTS/otherwords.txt" "$word" || fail "'$word' is not an installed other word"
done
draws_from Imggoblue txtsuggest "$LISTS/suggestions.txt"
no_warning
stop_app

log "a list of the user's own in their data folder is the one the lilac GO draws from"
OWN="$USER_HOME/.local/share/brellin"
mkdir -p "$OWN"
printf 'quill\n' >"$OWN/otherwords.txt"
chown -R "$USER_ID:$GROUP_ID" "$USER_HOME/.local"
start_as_user
click_control Imggolilac
read_box txtkeyword
expect_eq "the other-words box from the user's own list" "$BOX" "quill  quill  quill"
draws_from Imggopink txtfirstwds "$LISTS/firstwords.txt"
draws_from Imggoblue txtsuggest "$LISTS/suggestions.txt"

log "a save under a plain name lands in the user's own folder"
click_control Txttypewindow
type_text $'Chapter one\nIt began with a map.'
click_control Imgsave
wait_window "Save As"
key ctrl+a
type_text story.txt
key Return
wait_until 5000 "the saved file" test -f "$USER_HOME/story.txt"
wait_until 5000 "the dialog to close" window_gone "Save As"
printf 'Chapter one\r\nIt began with a map.\r\n' | cmp - "$USER_HOME/story.txt" ||
    fail "the saved bytes differ: $(od -c "$USER_HOME/story.txt" | head -n 5)"
expect_eq "the saved file's owner" "$(stat -c %u "$USER_HOME/story.txt")" "$USER_ID"
no_warning
exit_app
pass

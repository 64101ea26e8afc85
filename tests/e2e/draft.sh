#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# Nothing written is lost when the program is ended from outside. Run by an ordinary user with a
# fresh home (root may write anywhere): writing, then kill -9, comes back at the next start byte
# for byte, with a word that says so, and leaving asks; the same after a SIGTERM half a second
# after the last key. Two programs at once each keep their own draft: killing one leaves the
# other's alone, and a later start brings the killed one's back. A state folder that cannot be
# written in gives one warning that leaves the keyboard in the writing, and saving still works.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
command -v setpriv >/dev/null || skip "setpriv is not installed"
[[ "$(id -u)" == 0 ]] || skip "switching to an ordinary user needs root"

USER_ID=$(id -u nobody)
GROUP_ID=$(id -g nobody)
chmod 755 "$E2E_TMP"
# The user starts a copy of the program in the scenario's folder, as the build may be where only
# root can reach it (under root's home, say).
mkdir -m 755 "$E2E_TMP/bin"
USER_BRELLIN="$E2E_TMP/bin/brellin"
install -m 755 "$E2E_BRELLIN" "$USER_BRELLIN"
USER_HOME="$E2E_TMP/user-home"
USER_RUNTIME="$E2E_TMP/user-runtime"
mkdir -m 700 "$USER_HOME" "$USER_RUNTIME"
chown "$USER_ID:$GROUP_ID" "$USER_HOME" "$USER_RUNTIME" "$WORK"
# Where the XDG base directory rules put it when XDG_STATE_HOME is not set.
STATE="$USER_HOME/.local/state/brellin"

write_list firstwords.txt "alpha"
write_list otherwords.txt "beta"
write_list suggestions.txt "gamma"

# start_as_user [UMASK]: starts the program as the user in the working folder, in a desktop
# session's environment with no XDG_STATE_HOME, and waits for its splash. The log is appended
# to, so that every start's words are kept.
start_as_user() {
    local mask=${1:-022}
    (cd "$WORK" && umask "$mask" && exec env -i PATH=/usr/bin:/bin LANG=C.UTF-8 \
        DISPLAY="$DISPLAY" HOME="$USER_HOME" XDG_RUNTIME_DIR="$USER_RUNTIME" \
        XDG_DATA_DIRS="$E2E_TMP/data" QT_QPA_PLATFORM=xcb \
        setpriv --reuid="$USER_ID" --regid="$GROUP_ID" --clear-groups --inh-caps=-all -- \
        "$USER_BRELLIN") >>"$E2E_TMP/app.log" 2>&1 &
    APP_PID=$!
    wait_until 10000 "the splash window" find_splash
}

# drafts: the text of every draft in the state folder, each ended by a line "--".
drafts() {
    local file
    for file in "$STATE"/draft-*.txt; do
        [[ -f "$file" ]] || continue
        cat "$file"
        printf '\n--\n'
    done
}

# wait_draft TEXT: some draft holds exactly TEXT.
has_draft() {
    local file
    for file in "$STATE"/draft-*.txt; do
        [[ -f "$file" ]] && [[ "$(cat "$file"; printf x)" == "$1x" ]] && return 0
    done
    return 1
}
wait_draft() { wait_until 10000 "a draft that holds '$1'" has_draft "$1"; }

# killed SIGNAL: sends the signal to the program and reaps it; sets STATUS.
killed() {
    kill "-$1" "$APP_PID"
    wait_until 5000 "the program to end after SIG$1" app_ended
    STATUS=0
    wait "$APP_PID" || STATUS=$?
    APP_PID=""
}

# answer_brought_back: after a start, the information box says the writing is back; OK closes it.
answer_brought_back() {
    open_main --no-focus
    wait_window brellin
    screenshot brought-back "$FOUND"
    key Return
    wait_until 3000 "the information box to close" window_gone brellin
}

# brought_back TEXT: after a start, the information box says the writing is back, and the typing
# box holds TEXT exactly.
brought_back() {
    answer_brought_back
    focus_main
    # Read without a key that changes the box, so that the question on leaving comes only if the
    # writing came back as unsaved.
    read_text Txttypewindow
    expect_eq "the writing brought back" "$BOX" "$1"
}

WRITING=$'Dear diary,\nit rained on the kite.'

# seconds_at_least N: the stopwatch's seconds box shows N or more.
seconds_at_least() {
    read_field txtseconds
    [[ "$FIELD" =~ ^[0-9]+$ ]] && ((FIELD >= $1))
}

log "typing, then kill -9: the writing comes back, and leaving asks"
start_as_user 000
open_main
click_control Txttypewindow
type_text "$WRITING"
wait_draft "$WRITING"
expect_eq "the draft's mode under a umask of 000" "$(stat -c %a "$STATE"/draft-*.txt)" 600
expect_eq "the state folder's mode" "$(stat -c %a "$STATE")" 700
expect_eq "the draft's owner" "$(stat -c %u "$STATE"/draft-*.txt)" "$USER_ID"
killed KILL
start_as_user
brought_back "$WRITING"
grep -q 'Brellin closed without saving' "$E2E_TMP/app.log" &&
    fail "the word that the writing is back went to standard error"
exit_discarding
[[ -z "$(drafts)" ]] || fail "a draft is left after Close without saving: $(drafts)"

log "SIGTERM half a second after the last key: the writing comes back"
start_as_user
open_main
click_control Txttypewindow
type_text "Half a second"
sleep 0.5
killed TERM
expect_eq "the exit status after SIGTERM" "$STATUS" 143
start_as_user
brought_back "Half a second"
exit_discarding

log "two programs at once: each keeps its own draft, and the killed one's comes back later"
start_as_user
open_main
FIRST_PID=$APP_PID
click_control Txttypewindow
type_text "from the first"
wait_draft "from the first"
start_as_user
open_main
click_control Txttypewindow
type_text "from the second"
wait_draft "from the second"
SECOND_PID=$APP_PID
second_draft=$(grep -lx "from the second" "$STATE"/draft-*.txt)
second_stamp=$(stat -c %Y.%i "$second_draft")
APP_PID=$FIRST_PID
killed KILL
APP_PID=$SECOND_PID
expect_eq "the running program's draft" "$(cat "$second_draft")" "from the second"
expect_eq "the running program's draft, untouched" "$(stat -c %Y.%i "$second_draft")" "$second_stamp"
[[ -f "$second_draft.lock" ]] || fail "the running program's draft lost its lock"
find_main
exit_discarding
[[ -e "$second_draft" ]] && fail "the second program's draft outlived Close without saving"
start_as_user
brought_back "from the first"
exit_discarding
[[ -z "$(drafts)" ]] || fail "drafts are left at the end: $(drafts)"

# board_count NAME: the count the kept board holds for hours, minutes or seconds.
board_count() {
    grep -ho "\"$1\": [0-9]*" "$STATE"/draft-*.board | grep -o '[0-9]*$'
}

log "the prompts and the stopwatch come back with the writing, and the keys go on at its end"
start_as_user
open_main
key ctrl+1 ctrl+2 ctrl+3 ctrl+t
wait_until 10000 "the stopwatch to count five seconds" seconds_at_least 5
click_control Txttypewindow
type_text "The bell rang twice."
wait_draft "The bell rang twice."
hours=$(board_count hours)
minutes=$(board_count minutes)
seconds=$(board_count seconds)
((minutes * 60 + seconds >= 5)) || fail "the board kept the count $hours:$minutes:$seconds"
killed KILL
start_as_user
answer_brought_back
# No click: the keyboard is in the typing box, at the end of the writing.
type_text " Then silence."
read_text Txttypewindow
expect_eq "the writing brought back and typed on" "$BOX" "The bell rang twice. Then silence."
read_text txtfirstwds
expect_eq "the first words brought back" "$BOX" "alpha"
read_text txtkeyword
expect_eq "the other words brought back" "$BOX" "beta  beta  beta"
read_text txtsuggest
expect_eq "the subject brought back" "$BOX" "gamma"
for field in Txthours:$hours txtmins:$minutes txtseconds:$seconds; do
    read_field "${field%%:*}"
    expect_eq "the stopwatch's ${field%%:*} brought back" "$FIELD" "${field#*:}"
done
# It stands still until the writer starts it again.
sleep 1.5
read_field txtseconds
expect_eq "the stopwatch's seconds a moment later" "$FIELD" "$seconds"
exit_discarding

log "twelve seconds of typing without a pause, then kill -9: at most the last few are lost"
start_as_user
open_main
click_control Txttypewindow
LONG=$(printf 'tick tock %.0s' $(seq 1 46))
started=$(now_ms)
xdotool type --delay 50 -- "$LONG"
typed_for=$(($(now_ms) - started))
((typed_for >= 11000)) || fail "the typing took only $typed_for ms"
killed KILL
start_as_user
answer_brought_back
focus_main
read_text Txttypewindow
[[ "$LONG" == "$BOX"* ]] || fail "the writing brought back is not what was typed: '$BOX'"
# Seven of the twelve seconds at least, by the share of the text typed by then.
((${#BOX} * typed_for >= ${#LONG} * 7000)) ||
    fail "only ${#BOX} of ${#LONG} characters came back after $typed_for ms of typing"
exit_discarding

log "the state folder turns read-only in the middle of a sentence: the keys still reach the writing"
: >"$E2E_TMP/app.log"
start_as_user
open_main
# Near the box's corner, which a box in the middle of the window leaves free.
click_control Txttypewindow 20 20
type_text "Once"
wait_draft "Once"
chmod 500 "$STATE"
type_text " upon"
wait_until 10000 "the warning about the draft" find_window brellin
WARNING=$FOUND
type_text $' a time,\nthere was'
is_active "$MAIN" || fail "the warning took the focus from the main window"
screenshot cannot-keep "$WARNING"
read_text Txttypewindow 20 20
expect_eq "the typing box beside the warning" "$BOX" $'Once upon a time,\nthere was'
expect_eq "the draft kept before the folder turned read-only" "$(drafts)" $'Once\n--'
# Closed with the mouse, as it never takes the keyboard.
geometry "$WARNING"
xdotool mousemove $((WIN_X + WIN_W - 60)) $((WIN_Y + WIN_H - 25)) click 1
wait_until 3000 "the warning to close" window_gone brellin
exit_discarding
chmod 700 "$STATE"

log "a state folder that cannot be written in from the start: one warning, and saving works"
rm -f "$STATE"/draft-*
chmod 500 "$STATE"
: >"$E2E_TMP/app.log"
start_as_user
open_main --no-focus
wait_until 10000 "the warning about the draft" find_window brellin
WARNING=$FOUND
click_control Txttypewindow 20 20
type_text "still writing"
# Long enough for a draft to be due twice over: still one warning.
sleep 5
expect_eq "warnings on standard error" "$(grep -c 'cannot keep a draft' "$E2E_TMP/app.log")" 1
grep -qF "$STATE" "$E2E_TMP/app.log" || fail "the warning does not name the folder"
expect_eq "the state folder" "$(ls -A "$STATE")" ""
click_control Imgsave
wait_window "Save As"
key ctrl+a
xdotool type --delay 8 "kept.txt"
key Return
wait_until 5000 "the saved file" test -f "$WORK/kept.txt"
printf 'still writing\r\n' | cmp -s - "$WORK/kept.txt" || fail "the saved bytes differ"
focus_main
exit_app
chmod 700 "$STATE"
pass

# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared helpers for the end-to-end tests. Each scenario script sources this file and calls
# e2e_init with the path of the brellin executable and the folder for screenshots; it then gets
# its own X server with openbox, a fresh working folder, and ways to click, type and read the
# program's boxes the way a person would: with the mouse, the keyboard and the clipboard.
#
# Every wait polls with a deadline; nothing sleeps to let the program catch up.

set -euo pipefail

E2E_SKIP=77
E2E_SCENARIO=$(basename "$0" .sh)
E2E_SENTINEL="e2e-clipboard-sentinel-$$"
E2E_TMP=""
XVFB_PID=""
WM_PID=""
APP_PID=""
# Helpers that a scenario starts for itself (a message bus, say), ended after the program, and
# their logs, shown after a failure.
E2E_PIDS=()
E2E_LOGS=()
# Functions that a scenario adds to say more after a failure.
E2E_REPORTS=()

# Control rectangles on the main window's board (left top width height), as laid out there.
declare -A CONTROL=(
    [Txthours]="144 496 33 33"
    [txtmins]="176 496 33 33"
    [txtseconds]="208 496 33 33"
    [Txttypewindow]="344 24 401 449"
    [txtsuggest]="24 240 249 65"
    [txtkeyword]="24 136 249 49"
    [txtfirstwds]="24 16 249 57"
    [Imgzero]="216 440 45 44"
    [Imgsave]="632 504 143 35"
    [Imgcopy]="472 504 159 35"
    [Imgerase]="320 504 149 37"
    [Imgexit]="16 488 105 53"
    [Imgwatch]="136 440 77 44"
    [Imgwatchoff]="136 440 77 44"
    [Imggopink]="160 88 37 35"
    [Imggolilac]="160 200 37 33"
    [Imggoblue]="160 320 37 35"
)

# The main window's client area below the menu bar when it is not maximised.
DESIGN_CLIENT_HEIGHT=573

log() { printf '[%s] %s\n' "$E2E_SCENARIO" "$*"; }

skip() {
    log "SKIPPED: $*"
    exit "$E2E_SKIP"
}

fail() {
    log "FAIL: $*" >&2
    report_app >&2
    if [[ -n "${DISPLAY:-}" ]] && command -v import >/dev/null; then
        screenshot failure || true
    fi
    exit 1
}

# After a failure: whether the program still runs, for a crash otherwise shows only as a later
# time-out, what it wrote to its standard error, and the helpers' logs.
report_app() {
    if [[ -n "$APP_PID" ]]; then
        if ! app_ended; then
            log "the program is still running"
        elif [[ "$BASHPID" == "$$" ]]; then
            local status=0
            wait "$APP_PID" 2>/dev/null || status=$?
            APP_PID=""
            if ((status > 128)); then
                log "the program has ended, killed by signal $(kill -l $((status - 128)))"
            else
                log "the program has ended with status $status"
            fi
        else
            log "the program has ended"
        fi
    fi
    if [[ -n "$E2E_TMP" && -f "$E2E_TMP/app.log" ]]; then
        if [[ -s "$E2E_TMP/app.log" ]]; then
            log "its standard error:"
            sed 's/^/    /' "$E2E_TMP/app.log"
        else
            log "its standard error is empty"
        fi
    fi
    local file report
    for file in "${E2E_LOGS[@]}"; do
        [[ -s "$file" ]] || continue
        log "$(basename "$file"):"
        sed 's/^/    /' "$file"
    done
    for report in "${E2E_REPORTS[@]}"; do
        "$report"
    done
}

now_ms() { date +%s%3N; }

# wait_until MILLISECONDS DESCRIPTION COMMAND...: polls COMMAND every 50 ms until it succeeds.
wait_until() {
    local limit=$1 what=$2
    shift 2
    local deadline=$(($(now_ms) + limit))
    until "$@"; do
        # The program may have ended just after the check above, when that is what was awaited.
        still_running || "$@" || fail "the program ended while waiting for: $what"
        (($(now_ms) < deadline)) || fail "timed out after ${limit} ms waiting for: $what"
        sleep 0.05
    done
}

# still_running: whether the program still runs, where one was started. A program that has died
# fails a wait at once, rather than after the wait has timed out.
still_running() {
    [[ -z "$APP_PID" ]] || ! app_ended
}

# stop_helper PID: ends a helper the scenario started. One that has not ended a few seconds after
# it was asked to is killed: Orca, idle in its event loop, may never run its signal handler.
stop_helper() {
    kill "$1" 2>/dev/null || return 0
    local deadline=$(($(now_ms) + 3000))
    while ! process_ended "$1"; do
        if (($(now_ms) > deadline)); then
            kill -KILL "$1" 2>/dev/null
            break
        fi
        sleep 0.05
    done
    wait "$1" 2>/dev/null
}

cleanup() {
    local status=$?
    set +e
    [[ -n "$APP_PID" ]] && kill "$APP_PID" 2>/dev/null && wait "$APP_PID" 2>/dev/null
    local i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        stop_helper "${E2E_PIDS[i]}"
    done
    [[ -n "$WM_PID" ]] && kill "$WM_PID" 2>/dev/null && wait "$WM_PID" 2>/dev/null
    # The clipboard helpers that xclip leaves behind end with the server.
    [[ -n "$XVFB_PID" ]] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
    [[ -n "$E2E_TMP" ]] && rm -rf "$E2E_TMP"
    exit "$status"
}

# e2e_init BRELLIN SHOTDIR: checks the tools, starts the X server and the window manager.
e2e_init() {
    E2E_BRELLIN=${1:?path of the brellin executable}
    E2E_SHOTS=${2:?folder for screenshots}
    local tool
    for tool in Xvfb xdotool; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    for tool in openbox xclip xprop xwininfo; do
        command -v "$tool" >/dev/null || skip "$tool is not installed"
    done
    [[ -x "$E2E_BRELLIN" ]] || fail "no executable at $E2E_BRELLIN"
    mkdir -p "$E2E_SHOTS"
    # A picture of an earlier failure would only mislead.
    rm -f "$E2E_SHOTS/$E2E_SCENARIO-failure.png"

    E2E_TMP=$(mktemp -d /tmp/brellin-e2e.XXXXXX)
    trap cleanup EXIT
    trap 'exit 1' INT TERM
    WORK="$E2E_TMP/work"
    mkdir -p "$WORK" "$E2E_TMP/home" "$E2E_TMP/runtime" "$E2E_TMP/data"
    chmod 700 "$E2E_TMP/runtime"
    # The desktop's own programs (the window manager, a message bus) still see the system's data.
    E2E_SYSTEM_DATA_DIRS=${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
    # Nothing that the toolkit or the window manager writes ends up outside the temporary folder,
    # and the program finds no word list installed on the machine: after the working folder it
    # looks in the user's data folder and then in the system's, both empty here.
    export HOME="$E2E_TMP/home" XDG_CONFIG_HOME="$E2E_TMP/home/.config"
    export XDG_CACHE_HOME="$E2E_TMP/home/.cache" XDG_DATA_HOME="$E2E_TMP/home/.local/share"
    export XDG_DATA_DIRS="$E2E_TMP/data" XDG_STATE_HOME="$E2E_TMP/home/.local/state"
    # Last of all the program looks beside its own bin folder, where an install keeps its lists;
    # a build folder has none there.
    E2E_OWN_LISTS=$(realpath -m "$(dirname "$(realpath "$E2E_BRELLIN")")/../share/brellin")
    export XDG_RUNTIME_DIR="$E2E_TMP/runtime" QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME SESSION_MANAGER || true

    # The server picks a free display itself and writes its number to the pipe, so tests that
    # run side by side never share one.
    local fifo="$E2E_TMP/displayfd"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$fifo" \
        >"$E2E_TMP/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local number=""
    read -r -t 10 number <"$fifo" || true
    [[ "$number" =~ ^[0-9]+$ ]] || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    export DISPLAY=":$number"
    log "display $DISPLAY, folder $WORK"

    XDG_DATA_DIRS=$E2E_SYSTEM_DATA_DIRS openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    WM_PID=$!
    wait_until 10000 "the window manager" wm_running
}

wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# write_list NAME ENTRY...: a word list of one entry per line, each ended by CR LF.
write_list() {
    local name=$1
    shift
    : >"$WORK/$name"
    local entry
    for entry in "$@"; do
        printf '%s\r\n' "$entry" >>"$WORK/$name"
    done
}

# start_app [ARGUMENT...]: starts the program in the working folder and waits for its splash.
start_app() {
    (cd "$WORK" && exec "$E2E_BRELLIN" "$@") >"$E2E_TMP/app.log" 2>&1 &
    APP_PID=$!
    wait_until 10000 "the splash window" find_splash
}

app_windows() {
    xdotool search --onlyvisible --pid "$APP_PID" 2>/dev/null || true
}

# geometry ID: sets WIN_X, WIN_Y, WIN_W, WIN_H to the client area on the screen.
geometry() {
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || return 1
    WIN_X=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    WIN_Y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    WIN_W=$(sed -n 's/^ *Width: *//p' <<<"$info")
    WIN_H=$(sed -n 's/^ *Height: *//p' <<<"$info")
}

# The splash: the program's visible window with the splash's place and size. Sets SPLASH.
find_splash() {
    local id
    SPLASH=""
    for id in $(app_windows); do
        geometry "$id" || continue
        if [[ "$WIN_X,$WIN_Y,$WIN_W,$WIN_H" == "40,77,367,357" ]]; then
            SPLASH=$id
            return 0
        fi
    done
    return 1
}

splash_gone() { ! find_splash; }

# find_window TITLE: sets FOUND to the program's visible window with that exact title.
find_window() {
    local id name
    FOUND=""
    for id in $(app_windows); do
        name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
        if [[ "$name" == "$1" ]]; then
            FOUND=$id
            return 0
        fi
    done
    return 1
}

window_gone() { ! find_window "$1"; }

active_window() {
    xprop -root _NET_ACTIVE_WINDOW 2>/dev/null | sed -n 's/.*# *//p'
}

# is_active ID: the window manager has given that window the focus.
is_active() {
    local active
    active=$(active_window)
    [[ -n "$active" ]] && ((active == $1))
}

# wait_window TITLE: waits for the window and for the focus to reach it. Sets FOUND.
wait_window() {
    wait_until 10000 "a window titled \"$1\"" find_window "$1"
    wait_until 5000 "the focus on \"$1\"" is_active "$FOUND"
}

# Finds the main window and the board's place on the screen: the client area's corner plus the
# menu bar. The window asks for the design client area with the menu bar above it and the status
# line, as tall as the menu bar, below it.
find_main() {
    wait_until 10000 'the main window "Brellin"' find_window Brellin
    MAIN=$FOUND
    geometry "$MAIN" || fail "cannot read the main window's geometry"
    local hints requested
    hints=$(xprop -id "$MAIN" WM_NORMAL_HINTS)
    requested=$(sed -n 's/.*specified size: *[0-9]* by \([0-9]*\).*/\1/p' <<<"$hints" | head -n1)
    [[ -n "$requested" ]] || fail "the main window gives no size hint: $hints"
    MENU_HEIGHT=$(((requested - DESIGN_CLIENT_HEIGHT) / 2))
    ((MENU_HEIGHT > 5 && MENU_HEIGHT < 80)) || fail "implausible menu bar height $MENU_HEIGHT"
    BOARD_X=$WIN_X
    BOARD_Y=$((WIN_Y + MENU_HEIGHT))
}

# open_main [--no-focus]: dismisses the splash with a click on its picture, waits for the main
# window and, unless told not to (a warning may take it first), for the focus to reach it.
open_main() {
    xdotool mousemove $((40 + 150)) $((77 + 150)) click 1
    wait_until 5000 "the splash to go" splash_gone
    find_main
    [[ "${1:-}" == --no-focus ]] || wait_until 5000 "the focus on the main window" is_active "$MAIN"
}

# start_plain: one-entry word lists, the program started and the splash dismissed; for the
# scenarios that need the main window and nothing particular from the lists.
start_plain() {
    write_list firstwords.txt "alpha"
    write_list otherwords.txt "beta"
    write_list suggestions.txt "gamma"
    start_app
    open_main
}

# focus_main: a click on a bare part of the board brings the main window to the front, as a person
# does after a dialog; the window manager need not have handed the focus back by itself.
focus_main() {
    xdotool mousemove $((BOARD_X + 850)) $((BOARD_Y + 620)) click 1
    wait_until 5000 "the focus on the main window" is_active "$MAIN"
}

# control_point NAME [DX DY]: sets PX, PY to the middle of a control, or to DX, DY inside it.
control_point() {
    local rect
    read -r -a rect <<<"${CONTROL[$1]:?unknown control $1}"
    PX=$((BOARD_X + rect[0] + ${2:-$((rect[2] / 2))}))
    PY=$((BOARD_Y + rect[1] + ${3:-$((rect[3] / 2))}))
}

# click_control NAME [DX DY]: clicks a control.
click_control() {
    control_point "$@"
    xdotool mousemove "$PX" "$PY" click 1
}

# type_text TEXT: types TEXT; each line break in it is a press of Return, as a person types it.
type_text() {
    local line first=1
    while IFS= read -r line || [[ -n "$line" ]]; do
        ((first)) || xdotool key Return
        first=0
        [[ -z "$line" ]] || xdotool type --delay 8 -- "$line"
    done <<<"$1"
}

key() { xdotool key --clearmodifiers "$@"; }

# clipboard: prints the clipboard's text exactly, trailing line breaks included. An owner that
# never answers gives nothing after a few seconds rather than holding up the scenario.
clipboard() { timeout 3 xclip -o -selection clipboard 2>/dev/null || true; }

clipboard_is() {
    local text
    text=$(clipboard; printf x)
    [[ "${text%x}" == "$1" ]]
}

clipboard_is_not() { ! clipboard_is "$1"; }

# Puts a marker on the clipboard, so that a copy that has happened can be told from one that has
# not. xclip stays in the background serving it until someone else takes the clipboard.
mark_clipboard() {
    printf '%s' "$E2E_SENTINEL" | xclip -i -selection clipboard >/dev/null 2>&1
    wait_until 3000 "the clipboard marker" clipboard_is "$E2E_SENTINEL"
}

# copy_with XDOTOOL-COMMANDS...: marks the clipboard, runs one chain of xdotool commands that
# ends in a copy, and waits until the clipboard changes. Sets CLIP to its new text; returns 1 if
# nothing arrived in time.
copy_with() {
    mark_clipboard
    xdotool "$@"
    # Generous, as a loaded machine can be slow to answer; a copy that failed costs this once.
    local deadline=$(($(now_ms) + 3000))
    until clipboard_is_not "$E2E_SENTINEL"; do
        still_running || fail "the program ended while waiting for a copy to reach the clipboard"
        (($(now_ms) < deadline)) || return 1
        sleep 0.05
    done
    CLIP=$(clipboard; printf x)
    CLIP=${CLIP%x}
}

# read_box NAME [DX DY]: the whole text of a text box, read by selecting it all and copying it,
# after a click in its middle or at DX, DY inside it. A marker character typed at the end first
# makes an empty box readable too; it is taken out again, but the typing box then holds unsaved
# writing: read_text leaves a box as it was.
read_box() {
    control_point "$@"
    for _ in 1 2 3; do
        if copy_with mousemove "$PX" "$PY" click 1 key --clearmodifiers ctrl+End \
            key numbersign ctrl+a ctrl+c; then
            key ctrl+End BackSpace
            [[ "$CLIP" == *'#' ]] || fail "the marker did not reach $1: '$CLIP'"
            BOX=${CLIP%'#'}
            return 0
        fi
    done
    fail "could not copy the text of $1"
}

# read_text NAME [DX DY]: the whole text of a box that holds some, read by selecting it all and
# copying it after a click in its middle or at DX, DY inside it. No key changes the box, so that it
# stays unsaved, or not, as it was; an empty box has nothing to copy, and fails.
read_text() {
    control_point "$@"
    for _ in 1 2 3; do
        if copy_with mousemove "$PX" "$PY" click 1 key --clearmodifiers ctrl+a ctrl+c; then
            BOX=$CLIP
            return 0
        fi
    done
    fail "could not copy the text of $1, or it is empty"
}

# read_field NAME: the text of one of the stopwatch's boxes. The tick rewrites these every second,
# which may drop a selection, so the copy is simply tried again.
read_field() {
    local deadline=$(($(now_ms) + 10000))
    control_point "$1"
    while (($(now_ms) < deadline)); do
        if copy_with mousemove "$PX" "$PY" click 1 key --clearmodifiers ctrl+a ctrl+c; then
            FIELD=$CLIP
            return 0
        fi
    done
    fail "could not copy the text of $1"
}

# screenshot NAME [WINDOW]: a picture for people to look at; skipped where import is missing.
screenshot() {
    command -v import >/dev/null || return 0
    import -window "${2:-root}" "$E2E_SHOTS/$E2E_SCENARIO-$1.png" 2>/dev/null ||
        log "could not take screenshot $1"
}

# process_ended PID: the process is gone or waits only to be reaped.
process_ended() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    stat=${stat##*) }
    [[ "$stat" == Z* ]]
}

# The program has ended.
app_ended() { process_ended "$APP_PID"; }

# expect_ended WHAT [STATUS]: the program ends after WHAT, with the status (0 by default).
expect_ended() {
    wait_until 10000 "the program to end after $1" app_ended
    local status=0
    wait "$APP_PID" || status=$?
    APP_PID=""
    ((status == ${2:-0})) || fail "after $1 the program ended with status $status"
}

# Clicks EXIT and checks that the program ends at once with status 0: nothing is asked when the
# typing box holds nothing unsaved.
exit_app() {
    click_control Imgexit
    expect_ended EXIT
}

# After the typing box was written in: EXIT asks first, and "Close without saving" (Alt+W) ends
# the program at once with status 0.
exit_discarding() {
    click_control Imgexit
    wait_window brellin
    key alt+w
    expect_ended '"Close without saving"'
}

expect_eq() {
    [[ "$2" == "$3" ]] || fail "$1: expected '$3', got '$2'"
}

pass() { log "passed"; }

# run_as_nobody BRELLIN SHOTS [FILE...]: started as root, which may read and write anywhere, the
# whole scenario (X server and buses included) runs again as the user nobody with a bare
# environment and a screenshot folder of its own; skipped where nobody cannot reach the program,
# the scenario or a FILE it reads. As any other user it returns at once.
run_as_nobody() {
    [[ "$(id -u)" == 0 ]] || return 0
    command -v setpriv >/dev/null || skip "setpriv is not installed"
    local as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --inh-caps=-all --)
    local program=$1 shots=$2
    shift 2
    local reach=(test -x "$program" -a -r "$0")
    local file
    for file in "$@"; do
        reach+=(-a -r "$file")
    done
    "${as_user[@]}" "${reach[@]}" ||
        skip "nobody cannot reach $program, $0 $*; build in a folder that others may enter"
    mkdir -p "$shots/as-user"
    chown nobody:nogroup "$shots/as-user"
    exec "${as_user[@]}" env -i PATH="$PATH" LANG=C.UTF-8 bash "$0" "$program" "$shots/as-user"
}

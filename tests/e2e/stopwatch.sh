#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# The stopwatch: after TIMER ON it counts one a second, after TIMER OFF it holds, going on from
# there after TIMER ON again; after ZERO TIMER the next tick shows 0 and it stays stopped.
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

start_plain

# Every tick rewrites the three boxes, running or not, so text typed into the seconds box is
# gone after the next one: that shows a tick has come without reading any clock.
next_tick() {
    control_point txtseconds
    for _ in 1 2 3 4 5; do
        # Typing and copying in one go leaves a tick little room to fall in between.
        copy_with mousemove "$PX" "$PY" click 1 key End x ctrl+a ctrl+c || continue
        if [[ "$CLIP" =~ ^[0-9]+x$ ]]; then
            wait_until 3000 "a tick to rewrite the seconds box" seconds_rewritten
            return 0
        fi
    done
    fail "could not mark the seconds box"
}

seconds_rewritten() {
    read_field txtseconds
    [[ "$FIELD" =~ ^[0-9]+$ ]]
}

# expect_watch H M S: the three boxes show these counts.
expect_watch() {
    read_field Txthours
    expect_eq "the hours box" "$FIELD" "$1"
    read_field txtmins
    expect_eq "the minutes box" "$FIELD" "$2"
    read_field txtseconds
    expect_eq "the seconds box" "$FIELD" "$3"
}

seconds_reach() {
    read_field txtseconds
    [[ "$FIELD" =~ ^[0-9]+$ ]] && ((FIELD >= $1))
}

log "stopped at start: the boxes show 0 from the first tick on"
wait_until 3000 "the first tick" seconds_rewritten
expect_watch 0 0 0
next_tick
expect_watch 0 0 0

# expect_not_ahead STARTED-MS FROM: the count in FIELD is no further on than the clock allows.
# Ticks come once a second, so it is at most one more than the whole seconds since the click,
# the first tick coming at any moment after it.
expect_not_ahead() {
    local elapsed=$(($(now_ms) - $1))
    ((FIELD <= $2 + elapsed / 1000 + 1)) ||
        fail "the seconds box shows $FIELD only $elapsed ms after the stopwatch started at $2"
}

log "TIMER ON counts real seconds"
click_control Imgwatch
started=$(now_ms)
wait_until 8000 "the seconds to reach 3" seconds_reach 3
expect_not_ahead "$started" 0

log "TIMER OFF holds the count over two ticks"
click_control Imgwatchoff
read_field txtseconds
held=$FIELD
next_tick
next_tick
expect_watch 0 0 "$held"

log "TIMER ON again goes on from the held count"
click_control Imgwatch
started=$(now_ms)
wait_until 5000 "the count to go on" seconds_reach $((held + 1))
expect_not_ahead "$started" "$held"

log "ZERO TIMER stops the stopwatch; the next tick shows 0"
click_control Imgzero
next_tick
expect_watch 0 0 0
next_tick
expect_watch 0 0 0
exit_app
pass

# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# Orca, the screen reader, listening to the program. Sourced after lib.sh and atspi_lib.sh;
# orca_init (after atspi_init) starts Orca on the private accessibility bus with a home and
# settings of its own and no speech server: what it would say goes to its debug log, one line
# "SPEECH OUTPUT: '...'" an utterance, written as it happens. Where Orca is missing the scenario
# is skipped.

ORCA=/usr/bin/orca
ORCA_LOG=""
# How far into the log the speech has been taken in: the helpers below look only at what was said
# after the last one that matched.
ORCA_SEEN=0

orca_check() {
    [[ -x "$ORCA" ]] || skip "Orca is not installed"
    "$PYTHON" -c 'import orca.orca_platform' 2>/dev/null || skip "$PYTHON cannot load Orca"
}

# orca_init: starts Orca and waits until it listens.
orca_init() {
    local dir="$E2E_TMP/orca"
    mkdir -p "$dir/prefs" "$dir/shadow" "$dir/bin"
    ORCA_LOG="$dir/debug.log"
    E2E_LOGS+=("$dir/orca.log")
    # Debian's Orca speaks through speech-dispatcher, which it may start and which would outlive
    # the scenario; without the module it only logs what it would say.
    printf 'raise ImportError("no speech server in the tests")\n' >"$dir/shadow/speechd.py"
    # Orca refuses to start beside any other Orca of the same user, a person's own or another
    # test's, and looks for them with pgrep; here there is none that it shares a bus with.
    printf '#!/bin/sh\nexit 1\n' >"$dir/bin/pgrep"
    chmod +x "$dir/bin/pgrep"
    # Read by Orca from its settings folder as it starts: its debug log is written a line at a
    # time, so that it can be read while Orca runs, and nothing goes to braille or sound.
    cat >"$dir/prefs/orca-customizations.py" <<'PY'
import orca.debug
import orca.settings
from gi.repository import GLib
orca.debug.debugFile.reconfigure(line_buffering=True)
orca.settings.enableBraille = False
orca.settings.enableSound = False
# Python runs a signal handler only when it runs at all; a tick keeps an idle Orca ready to end
# when the scenario asks.
GLib.timeout_add(200, lambda: True)
PY
    PATH="$dir/bin:$PATH" PYTHONPATH="$dir/shadow" XDG_DATA_DIRS=$E2E_SYSTEM_DATA_DIRS \
        "$ORCA" --user-prefs "$dir/prefs" --debug-file "$ORCA_LOG" >"$dir/orca.log" 2>&1 &
    E2E_PIDS+=($!)
    wait_until 20000 "Orca to start" grep -qs 'ORCA: Startup complete' "$ORCA_LOG"
}

# orca_speech [FROM]: what Orca said after line FROM of its log (after the last match when not
# given), one utterance a line, each preceded by its line number and a tab.
orca_speech() {
    awk -v from="${1:-$ORCA_SEEN}" 'NR > from && /SPEECH OUTPUT: \047/ {
        said = $0
        sub(/^.*SPEECH OUTPUT: \047/, "", said)
        sub(/\047 ?(\[?\{.*\}\]?)?( voice=[a-z-]*)?$/, "", said)
        print NR "\t" said
    }' "$ORCA_LOG"
}

# orca_mark: from now on, only what Orca says from here counts.
orca_mark() { ORCA_SEEN=$(wc -l <"$ORCA_LOG"); }

# spoken_line PATTERN: the line number of the first utterance since the mark that matches the
# extended regular expression PATTERN; fails when there is none.
spoken_line() {
    local number said
    while IFS=$'\t' read -r number said; do
        if [[ "$said" =~ $1 ]]; then
            SPOKEN_AT=$number
            return 0
        fi
    done < <(orca_speech)
    return 1
}

# wait_spoken PATTERN [MILLISECONDS]: waits until Orca says something that matches PATTERN (an
# extended regular expression), then moves the mark past it.
wait_spoken() {
    wait_until "${2:-5000}" "Orca to say something that matches /$1/" spoken_line "$1"
    ORCA_SEEN=$SPOKEN_AT
}

# expect_silence SECONDS WHAT: Orca says nothing for SECONDS from now on; the wait is what is
# tested here.
expect_silence() {
    orca_mark
    sleep "$1"
    local said
    said=$(orca_speech | cut -f2-)
    [[ -z "$said" ]] || fail "Orca spoke during $2: $said"
}

# expect_heard_once_each PATTERN...: from the mark on, Orca says something that matches each
# PATTERN, once each and in the order given, and then nothing that matches any of them again for
# two seconds, the wait being what is tested.
expect_heard_once_each() {
    local from=$ORCA_SEEN last=${!#}
    wait_until 5000 "Orca to say something that matches /$last/" spoken_line "$last"
    sleep 2
    local heard=() number said pattern
    while IFS=$'\t' read -r number said; do
        for pattern in "$@"; do
            [[ "$said" =~ $pattern ]] && heard+=("$pattern")
        done
    done < <(orca_speech "$from")
    expect_eq "what Orca heard of each, in order" "$(printf '/%s/ ' "${heard[@]}")" \
        "$(printf '/%s/ ' "$@")"
    orca_mark
}

# seconds_at_least N: the stopwatch's Seconds box holds N or more, read over AT-SPI.
seconds_at_least() {
    local seconds
    seconds=$(timeout 20 "$PYTHON" "$CLIENT" "$APP_PID" textof Seconds) || return 1
    [[ "$seconds" =~ ^[0-9]+$ ]] && ((seconds >= $1))
}

# orca_caught_up: Orca writes nothing more to its log for half a second, as when it has worked
# through the events that a window coming up sends it; quiet is only seen by waiting for it.
orca_caught_up() {
    local before
    before=$(wc -l <"$ORCA_LOG")
    sleep 0.5
    (($(wc -l <"$ORCA_LOG") == before))
}

# orca_keys KEY...: waits for Orca to be done with what came before (a key that Orca answers
# late it may miss), marks the log, then presses the keys (xdotool names) in the focused window.
orca_keys() {
    wait_until 10000 "Orca to be done with what came before" orca_caught_up
    orca_mark
    key "$@"
}

# After a failure: everything Orca said, in order.
report_orca() {
    [[ -n "$ORCA_LOG" && -f "$ORCA_LOG" ]] || return 0
    log "what Orca said (log line, utterance):"
    orca_speech 0 | sed 's/^/    /'
}
E2E_REPORTS+=(report_orca)

# orca_focus: prints where Orca believes the focus is, as "role | name".
orca_focus() {
    grep -o 'locusOfFocus: \[[^]]*\]' "$ORCA_LOG" | tail -n 1 | sed 's/^locusOfFocus: \[\(.*\)\]$/\1/'
}

# expect_orca_focus_quietly "ROLE | NAME": whether Orca believes the focus is there.
expect_orca_focus_quietly() { [[ "$(orca_focus)" == "$1" ]]; }

# expect_orca_focus "ROLE | NAME": Orca believes the focus is there.
expect_orca_focus() {
    expect_eq "where Orca believes the focus is" "$(orca_focus)" "$1"
}

#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up against the toolkit's floor: in a private Xvfb, the time from launch to the first
# window being mapped (the splash, for Brellin) and the peak resident memory a moment later, for
# the real brellin and for a bare Qt Widgets program (one QMainWindow with a QLabel). Prints the
# medians and the ratios Brellin / minimal.
#
#   bench/startup.sh [BUILD_DIR]        (make bench-startup)
#
# BENCH_RUNS (default 21) runs of each, taken in turns so that a change in the machine's load
# touches both alike; BENCH_SETTLE_MS (default 1000) is how long each program runs on after its
# map before its memory is read, so that Brellin's reading of its word lists is included.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
runs=${BENCH_RUNS:-21}
settle=${BENCH_SETTLE_MS:-1000}
brellin=$build/brellin
helpers=$build/bench-minimal

if [ ! -x "$brellin" ]; then
    echo "startup.sh: $brellin is missing; build first (make build)" >&2
    exit 1
fi
if [ "$runs" -lt 10 ]; then
    echo "startup.sh: BENCH_RUNS must be at least 10 for the medians to mean something" >&2
    exit 1
fi
for tool in Xvfb cmake awk; do
    command -v "$tool" >/dev/null || { echo "startup.sh: $tool is missing (make test-deps)" >&2; exit 1; }
done

# The floor and the map listener are built apart from the program, each time, so they are
# never stale.
cmake -S "$repo/bench/minimal" -B "$helpers" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$helpers" >/dev/null

work=$(mktemp -d)
xvfb=
cleanup()
{
    if [ -n "$xvfb" ]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Full word lists: 5001 lines of about 80 characters each, CR LF line ends. With BENCH_KIND=1
# the settings keep a kind chosen at an earlier run, whose two lists are as large and are read
# in the place of the shared ones.
mkdir -p "$work/lists" "$work/config/brellin"
export XDG_CONFIG_HOME="$work/config"
names="firstwords otherwords suggestions"
if [ -n "${BENCH_KIND:-}" ]; then
    mkdir -p "$work/lists/kinds/chosen"
    names="$names kinds/chosen/firstwords kinds/chosen/suggestions"
    printf '[General]\nkind=chosen\n' >"$work/config/brellin/brellin.conf"
fi
for name in $names; do
    awk -v seed="${#name}" 'BEGIN {
        split("the quiet harbour lantern morning letter garden silver clock winter stone river window orchard a promise", w, " ")
        srand(seed)
        for (i = 0; i < 5001; i++) {
            line = ""
            while (length(line) < 80)
                line = line (line == "" ? "" : " ") w[int(rand() * 16) + 1]
            printf "%s\r\n", line
        }
    }' >"$work/lists/$name.txt"
done

# A private X server with no window manager, so that a program's windows are the root's own
# children and their maps come straight from the program. -displayfd names a free display once
# the server is ready; reading it through a FIFO waits for exactly that.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
if ! read -r display <"$work/display"; then
    echo "startup.sh: Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No desktop session and none of Qt's overrides: both programs start the same way on every
# machine, at a scale of 1, so that the splash is 367 x 357.
unset DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER WAYLAND_DISPLAY QT_QPA_PLATFORMTHEME \
    QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR \
    QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI

# One launch: appends "map_ms=... cpu_ms=... hwm_kb=... rss_kb=... window=WxH" to $2.
measure()
{
    local program=$1 out=$2 line
    for attempt in 1 2; do
        if line=$(cd "$work/lists" && "$helpers/mapwait" -s "$settle" "$program" 2>>"$work/errors"); then
            echo "$line" >>"$out"
            return 0
        fi
    done
    echo "startup.sh: $program failed twice:" >&2
    cat "$work/errors" >&2
    return 1
}

# A first run of each, not counted, brings the libraries and fonts into the page cache.
measure "$helpers/minimal-window" "$work/warmup"
measure "$brellin" "$work/warmup"
for ((i = 0; i < runs; i++)); do
    measure "$helpers/minimal-window" "$work/minimal"
    measure "$brellin" "$work/brellin"
done

# The first window Brellin maps must be the splash (367 x 357), not the main window.
if grep -qv 'window=367x357' "$work/brellin"; then
    echo "startup.sh: Brellin's first window was not the splash:" >&2
    grep -v 'window=367x357' "$work/brellin" >&2
    exit 1
fi

median()
{
    local key=$1 file=$2
    sed -n "s/.*$key=\([0-9.]*\).*/\1/p" "$file" | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

read -r load1 _ </proc/loadavg
echo "Start-up in Xvfb, median of $runs runs each (load average $load1 on $(nproc) cores)"
printf '%-32s %10s %10s %7s %7s\n' "" "Brellin" "minimal" "ratio" "goal"
row()
{
    local label=$1 key=$2 scale=$3 unit=$4 goal=$5 b m
    b=$(median "$key" "$work/brellin")
    m=$(median "$key" "$work/minimal")
    awk -v l="$label" -v b="$b" -v m="$m" -v s="$scale" -v u="$unit" -v g="$goal" 'BEGIN {
        printf "%-32s %7.1f %-2s %7.1f %-2s %7.2f %7s\n", l, b / s, u, m / s, u, b / m, g
    }'
}
row "first window mapped" map_ms 1 ms "<= 1.20"
row "  CPU time used by then" cpu_ms 1 ms ""
row "peak resident memory" hwm_kb 1024 MB "<= 1.30"

#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Brellin project
# SPDX-License-Identifier: GPL-3.0-or-later
# sh tests/bare/check.sh   (as root; twenty minutes or more on two cores, so not part of ctest)
# The README's two commands on a bare Debian 12: a fresh minbase bookworm chroot, from the Debian
# archive that apt on this machine uses, holding nothing of Brellin but its tracked files (no .git,
# no build folders, no git, no make). Inside it runs the test command, then the run command under
# xvfb-run until the splash is on screen, and prints how long each step took. BARE_KEEP=1 leaves
# the chroot in place afterwards; the logs are always kept.
set -eu
[ "$(id -u)" = 0 ] || { echo "check.sh: debootstrap and chroot need root" >&2; exit 1; }
here=$(cd "$(dirname "$0")/../.." && pwd)
export DEBIAN_FRONTEND=noninteractive

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }
say() { echo "check.sh: $*"; }
fail() { echo "check.sh: $*" >&2; exit 1; }

root=""
child=""
logs=$(mktemp -d "${TMPDIR:-/var/tmp}/brellin-bare-logs.XXXXXX")

# Whatever ends the run, nothing is left behind: no process inside the chroot, nothing mounted in
# it, and (unless kept) no chroot. The chroot is deleted only once nothing is mounted in it, since
# a bound /dev would otherwise be emptied with it.
cleanup() {
    status=$?
    trap - EXIT HUP INT TERM
    set +e
    # The running step's whole process group: debootstrap, for one, retries what a lone kill
    # interrupts.
    if [ -n "$child" ]; then
        kill -s TERM -- "-$child" 2>/dev/null && sleep 2
        kill -s KILL -- "-$child" 2>/dev/null
        wait "$child" 2>/dev/null
    fi
    if [ -n "$root" ]; then
        # Then whatever still runs inside, a daemon that left the group included.
        for signal in TERM KILL; do
            found=""
            for p in /proc/[0-9]*; do
                [ "$(readlink "$p/root" 2>/dev/null)" = "$root" ] || continue
                kill -s $signal "${p#/proc/}" 2>/dev/null && found=yes
            done
            [ -z "$found" ] || [ $signal = KILL ] || sleep 2
        done
        awk -v r="$root/" 'index($5, r) == 1 { print $5 }' /proc/self/mountinfo | sort -r |
            while read -r m; do umount "$m" || umount -l "$m"; done
        if grep -qF " $root/" /proc/self/mountinfo; then
            say "still mounted under $root; left in place" >&2
        elif [ "${BARE_KEEP:-0}" = 1 ]; then
            say "the chroot is kept in $root"
        else
            rm -rf --one-file-system "$root"
        fi
    fi
    say "logs in $logs"
    exit $status
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Long steps run in the background, each in a process group of its own, so that a signal is
# handled at once, not when the step ends, and the step can be ended whole.
run_bg() {
    setsid -w "$@" &
    child=$!
    wait $child
}

apt-get update -qq
command -v debootstrap >/dev/null 2>&1 ||
    apt-get install -y -qq --no-install-recommends debootstrap

# The Debian bookworm sources as apt here has them (mirror, updates, security), from apt's own
# parsed view, so that the chroot reaches the same archive and nothing else.
sources=$(apt-get indextargets 'Created-By: Packages' \
              --format '$(ORIGIN) $(CODENAME) $(REPO_URI) $(RELEASE) $(COMPONENT)' |
          awk '$1 ~ /^Debian/ && $2 ~ /^bookworm(-|$)/ { print $3, $4, $5 }' | sort -u)
mirror=$(echo "$sources" | awk '$2 == "bookworm" { print $1; exit }')
[ -n "$mirror" ] || fail "apt here has no Debian bookworm source"
# A proxy or a relaxed date check that apt here needs is needed there too.
aptconf=$(apt-config dump | grep -E '^Acquire::([a-z]+::Proxy|Check-Valid-Until|Check-Date) ' ||
          true)
for scheme in http https; do
    proxy=$(apt-config dump |
            awk -v k="Acquire::$scheme::Proxy" '$1 == k { gsub(/[";]/, "", $2); print $2 }')
    [ -z "$proxy" ] || export "${scheme}_proxy=$proxy"
done

root=$(mktemp -d "${TMPDIR:-/var/tmp}/brellin-bare.XXXXXX")
chmod 755 "$root"   # it becomes /, which the tests' unprivileged user must be able to enter

say "debootstrap --variant=minbase bookworm from $mirror"
start=$(now)
run_bg debootstrap --variant=minbase bookworm "$root" "$mirror" >"$logs/debootstrap.log" 2>&1 ||
    { tail -20 "$logs/debootstrap.log" >&2; fail "debootstrap failed"; }
child=""
t_debootstrap=$(since "$start")
say "debootstrap took $t_debootstrap s"

echo "$sources" | awk '{ line[$1 " " $2] = line[$1 " " $2] " " $3 }
                       END { for (k in line) print "deb " k line[k] }' |
    sort >"$root/etc/apt/sources.list"
[ -z "$aptconf" ] || echo "$aptconf" >"$root/etc/apt/apt.conf.d/50host"
rm -f "$root/etc/resolv.conf"
cat /etc/resolv.conf >"$root/etc/resolv.conf"
# Nothing installed in a chroot starts a service.
printf '#!/bin/sh\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

# Private mounts, so that nothing mounted here reaches the machine's own /dev.
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --make-private "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
mount --make-private "$root/dev/pts"
mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"

src=/srv/brellin
mkdir -p "$root$src"
sh "$here/tests/licensing/copysources.sh" --tracked "$here" "$root$src"

# A root login's environment, nothing from this shell.
login_env="HOME=/root TERM=${TERM:-dumb}"
login_env="$login_env PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin"
inside() {
    chroot "$root" /usr/bin/env -i $login_env "$@"
}

say "sh ./bootstrap.sh test"
start=$(now)
test_status=0
run_bg chroot "$root" /usr/bin/env -i $login_env sh -c "cd $src && sh ./bootstrap.sh test" \
    >"$logs/test.log" 2>&1 || test_status=$?
child=""
t_test=$(since "$start")
summary=$(grep -E 'tests passed, [0-9]+ tests failed out of' "$logs/test.log" ||
          echo "no ctest summary")
skipped=$(grep -cE '\(Skipped\)$' "$logs/test.log" || true)
say "the test command took $t_test s and ended with $test_status: $summary, $skipped skipped"
[ $test_status = 0 ] || tail -40 "$logs/test.log" >&2

# A display number free both here and in the chroot: X servers' abstract sockets are shared.
display=90
while grep -q "@/tmp/.X11-unix/X$display\$" /proc/net/unix || [ -e "/tmp/.X$display-lock" ] ||
    [ -e "$root/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done
x="DISPLAY=:$display XAUTHORITY=/tmp/bare.xauth"

say "xvfb-run sh ./bootstrap.sh run"
start=$(now)
setsid -w chroot "$root" /usr/bin/env -i $login_env sh -c "cd $src &&
    exec xvfb-run -n $display -f /tmp/bare.xauth -s '-screen 0 1280x1024x24' \
        sh ./bootstrap.sh run" \
    >"$logs/run.log" 2>&1 &
child=$!
splash=""
while [ -z "$splash" ]; do
    kill -0 $child 2>/dev/null || { cat "$logs/run.log" >&2; fail "the run command ended first"; }
    [ "$(since "$start" | cut -d. -f1)" -lt 300 ] || fail "no splash after 300 s"
    windows=$(inside env $x xwininfo -root -tree 2>/dev/null | awk '/ 367x357\+/ { print $1 }')
    for id in $windows; do
        inside env $x xwininfo -id "$id" | grep -q 'Map State: IsViewable' && splash=$id
    done
    [ -n "$splash" ] || sleep 0.1
done
t_splash=$(since "$start")
pid=$(inside env $x xdotool getwindowpid "$splash")
[ "$(cat "/proc/$pid/comm")" = brellin ] || fail "the splash belongs to $pid, not to brellin"
say "the 367 x 357 splash was on screen $t_splash s after the run command; ending process $pid"
kill "$pid"
wait $child || true
child=""
# make reports the program it started as killed; anything else is a fault.
grep -q '\[Makefile:[0-9]*: run\] Error 143' "$logs/run.log" ||
    { cat "$logs/run.log" >&2; fail "the run command did not end with the program"; }

echo
echo "debootstrap:           $t_debootstrap s"
echo "test command:          $t_test s ($summary; $skipped skipped)"
echo "run command to splash: $t_splash s"
exit $test_status

#!/usr/bin/env bash
# A program that rests (program::rest) in a real window on a private X server: left alone it
# sleeps (its main thread wakes a handful of times in two seconds, where the same program awake
# wakes for every one of its 60 frames a second), the first click and key after the rest show in
# the window at once, every key of a line typed after it arrives, and Escape ends it.
# Arguments: build directory, source directory.
set -u
build=${1:?build directory}
src=${2:?source directory}
source "$src/tests/e2e/lib/xvfb.bash"

program=$build/tests/vellix-typing
[[ -x $program ]] || { echo "FAIL: no typing program at $program"; exit 1; }
out=$build/e2e/idle
mkdir -p "$out"

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# Times the main thread went to sleep of its own accord over two seconds.
wakeups() {
    local a b
    a=$(awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/task/$1/status")
    sleep 2
    b=$(awk '/^voluntary_ctxt_switches/ { print $2 }' "/proc/$1/task/$1/status")
    echo $((b - a))
}
shot() { xvfb_screenshot "$out/$1.png" "$win" || fail "no screenshot $1"; }
# Pixels that differ between two screenshots.
differ() { compare -metric AE "$out/$1.png" "$out/$2.png" null: 2>&1 | cut -d' ' -f1; }

xvfb_start

# The same program awake, for comparison: the count must tell the two apart.
if xvfb_launch 'vellix typing' "$out/awake" "$program"; then
    sleep 1
    awake=$(wakeups "$pid")
    ((awake >= 40)) || fail "awake, the program woke only $awake times in 2 s"
    xvfb_key "$win" Escape
    xvfb_waitexit "$pid" 20 >/dev/null
else
    failed=1
fi

xvfb_launch 'vellix typing' "$out/rest" "$program" rest || exit 1
xdotool windowfocus --sync "$win"
sleep 1
resting=$(wakeups "$pid")
((resting < 15)) || fail "resting, the program woke $resting times in 2 s"
echo "main thread wake-ups in 2 s: ${awake:-?} awake, $resting resting"

# The first click and the first key after the rest: each shows within a fifth of a second (the
# program has nothing else to wake it, so a lost wake-up would never show).
shot before
xdotool mousemove --window "$win" 100 50 mousedown 1
sleep 0.1
xdotool mouseup 1
sleep 0.2
xdotool key x
sleep 0.2
shot first
[[ $(differ before first) -gt 0 ]] || fail "the first key after the rest did not show"

line='resting, then woken by every key: 0123456789'
xdotool type --delay 40 "$line"
sleep 0.3
xvfb_key "$win" Escape || fail "could not send Escape"
xvfb_waitexit "$pid" 20
rc=$?
[[ $rc == 0 ]] || { fail "exit status $rc"; cat "$out/rest.err"; }
typed=$(grep '^typed: ' "$out/rest.out")
[[ $typed == "typed: \"x$line\"" ]] || fail "typed: $typed"
xvfb_stop

[[ $failed == 0 ]] && echo "idle: all checks passed"
exit "$failed"

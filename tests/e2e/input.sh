#!/usr/bin/env bash
# The plain raylib program examples/input as a person uses it, on a private X server: two clicks
# and a typed word, a Backspace that takes its last letter back, then Escape. The program prints
# what it got at the end; that must be exactly the word and the two clicks. It needs no harness,
# so it runs on a real raylib too. Arguments: build directory, source directory.
set -u
build=${1:?build directory}
src=${2:?source directory}
source "$src/tests/e2e/lib/xvfb.bash"

prog=$build/vellix-example-input
[[ -x $prog ]] || { echo "FAIL: no program at $prog"; exit 1; }
out=$build/e2e/input
mkdir -p "$out"

xvfb_start
xvfb_launch input "$out/run" "$prog" || exit 1
xdotool windowfocus --sync "$win"
sleep 0.5
# A press held for a few frames, as a hand does.
for _ in 1 2; do
    xdotool mousemove --window "$win" 200 150 mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.2
done
xdotool type --delay 60 'vellixx'
sleep 0.2
xdotool keydown BackSpace
sleep 0.1
xdotool keyup BackSpace
sleep 0.3
xvfb_key "$win" Escape
xvfb_waitexit "$pid" 20
rc=$?
xvfb_stop

failed=0
[[ $rc == 0 ]] || { echo "FAIL: exit status $rc"; cat "$out/run.err"; failed=1; }
grep -a -v -E '^(TRACE|DEBUG|INFO|WARNING|ERROR|FATAL): ' "$out/run.out" >"$out/run.own"
printf 'typed: vellix\nleft clicks: 2\n' >"$out/expected"
if ! cmp -s "$out/expected" "$out/run.own"; then
    echo "FAIL: the program's report is not the input given (expected, then got):"
    cat "$out/expected" "$out/run.own"
    failed=1
fi
[[ $failed == 0 ]] && echo "input: all checks passed"
exit "$failed"

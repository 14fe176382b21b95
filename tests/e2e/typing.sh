#!/usr/bin/env bash
# Typing as a person types, into a program that ticks once a frame, in a real window on a private
# X server: a click into its single-line input, then a 60-character line at 40 ms a key, then
# Escape. The program prints what its input holds at its end: exactly the line, on every one of
# five runs, and on two more runs that tick with shouldtick (which skips ticks).
# Arguments: build directory, source directory.
set -u
build=${1:?build directory}
src=${2:?source directory}
source "$src/tests/e2e/lib/xvfb.bash"

program=$build/tests/vellix-typing
[[ -x $program ]] || { echo "FAIL: no typing program at $program"; exit 1; }
out=$build/e2e/typing
mkdir -p "$out"

line='The quick brown fox jumps over the lazy dog: 0123456789 {ok}'
failed=0
fail() { echo "FAIL: $*"; failed=1; }

xvfb_start
for run in 1 2 3 4 5 6 7; do
    mode=shouldtickfixed
    ((run > 5)) && mode=shouldtick
    if ! xvfb_launch 'vellix typing' "$out/run$run" "$program" "$mode"; then
        failed=1
        continue
    fi
    xdotool windowfocus --sync "$win"
    sleep 0.3
    # Held for a few frames, as a hand does: a press and its release in one poll are no press.
    xdotool mousemove --window "$win" 100 50 mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.2
    xdotool type --delay 40 "$line"
    sleep 0.3
    xvfb_key "$win" Escape || fail "run $run: could not send Escape"
    xvfb_waitexit "$pid" 20
    rc=$?
    [[ $rc == 0 ]] || { fail "run $run: exit status $rc"; cat "$out/run$run.err"; }
    typed=$(grep '^typed: ' "$out/run$run.out")
    [[ $typed == "typed: \"$line\"" ]] || fail "run $run ($mode): $typed"
done
xvfb_stop

[[ $failed == 0 ]] && echo "typing: all checks passed"
exit "$failed"

#!/usr/bin/env bash
# One keyboard focus in a real window on a private X server, as a person uses a form: a click
# into the single-line text input, typing, Tab past the button to the line edit, typing there,
# then Escape (the first leaves the focused line edit, the next closes the window). The program
# prints what each holds at its end: exactly what was typed into it, nothing of the other's, and
# no press of the button, ticking with shouldtickfixed and with shouldtick (which skips ticks).
# Arguments: build directory, source directory.
set -u
build=${1:?build directory}
src=${2:?source directory}
source "$src/tests/e2e/lib/xvfb.bash"

program=$build/tests/vellix-focus
[[ -x $program ]] || { echo "FAIL: no focus program at $program"; exit 1; }
out=$build/e2e/focus
mkdir -p "$out"

failed=0
fail() { echo "FAIL: $*"; failed=1; }

xvfb_start
for mode in shouldtickfixed shouldtick shouldtickfixed; do
    run=$((${run:-0} + 1))
    if ! xvfb_launch 'vellix focus' "$out/run$run" "$program" "$mode"; then
        failed=1
        continue
    fi
    xdotool windowfocus --sync "$win"
    sleep 0.3
    # Held for a few frames, as a hand does: a press and its release in one poll are no press.
    xdotool mousemove --window "$win" 100 45 mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.2
    xdotool type --delay 60 "ab cd"
    sleep 0.2
    for tab in 1 2; do
        xdotool keydown Tab
        sleep 0.1
        xdotool keyup Tab
        sleep 0.1
    done
    sleep 0.1
    xdotool type --delay 60 "ef{gh}"
    sleep 0.3
    xvfb_escape "$pid" "$win" || fail "run $run: still running after Escape"
    xvfb_waitexit "$pid" 20
    rc=$?
    [[ $rc == 0 ]] || { fail "run $run: exit status $rc"; cat "$out/run$run.err"; }
    got=$(grep -E '^(input|lineedit|clicks): ' "$out/run$run.out" | tr '\n' '|')
    want='input: "ab cd"|lineedit: "ef{gh}"|clicks: 0|'
    [[ $got == "$want" ]] || fail "run $run ($mode): $got"
done
xvfb_stop

[[ $failed == 0 ]] && echo "focus: all checks passed"
exit "$failed"

#!/usr/bin/env bash
# A textedit in a real window on a private X server, as a person uses it: Up twice keeps the
# column across the idle frames between the strokes, a triple click selects a line, the wheel
# scrolls the view without moving the caret, Escape leaves the box while the window stays open,
# and a second Escape closes it with status 0. Arguments: build directory, source directory.
set -u
build=${1:?build directory}
src=${2:?source directory}
source "$src/tests/e2e/lib/xvfb.bash"

program=$build/tests/vellix-editing
[[ -x $program ]] || { echo "FAIL: no editing program at $program"; exit 1; }
out=$build/e2e/editing
mkdir -p "$out"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# A key held for a few frames, as a hand does, then a pause.
key() {
    xdotool keydown "$1"
    sleep 0.08
    xdotool keyup "$1"
    sleep 0.15
}

xvfb_start
xvfb_launch 'vellix editing' "$out/run" "$program" || { xvfb_stop; exit 1; }
xdotool windowfocus --sync "$win"
sleep 0.3
# The box is at (10, 10), 380 by 220, its text from (14, 14) in lines of 22 pixels.
xdotool mousemove --window "$win" 200 200 mousedown 1
sleep 0.1
xdotool mouseup 1
sleep 0.2
xdotool keydown ctrl; key Home; xdotool keyup ctrl
key Down
key Down
key End
key Left
key Left                                            # column 4 of "abcdef", the third line
sleep 0.3
key Up                                              # onto "x"
sleep 0.3
key Up                                              # column 4 again
xdotool type --delay 60 'X'
sleep 0.3
# A triple click on the second line, "x": each press held for a few frames, as a hand does.
xdotool mousemove --window "$win" 16 47
for i in 1 2 3; do
    xdotool mousedown 1
    sleep 0.05
    xdotool mouseup 1
    sleep 0.05
done
sleep 0.5
# Two notches of the wheel down over the box: six lines.
xdotool mousemove --window "$win" 200 120
xdotool click 5
sleep 0.15
xdotool click 5
sleep 0.3
xvfb_key "$win" Escape || fail "could not send Escape"
sleep 0.6
kill -0 "$pid" 2>/dev/null || fail "the first Escape closed the window while the box had the focus"
xvfb_key "$win" Escape || fail "could not send Escape"
xvfb_waitexit "$pid" 20
rc=$?
[[ $rc == 0 ]] || { fail "exit status $rc"; cat "$out/run.err"; }
xvfb_stop

expect() { grep -qxF -- "$1" "$out/run.out" || fail "expected: $1 (it printed: $(tr '\n' '|' <"$out/run.out"))"; }
expect 'first: "abcdXef"'
expect 'selection: "x"'
expect 'scrolled: 6'
expect 'caret: 9'
expect 'focused: 0'
[[ $failed == 0 ]] && echo "editing: all checks passed"
exit "$failed"

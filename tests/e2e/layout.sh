#!/usr/bin/env bash
# Layout that follows a resized window, in a real window on a private X server: a column holds a
# row (a button, and a line edit that takes the width left) over a text edit that takes the
# height left. The user types into the line edit, makes the window larger, clicks and types where
# the boxes now reach (beyond the window's first size), makes it smaller and clicks the button.
# The program prints the size and each widget's rectangle at its end, and what each box holds.
# Arguments: build directory, source directory.
set -u
build=${1:?build directory}
src=${2:?source directory}
source "$src/tests/e2e/lib/xvfb.bash"

program=$build/tests/vellix-layout
[[ -x $program ]] || { echo "FAIL: no layout program at $program"; exit 1; }
out=$build/e2e/layout
mkdir -p "$out"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

click() { xvfb_click "$win" "$@"; }
typed() { xvfb_type "$1"; }
# The window resized, then a pause for the frames that report the new size.
resize() {
    xdotool windowsize "$win" "$1" "$2"
    sleep 0.5
    local size
    size=$(xvfb_windowsize "$win")
    [[ $size == "$1 $2" ]] || fail "the window is $size after resizing to $1 $2"
}

xvfb_start
xvfb_launch 'vellix layout' "$out/run" "$program" || { xvfb_stop; exit 1; }
xdotool windowfocus --sync "$win"
sleep 0.4

click 200 25                # the line edit, 96 to 390 across at 400 by 300
typed first
resize 600 400
click 560 380               # the text edit's bottom right, now at 590 by 390
typed grown
click 570 25                # the line edit's far end, now at 590
typed '!'
resize 300 200
click 50 25                 # the button, where it stays
xvfb_escape "$pid" "$win" || fail "still running after Escape"
xvfb_waitexit "$pid" 20
rc=$?
[[ $rc == 0 ]] || { fail "exit status $rc"; cat "$out/run.err"; }
xvfb_stop

want=(
    'window: 300 200'
    'add: 10 10 80 30'
    'name: 96 10 194 30'
    'notes: 10 48 280 142'
    'presses: 1'
    'name: "first!"'
    'notes: "grown"'
)
xvfb_expectlines "$out/run.out" "${want[@]}" || failed=1
[[ $failed == 0 ]] && echo "layout: all checks passed"
exit "$failed"

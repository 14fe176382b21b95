#!/usr/bin/env bash
# The widget gallery as a person uses it, on a private X server: two clicks on the counting button
# change the count shown in the window each time and count exactly two, text typed into the two
# inputs is exactly the text the gallery prints at its end, and Escape (twice: the first leaves the
# focused box) ends the program with status 0. Arguments: build directory, source directory.
# With GALLERY_SCREENSHOT=file.png the window is also saved there at the end, after a short tour
# of the other widgets (that is how docs/gallery.png is made).
set -u
build=${1:?build directory}
src=${2:?source directory}
source "$src/tests/e2e/lib/xvfb.bash"

gallery=$build/vellix-gallery
[[ -x $gallery ]] || { echo "FAIL: no gallery at $gallery"; exit 1; }
out=$build/e2e/gallery
mkdir -p "$out"

failed=0
fail() { echo "FAIL: $*"; failed=1; }

# A press held for a few frames, as a hand does: a press and release within one frame's poll
# would read as no press at all.
click() {
    xdotool mousemove --window "$win" "$1" "$2" mousedown 1
    sleep 0.1
    xdotool mouseup 1
    sleep 0.3
}
key() {
    xdotool keydown "$1"
    sleep 0.1
    xdotool keyup "$1"
    sleep 0.1
}
# A key struck with modifiers held: chord ctrl shift Left.
chord() {
    local k=${*: -1} m
    local mods=("${@:1:$#-1}")
    for m in "${mods[@]}"; do xdotool keydown "$m"; done
    sleep 0.05
    key "$k"
    for m in "${mods[@]}"; do xdotool keyup "$m"; done
    sleep 0.1
}
drag() {
    xdotool mousemove --window "$win" "$1" "$2" mousedown 1
    sleep 0.1
    xdotool mousemove --window "$win" $(( ($1 + $3) / 2 )) "$4"
    sleep 0.1
    xdotool mousemove --window "$win" "$3" "$4"
    sleep 0.1
    xdotool mouseup 1
    sleep 0.2
}
shot() { xvfb_screenshot "$out/$1.png" "$win" || fail "no screenshot $1"; }
# Pixels that differ between two screenshots inside the rectangle W H X Y.
differ() {
    local a b
    a=$(mktemp --suffix=.png) b=$(mktemp --suffix=.png)
    convert "$out/$1.png" -crop "$3x$4+$5+$6" +repage "$a"
    convert "$out/$2.png" -crop "$3x$4+$5+$6" +repage "$b"
    compare -metric AE "$a" "$b" null: 2>&1 | cut -d' ' -f1
    rm -f "$a" "$b"
}

xvfb_start
xvfb_launch 'vellix gallery' "$out/run" "$gallery" || exit 1
size=$(xvfb_windowsize "$win")
[[ $size == "880 460" ]] || fail "window is $size, not 880 460"
xdotool windowfocus --sync "$win"
sleep 0.5

# The counting button is at (20, 66), 40 by 32; its count is written to its right.
count=(190 30 70 66)
shot start
click 40 82
shot once
click 40 82
shot twice
for pair in "start once" "once twice" "start twice"; do
    set -- $pair
    n=$(differ "$1" "$2" "${count[@]}")
    [[ $n =~ ^[0-9]+$ && $n -gt 20 ]] || fail "the count looks the same in $1 and $2 ($n pixels differ)"
done

# The single-line input's click area is (24, 298), 320 by 20; the multi-line one's (20, 376),
# 320 by 60. Typed at a brisk 40 ms a key.
click 100 308
xdotool type --delay 40 'Hello vellix, {typed} at 40 ms a key!'
if [[ -n ${GALLERY_SCREENSHOT:-} ]]; then
    click 40 130                                    # the toggle's callback turns it on
    xdotool mousemove --window "$win" 60 236 mousedown 1
    sleep 0.1
    xdotool mousemove --window "$win" 200 236       # drag the slider
    sleep 0.2
    xdotool mouseup 1
    sleep 0.2
fi
click 100 400
xdotool type --delay 40 'two lines,'
key Return
xdotool type --delay 40 'one field'
sleep 0.3

# The editing boxes of the third column: the one-line box at (560, 96), 300 by 30, the
# multi-line one at (560, 144), 300 by 150, whose first line is "many lines:". Type, select with
# Shift, copy, paste into the other box, select a line with the mouse, cut it, paste it back,
# undo and redo the paste, submit.
click 700 111
xdotool type --delay 40 'copy this word'
chord ctrl shift Left                               # selects "word"
chord ctrl c
click 700 280                                       # below the text: the end of its last line
key Return
chord ctrl v
drag 562 158 855 158                                # the whole first line
chord ctrl x
click 855 111                                       # the end of the one-line box
xdotool type --delay 40 ' '
chord ctrl v
chord ctrl z
chord ctrl y
key Return
sleep 0.3
if [[ -n ${GALLERY_SCREENSHOT:-} ]]; then
    click 640 328                                   # the labelled toggle: the boxes turn dark
    click 700 200                                   # the multi-line box's focus, for the picture
    xdotool mousemove --window "$win" 520 440       # the pointer out of the way
    sleep 0.3
    xvfb_screenshot "$GALLERY_SCREENSHOT" "$win" || fail "could not write $GALLERY_SCREENSHOT"
fi

# The first Escape leaves the focused one-line box, the second closes the window.
xvfb_escape "$pid" "$win" || fail "still running after Escape"
xvfb_waitexit "$pid" 20
rc=$?
[[ $rc == 0 ]] || { fail "exit status $rc"; cat "$out/run.err"; }
xvfb_stop

expect() { grep -qxF -- "$1" "$out/run.out" || fail "the gallery did not print: $1 (it printed: $(grep -E '^(count|single line|multi-line|line edit|text edit):' "$out/run.out" | tr '\n' '|'))"; }
expect 'count: 2'
expect 'single line: "Hello vellix, {typed} at 40 ms a key!"'
expect 'multi-line: "two lines,\none field"'
expect 'line edit: "copy this word many lines:" (submitted 1)'
expect 'text edit: "\nselect, copy, paste, undo\nword"'

[[ $failed == 0 ]] && echo "gallery: all checks passed"
exit "$failed"

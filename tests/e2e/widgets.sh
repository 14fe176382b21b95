#!/usr/bin/env bash
# The newer widgets in a real window on a private X server, each used by mouse and by keyboard as
# a person does, with idle frames between the strokes: the checkbox, the radio and toggle groups,
# a spinner held on its plus button (repeating) that drives a progress bar, a value box typed
# into and clamped, a dropdown opened by a click, scrolled by the wheel and picked by type-ahead,
# a list view with Ctrl and Shift clicks, the colour picker's hex typed, its panel dragged and an
# arrow held on it, a scroll box by wheel, by its bar and by Tab to a child out of view, a tab bar
# by clicks and keys, a window box dragged by its title and closed, a combo box by clicks and keys,
# a slider with a handle clicked, keyed and dragged, a tooltip, and a modal dialog made by a button, answered by Enter after Tab went round its
# buttons, then made again and answered by Escape.
# F5 makes the program print the scrolls and the colour as they are; at its end it prints each
# widget's state. Every line is compared exactly, in order.
# Arguments: build directory, source directory.
set -u
build=${1:?build directory}
src=${2:?source directory}
source "$src/tests/e2e/lib/xvfb.bash"

program=$build/tests/vellix-widgets
[[ -x $program ]] || { echo "FAIL: no widgets program at $program"; exit 1; }
out=$build/e2e/widgets
mkdir -p "$out"
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# A key held for a few frames, as a hand does, then a pause; with modifiers: mod+key.
key() {
    local k=$1 mods=()
    while [[ $k == *+* ]]; do mods+=("${k%%+*}"); k=${k#*+}; done
    local m
    for m in "${mods[@]}"; do xdotool keydown "$m"; done
    xdotool keydown "$k"
    sleep 0.08
    xdotool keyup "$k"
    for m in "${mods[@]}"; do xdotool keyup "$m"; done
    sleep 0.15
}
click() { xvfb_click "$win" "$@"; }
# A click with a modifier held: modclick ctrl x y.
modclick() {
    xdotool keydown "$1"
    sleep 0.05
    click "$2" "$3"
    xdotool keyup "$1"
    sleep 0.1
}
# Notches of the wheel (4 up, 5 down) over a point.
wheel() {
    xdotool mousemove --window "$win" "$2" "$3"
    sleep 0.08
    local i
    for ((i = 0; i < $4; i++)); do
        xdotool click "$1"
        sleep 0.1
    done
    sleep 0.1
}
# A drag with the left button from one point to another, through a point between.
drag() {
    xdotool mousemove --window "$win" "$1" "$2"
    sleep 0.08
    xdotool mousedown 1
    sleep 0.1
    xdotool mousemove --window "$win" $((($1 + $3) / 2)) $((($2 + $4) / 2))
    sleep 0.1
    xdotool mousemove --window "$win" "$3" "$4"
    sleep 0.15
    xdotool mouseup 1
    sleep 0.15
}
typed() { xvfb_type "$1"; }
snap() { key F5; }

xvfb_start
xvfb_launch 'vellix widgets' "$out/run" "$program" || { xvfb_stop; exit 1; }
xdotool windowfocus --sync "$win"
sleep 0.4

# Checkbox at (20, 20): a click, then Space twice.
click 30 32
key space
key space
# Tab to the radio group (rows of 30 from y 60): Down twice, a click on the first, Up wraps round.
key Tab
key Down
key Down
click 40 75
key Up
# Tab to the toggle group (segments of 80 from x 20): Right, a click on the third, Left.
key Tab
key Right
click 220 180
key Left
# Tab to the spinner (0 to 10, at 3; its buttons 30 wide at x 20 and 150): Down, then the plus
# button held long enough to repeat up to the top, a click on minus, Down again.
key Tab
key Down
xdotool mousemove --window "$win" 165 225
sleep 0.08
xdotool mousedown 1
sleep 1.5
xdotool mouseup 1
sleep 0.15
click 35 225
key Down
# Tab to the value box (0 to 20, step 0.5, one decimal): 12.5 and Enter, Up, then 250 over all of
# it (clamped to 20), and a notch of the wheel down over it.
key Tab
typed 12.5
key Return
key Up
key ctrl+a
typed 250
key Return
wheel 5 80 270 1
# Tab to the dropdown (20 fruits, five rows shown): Down, a click that opens it, three notches
# down over the list, a click on its second row, then Space, type-ahead and Enter; opened again,
# Escape closes the list and keeps the choice.
key Tab
key Down
click 400 35
wheel 5 400 110 3
snap
click 400 95
key space
typed pe
key Return
key space
key Escape                                          # closes the list, not the window
# Tab to the list view (rows of 24 from y 215): Down, a click on row 1, Ctrl+click on row 3,
# Shift+click on row 5, Shift+Down, two notches of the wheel.
key Tab
key Down
click 350 251
modclick ctrl 350 299
modclick shift 350 347
key shift+Down
wheel 5 350 290 2
# Tab to the colour picker: a typed hex with alpha; a drag of its panel out past the bottom left
# (no saturation, no brightness, the alpha kept); Shift+Up held, repeating up to full brightness;
# a click on its hex row and another typed value.
key Tab
typed '#80ff0040'
key Return
snap
drag 390 480 250 610
snap
xdotool keydown shift keydown Up
sleep 1.5
xdotool keyup Up keyup shift
sleep 0.15
snap
click 400 620
typed 3366cc
key Return
# The scroll box (checkboxes every 50 from y 10, each 24 tall, then a list of three rows in view
# at 410; 150 high): a click on child 0, two notches down, its bar dragged to the bottom, a notch
# up, a notch down over the list's top row (the list scrolls, the box not), the bar dragged back to
# the top, a click on child 1 and Tab on to child 7, out of view, then Space.
click 560 42
wheel 5 640 100 2
snap
drag 734 80 734 300
snap
wheel 4 600 60 1
wheel 5 600 155 1
snap
drag 734 140 734 5
snap
click 560 92
for i in 1 2 3 4 5 6; do key Tab; done
snap
key space
# Tab past the list to the tab bar: Right; a click on "Three" and on its page's checkbox; Ctrl+Tab wraps to
# the first page; a click on "Two", then Right.
key Tab
key Tab
key Right
click 680 200
click 560 237
key ctrl+Tab
click 620 200
key Right
# The window box: dragged by its title 20 right and 130 down, its checkbox clicked where it lies
# now, then closed by its button.
drag 600 355 620 485
click 580 522
click 765 485
# The combo box (slow, normal, fast; at normal): two clicks step on and wrap round to slow, then,
# focused by them, Left wraps back to fast, Home, End and Up.
click 120 435
click 120 435
key Left
key Home
key End
key Up
# The slider with a handle (0 to 100 in fives, at 50; its track 20 to 260 across at y 470): a
# click at the track's right end jumps to 100, then Left twice, Home, Page Up (ten steps), End and
# Down; last its handle dragged from the right end to past the left one, where it lets go at 0.
click 258 482
key Left
key Left
key Home
key Prior
key End
key Down
drag 255 482 10 482
# The button's tooltip, after resting on it; then its dialog: a click beneath on the checkbox does
# nothing, a rest on the button beneath shows no tooltip, Tab four times round its three buttons
# to "No", Enter. Made again, Escape cancels it.
xdotool mousemove --window "$win" 820 350
sleep 0.3
xdotool mousemove --window "$win" 822 352
sleep 1.2
click 822 352
click 30 32
xdotool mousemove --window "$win" 822 352
sleep 1.2
# Off the button again, so that no rest on it runs on when the dialog has gone.
xdotool mousemove --window "$win" 450 260
for i in 1 2 3 4; do key Tab; done
key Return
sleep 0.2
click 822 352
xdotool mousemove --window "$win" 450 260
key Escape
sleep 0.3
kill -0 "$pid" 2>/dev/null || fail "the Escape that cancelled the dialog closed the window"
xvfb_escape "$pid" "$win" || fail "still running after Escape"
xvfb_waitexit "$pid" 20
rc=$?
[[ $rc == 0 ]] || { fail "exit status $rc"; cat "$out/run.err"; }
xvfb_stop

want=(
    'snap: dropdown 3 listview 0 colour #E62937 scrollbox 0 inner 0'
    'snap: dropdown 0 listview 162 colour #80FF0040 scrollbox 0 inner 0'
    'snap: dropdown 0 listview 162 colour #00000040 scrollbox 0 inner 0'
    'snap: dropdown 0 listview 162 colour #FFFFFF40 scrollbox 0 inner 0'
    'snap: dropdown 0 listview 162 colour #3366CC scrollbox 80 inner 0'
    'snap: dropdown 0 listview 162 colour #3366CC scrollbox 332 inner 0'
    'snap: dropdown 0 listview 162 colour #3366CC scrollbox 292 inner 72'
    'snap: dropdown 0 listview 162 colour #3366CC scrollbox 0 inner 72'
    'snap: dropdown 0 listview 162 colour #3366CC scrollbox 234 inner 72'
    'checkbox: on flips 3'
    'radio: 2 large changes 4'
    'toggle: 1 centre changes 3'
    'spinner: 8 highest 10'
    'progress: 80%'
    'valuebox: 19.5 text "19.5" (12.5 13.0 20.0 19.5)'
    'dropdown: 17 peach (apricot cherry peach)'
    'label: 3 lines: You picked | peach from the | list'
    'listview: 3 4 5 6 scroll 162'
    'colorpicker: #3366CC'
    'scrollbox: scroll 332 checked 0 1 7 inner 72'
    'tabbar: 2 Three (1 2 0 1 2) checked 2'
    'windowbox: at 560 470 tool on closed'
    'combobox: 1 normal (fast slow fast slow fast normal)'
    'handleslider: 0 (95 90 0 50 100 95)'
    'tooltip: shown 1 times'
    'dialog: opened 2 answers 1 2 open now no'
)
# Every line, in order: the snapshots as the run went, then the state at the end.
xvfb_expectlines "$out/run.out" "${want[@]}" || failed=1
[[ $failed == 0 ]] && echo "widgets: all checks passed"
exit "$failed"

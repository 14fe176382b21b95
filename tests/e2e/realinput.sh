#!/usr/bin/env bash
# A real window's input, driven through a private X server: the pointer that leaves the window
# keeps its last position inside (it is not pulled to the edge), the wheel scrolls by one per
# notch in either direction, a held key repeats as the X server repeats it, the monitor is the
# X screen, SetWindowSize reports a resize, the clipboard holds what was set, and Escape ends the
# program. Arguments: build directory, source directory.
set -u
build=${1:?build directory}
src=${2:?source directory}
source "$src/tests/e2e/lib/xvfb.bash"

probe=$build/tests/vellix-inputprobe
[[ -x $probe ]] || { echo "FAIL: no probe at $probe"; exit 1; }
out=$build/e2e/realinput
mkdir -p "$out"

xvfb_start 640x480x24
trap xvfb_stop EXIT

"$probe" >"$out/probe.out" 2>"$out/probe.err" &
pid=$!
win=$(xvfb_findwindow '^input probe$' 20) || { echo "FAIL: no window"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$win")"   # X, Y: the window's place on the screen
step() { "$@"; sleep 0.3; }
step xdotool mousemove --window "$win" 50 60
step xdotool mousemove --window "$win" 120 70
step xdotool mousemove $((X + 400)) $((Y + 70))      # out through the right edge
step xdotool mousemove --window "$win" 100 100
step xdotool click 4                                 # one notch up
step xdotool click 5                                 # one notch down
xdotool keydown a
sleep 1.2                                            # longer than the X server's repeat delay
step xdotool keyup a
step xdotool mousemove --window "$win" 30 40
step xdotool mousemove $((X + 30)) $((Y - 50))       # out through the top edge
step xvfb_key "$win" r                               # SetWindowSize(300, 200)
step xvfb_key "$win" c                               # the clipboard, through the X server
xvfb_key "$win" Escape
xvfb_waitexit "$pid" 10 || { echo "FAIL: the probe did not end on Escape"; exit 1; }

# The first line, then from the first placed move on; the repeats, however many the server
# sent, as one line.
{ head -n 1 "$out/probe.out"; sed -n '/^move 50 60$/,$p' "$out/probe.out" | uniq; } >"$out/got"
cat >"$out/expected" <<'END'
monitors 1, 640 x 480, scale 1
move 50 60
move 120 70
move 100 100
wheel 1
wheel -1
press a
repeat a
release a
move 30 40
resized 300 200
clipboard probe clip
last 30 40 onscreen 0
END
if ! diff "$out/expected" "$out/got"; then
    echo "FAIL: the probe saw other input (expected, then got; whole output in $out/probe.out)"
    exit 1
fi
echo "ok"

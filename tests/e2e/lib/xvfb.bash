# Helpers for end-to-end scripts that run real programs in a real X window, on a private Xvfb.
#
#   source "$src/tests/e2e/lib/xvfb.bash"
#   xvfb_start                          # private server; exports DISPLAY; stopped on exit
#   "$build/vellix-demo" >out.txt & pid=$!
#   win=$(xvfb_findwindow '^test$')     # waits for the window to be mapped
#   xvfb_windowsize "$win"              # prints "500 500"
#   xvfb_screenshot shot.png "$win"     # or without a window id: the whole screen
#   xvfb_key "$win" Escape
#   xvfb_click "$win" 100 40; xvfb_type hello
#   xvfb_waitexit "$pid" 20; rc=$?      # exit status, or 124 on timeout (the process is killed)
#
# There is no window manager: focus is set directly, and closing goes through xvfb_close, which
# sends the WM_DELETE_WINDOW message that a window manager sends when the user closes a window.
# Needs Xvfb, xdotool, xwininfo (x11-utils), ImageMagick's import and python3 (ctypes, libX11).

XVFB_PID=""
XVFB_DIR=""

xvfb_die() { echo "xvfb: $*" >&2; exit 1; }

# Starts Xvfb on a display number that the server picks itself (-displayfd, so two scripts
# running at once never race for one), waits until it accepts clients and exports DISPLAY.
# Optional argument: screen geometry, default 1024x768x24. Sets an EXIT trap that stops the
# server; a script with its own EXIT trap calls xvfb_stop from it.
xvfb_start() {
    local geometry=${1:-1024x768x24}
    local tool
    for tool in Xvfb xdotool xwininfo import python3; do
        command -v "$tool" >/dev/null || xvfb_die "$tool is not installed"
    done
    XVFB_DIR=$(mktemp -d "${TMPDIR:-/tmp}/vellix-xvfb.XXXXXX")
    Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp -noreset \
        3>"$XVFB_DIR/display" >"$XVFB_DIR/log" 2>&1 &
    XVFB_PID=$!
    trap xvfb_stop EXIT
    local i
    for ((i = 0; i < 200; i++)); do
        if [[ -s $XVFB_DIR/display ]]; then
            export DISPLAY=":$(tr -d '[:space:]' <"$XVFB_DIR/display")"
            if xwininfo -root >/dev/null 2>&1; then return 0; fi
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || { cat "$XVFB_DIR/log" >&2; xvfb_die "Xvfb exited"; }
        sleep 0.05
    done
    cat "$XVFB_DIR/log" >&2
    xvfb_die "Xvfb did not become ready"
}

# Stops the server started by xvfb_start (also run on exit) and removes its scratch directory.
xvfb_stop() {
    if [[ -n $XVFB_PID ]]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
        XVFB_PID=""
    fi
    [[ -n $XVFB_DIR ]] && rm -rf "$XVFB_DIR"
    XVFB_DIR=""
    return 0
}

# Prints the id of the first mapped window whose title matches the regular expression, waiting
# up to the timeout in seconds (default 15). Fails if none appears.
xvfb_findwindow() {
    local pattern=$1 timeout=${2:-15} id i
    for ((i = 0; i < timeout * 10; i++)); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1)
        if [[ -n $id ]]; then echo "$id"; return 0; fi
        sleep 0.1
    done
    echo "xvfb: no window titled like '$pattern' after ${timeout}s" >&2
    return 1
}

# Prints the window's title.
xvfb_windowtitle() { xdotool getwindowname "$1"; }

# Prints the window's inside size as "width height".
xvfb_windowsize() {
    xwininfo -id "$1" | awk '/^ *Width:/ { w = $2 } /^ *Height:/ { h = $2 } END { print w, h }'
}

# Writes a PNG of the window (second argument) or, without one, of the whole screen.
xvfb_screenshot() {
    local file=$1 win=root
    if (($# > 1)); then
        # An empty id would make import wait for a click that never comes.
        [[ -n $2 ]] || { echo "xvfb_screenshot: empty window id" >&2; return 1; }
        win=$2
    fi
    import -display "$DISPLAY" -window "$win" "$file"
}

# Gives the window the keyboard focus and types the keys (xdotool key names: Escape, a, ...)
# through the XTEST extension, as a keyboard would.
xvfb_key() {
    local win=$1; shift
    xdotool windowfocus --sync "$win" && xdotool key --delay 50 "$@"
}

# As a person works a window: a left click at the window's coordinates X Y with the button held
# for a few frames, and text typed at a hand's pace, each followed by a pause for the frames that
# take it in. A press and its release within one poll of the program would be no press at all.
xvfb_click() {
    local win=$1
    xdotool mousemove --window "$win" "$2" "$3"
    sleep 0.08
    xdotool mousedown 1
    sleep 0.08
    xdotool mouseup 1
    sleep 0.15
}
xvfb_type() { xdotool type --delay 70 "$1"; sleep 0.15; }

# Compares the lines "word: ..." of a program's output FILE, every one and in order, with the
# lines given after it; says FAIL for each that differs and prints the output then. Returns 1 when
# any differed.
xvfb_expectlines() {
    local file=$1 got i bad=0
    shift
    local want=("$@") lines
    got=$(grep -E '^[a-z]+: ' "$file")
    mapfile -t lines <<<"$got"
    for ((i = 0; i < ${#want[@]} || i < ${#lines[@]}; i++)); do
        [[ ${lines[i]-} == "${want[i]-}" ]] || { echo "FAIL: line $((i + 1)): expected '${want[i]-}', got '${lines[i]-}'"; bad=1; }
    done
    [[ $bad == 0 ]] || { echo "it printed:"; echo "$got"; }
    return "$bad"
}

# Ends a program that closes on Escape: holds Escape for a tenth of a second, as a hand does, and
# again while the program still runs, up to tries times (a focused editing box takes the first
# Escape, and on a loaded machine a frame can outlast the hold, so that a press goes unseen).
# Returns 0 once the program has exited, 1 when it is still running after the last try.
xvfb_escape() {
    local pid=$1 win=$2 tries=${3:-5} i k stat
    for ((i = 0; i < tries; i++)); do
        xdotool windowfocus --sync "$win" 2>/dev/null || true
        xdotool keydown Escape; sleep 0.1; xdotool keyup Escape
        for ((k = 0; k < 40; k++)); do
            stat=""
            read -r stat 2>/dev/null </proc/"$pid"/stat
            stat=${stat##*) }
            [[ -z $stat || ${stat:0:1} == Z ]] && return 0
            sleep 0.05
        done
    done
    return 1
}

# Asks the window to close the way a window manager does when the user clicks its close button:
# a WM_DELETE_WINDOW client message. The program decides what to do with it.
xvfb_close() {
    python3 - "$1" <<'EOF'
import ctypes, ctypes.util, os, sys

x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XOpenDisplay.argtypes = [ctypes.c_char_p]
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]

class clientmessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                ("data", ctypes.c_long * 5)]

class event(ctypes.Union):
    _fields_ = [("xclient", clientmessage), ("pad", ctypes.c_long * 24)]

d = x.XOpenDisplay(os.environ["DISPLAY"].encode())
if not d:
    sys.exit("xvfb_close: cannot open the display")
window = int(sys.argv[1], 0)
e = event()
e.xclient.type = 33                     # ClientMessage
e.xclient.window = window
e.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
e.xclient.format = 32
e.xclient.data[0] = x.XInternAtom(d, b"WM_DELETE_WINDOW", 0)
e.xclient.data[1] = 0                   # CurrentTime
if not x.XSendEvent(d, window, 0, 0, ctypes.byref(e)):
    sys.exit("xvfb_close: XSendEvent failed")
x.XFlush(d)
x.XCloseDisplay(d)
EOF
}

# Starts PROGRAM [ARGS...] in the background with its standard output and error in STEM.out
# and STEM.err, and waits for its window titled exactly TITLE: sets pid and win. When no such
# window appears it says FAIL, waits a moment for the program to end and returns 1.
xvfb_launch() {
    local title=$1 stem=$2
    shift 2
    "$@" >"$stem.out" 2>"$stem.err" &
    pid=$!
    if ! win=$(xvfb_findwindow "^$title\$" 20); then
        echo "FAIL: no window titled \"$title\""
        xvfb_waitexit "$pid" 1
        return 1
    fi
}

# Waits for a background process of this shell to end and returns its exit status. After the
# timeout in seconds (default 20) it kills the process and returns 124.
xvfb_waitexit() {
    local pid=$1 timeout=${2:-20} i stat
    for ((i = 0; i < timeout * 20; i++)); do
        # A child that has ended stays a zombie until waited for, so kill -0 cannot tell.
        stat=""
        read -r stat 2>/dev/null </proc/"$pid"/stat
        stat=${stat##*) }
        if [[ -z $stat || ${stat:0:1} == Z ]]; then
            wait "$pid"
            return $?
        fi
        sleep 0.05
    done
    echo "xvfb: process $pid still running after ${timeout}s; killed" >&2
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 124
}

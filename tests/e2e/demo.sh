#!/usr/bin/env bash
# The demo as a person runs it: its window titled "test", 500 by 500, on a private X server;
# Escape ends it, and so does closing the window through the window system. Either way it exits
# with status 0, and its own output is the five-line banner, byte for byte, among raylib's trace
# lines. Arguments: build directory, source directory.
set -u
build=${1:?build directory}
src=${2:?source directory}
source "$src/tests/e2e/lib/xvfb.bash"

demo=$build/vellix-demo
[[ -x $demo ]] || { echo "FAIL: no demo at $demo"; exit 1; }
out=$build/e2e/demo
mkdir -p "$out"

failed=0
fail() { echo "FAIL: $*"; failed=1; }

printf '%b' \
    '\033[33mbe warned that\033[0m\n' \
    '\033[1m\033[31mERRORS MIGHT OCCUR!!!\033[0m\n' \
    '\033[32mbut dont worry\033[0m\n' \
    '\033[1m\033[37mthis is not an error\033[0m\n' \
    '\033[1m\033[37m\033[41mI SWEAR\033[0m\n' >"$out/banner.expected"

# The demo's own lines are what remains once raylib's trace lines are taken out.
checkbanner() {
    local run=$1
    grep -a -v -E '^(TRACE|DEBUG|INFO|WARNING|ERROR|FATAL): ' "$out/$run.out" >"$out/$run.own"
    if ! cmp -s "$out/banner.expected" "$out/$run.own"; then
        fail "$run: standard output is not the banner (expected, then got):"
        cat -v "$out/banner.expected"
        cat -v "$out/$run.own"
    fi
}

# Starts the demo, checks its window, then ends it with the given action: escape or close.
windowrun() {
    local run=$1 pid win size rc
    "$demo" >"$out/$run.out" 2>"$out/$run.err" &
    pid=$!
    if ! win=$(xvfb_findwindow '^test$' 20); then
        fail "$run: no window titled \"test\""
        xvfb_waitexit "$pid" 1
        return
    fi
    [[ $(xvfb_windowtitle "$win") == test ]] || fail "$run: title is '$(xvfb_windowtitle "$win")'"
    size=$(xvfb_windowsize "$win")
    [[ $size == "500 500" ]] || fail "$run: window is $size, not 500 500"
    sleep 0.5   # let it present a few frames
    if xvfb_screenshot "$out/$run.png" "$win"; then
        size=$(identify -format '%w %h' "$out/$run.png")
        [[ $size == "500 500" ]] || fail "$run: screenshot is $size"
    else
        fail "$run: no screenshot"
    fi
    case $run in
        escape) xvfb_key "$win" Escape || fail "escape: could not send the key" ;;
        close) xvfb_close "$win" || fail "close: could not send WM_DELETE_WINDOW" ;;
    esac
    xvfb_waitexit "$pid" 20
    rc=$?
    [[ $rc == 0 ]] || { fail "$run: exit status $rc"; cat "$out/$run.err"; }
    checkbanner "$run"
}

xvfb_start
windowrun escape
windowrun close
xvfb_stop

# Without any display, on the backend's headless mode, a few frames long (not on a real raylib,
# which has no headless mode: VELLIX_E2E_WINDOW_ONLY).
if [[ -z ${VELLIX_E2E_WINDOW_ONLY:-} ]]; then
    env -u DISPLAY VELLIX_HEADLESS=1 VELLIX_HEADLESS_FRAMES=5 "$demo" >"$out/headless.out" 2>"$out/headless.err" &
    xvfb_waitexit $! 20
    rc=$?
    [[ $rc == 0 ]] || { fail "headless: exit status $rc"; cat "$out/headless.err"; }
    checkbanner headless
fi

[[ $failed == 0 ]] && echo "demo: all runs passed"
exit "$failed"

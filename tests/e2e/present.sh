#!/usr/bin/env bash
# What a real window shows equals the canvas after every frame: frames that change a small area,
# the whole window, nothing, through a render texture and a scissor, and after a resize; on the
# software renderer (which sends only what changed) and on the accelerated one.
# Arguments: build directory, source directory.
set -u
build=$(cd "${1:?build directory}" && pwd)
src=$(cd "${2:?source directory}" && pwd)
check=$build/tests/vellix-presentcheck
if [[ ! -x $check ]]; then
    echo "SKIP: no $check (built only where libX11's development files are found)"
    exit 0
fi
source "$src/tests/e2e/lib/xvfb.bash"
xvfb_start

failed=0
for renderer in software accelerated; do
    echo "renderer: $renderer"
    env=(VELLIX_RENDERER=$renderer)
    # Under the sanitizers: the GL driver that SDL loads and unloads again leaves allocations that
    # LeakSanitizer can name no library for (the library is gone), so no suppression matches them.
    [[ $renderer == accelerated && -n ${ASAN_OPTIONS:-} ]] && env+=(ASAN_OPTIONS=$ASAN_OPTIONS:detect_leaks=0)
    env "${env[@]}" timeout 60 "$check" || failed=1
done
[[ $failed == 0 ]] && echo "present: the window showed every frame as drawn"
exit "$failed"

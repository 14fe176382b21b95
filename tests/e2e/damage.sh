#!/usr/bin/env bash
# A resting window whose frames between the animation's pictures redraw only the animation's
# rectangle: each equals a whole redraw of the same scene (tools/damagecheck.cpp).
# Arguments: build directory, source directory.
set -u
build=$(cd "${1:?build directory}" && pwd)
src=$(cd "${2:?source directory}" && pwd)
source "$src/tests/e2e/lib/xvfb.bash"
xvfb_start
timeout 60 "$build/tests/vellix-damagecheck"

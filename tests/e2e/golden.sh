#!/usr/bin/env bash
# Golden images of unchanged programs: the demo, the widget gallery and the plain raylib programs
# in examples/ each run headless for a fixed number of frames (virtual time: the same frames every
# run), save their last frame, and that picture must match tests/golden/<name>.png exactly.
# With VELLIX_GOLDEN_UPDATE=1 the pictures are written there instead (scripts/regolden).
# On a mismatch, build/e2e/golden holds <name>.actual.png and <name>.diff.png (differences red).
# Arguments: build directory, source directory.
set -u
build=$(cd "${1:?build directory}" && pwd)
src=$(cd "${2:?source directory}" && pwd)

check=$build/tests/vellix-goldencheck
[[ -x $check ]] || { echo "FAIL: no golden checker at $check"; exit 1; }
out=$build/e2e/golden
rm -rf "$out"
mkdir -p "$out"

failed=0
# name, binary, frames
programs=(
    "demo vellix-demo 10"
    "gallery vellix-gallery 30"
)
for name in $(cat "$build/examples/plain-examples.txt" 2>/dev/null); do
    programs+=("example-$name vellix-example-$name 30")
done

for entry in "${programs[@]}"; do
    set -- $entry
    name=$1 bin=$build/$2 frames=$3
    [[ -x $bin ]] || { echo "FAIL: $name: no program at $bin"; failed=1; continue; }
    shot=$out/$name.png
    ( cd "$out" && env -u DISPLAY VELLIX_HEADLESS=1 VELLIX_HEADLESS_FRAMES=$frames VELLIX_HEADLESS_SCREENSHOT=$shot \
        timeout 60 "$bin" >"$out/$name.out" 2>"$out/$name.err" </dev/null )
    rc=$?
    if [[ $rc != 0 ]]; then
        echo "FAIL: $name: exit status $rc"; tail -5 "$out/$name.err"; failed=1; continue
    fi
    [[ -s $shot ]] || { echo "FAIL: $name: no picture saved"; failed=1; continue; }
    "$check" "$shot" "$src/tests/golden/$name.png" 0 0 "$out" || failed=1
done

[[ $failed == 0 ]] && echo "golden: every picture matches"
[[ $failed == 0 ]] || echo "golden: if the change is meant, rewrite the golden images with scripts/regolden"
exit "$failed"

#!/usr/bin/env bash
# The demo's scene as a person sees it in a real window: white out to the corners, and the
# greeting "welcome to vellix!" / "hehe" in dark letters, both lines inside a light box whose
# corner lies just above and left of (100, 100). Arguments: build directory, source directory.
set -u
build=${1:?build directory}
src=${2:?source directory}
source "$src/tests/e2e/lib/xvfb.bash"

demo=$build/vellix-demo
[[ -x $demo ]] || { echo "FAIL: no demo at $demo"; exit 1; }
command -v convert >/dev/null || { echo "FAIL: ImageMagick's convert is not installed"; exit 1; }
out=$build/e2e/demoscene
mkdir -p "$out"
shot=$out/demoscene.png

xvfb_start
xvfb_launch test "$out/run" "$demo" || exit 1
sleep 0.5   # a few frames presented
xvfb_screenshot "$shot" "$win" || { echo "FAIL: no screenshot"; xvfb_key "$win" Escape; xvfb_waitexit "$pid" 20; exit 1; }
xvfb_key "$win" Escape
xvfb_waitexit "$pid" 20
rc=$?
xvfb_stop
failed=0
[[ $rc == 0 ]] || { echo "FAIL: exit status $rc"; cat "$out/run.err"; failed=1; }

convert "$shot" -depth 8 "rgb:$out/demoscene.rgb" || { echo "FAIL: cannot read $shot"; exit 1; }
python3 - "$out/demoscene.rgb" <<'EOF' || failed=1
import sys

W = H = 500
data = open(sys.argv[1], "rb").read()
if len(data) != W * H * 3:
    sys.exit(f"FAIL: screenshot is not {W} by {H} (got {len(data)} bytes)")
def px(x, y):
    i = (y * W + x) * 3
    return tuple(data[i:i + 3])
dark = lambda p: max(p) < 110
problems = []

for x, y in ((0, 0), (W - 1, 0), (0, H - 1), (W - 1, H - 1), (450, 450), (20, 300)):
    if px(x, y) != (255, 255, 255):
        problems.append(f"pixel ({x}, {y}) is {px(x, y)}, not white")

# The box: the light, not white, area that starts just up and left of (100, 100).
boxc = px(98, 98)
if boxc == (255, 255, 255) or dark(boxc) or min(boxc) < 150:
    problems.append(f"no light box at (98, 98): {boxc}")
left = 98
while left > 0 and px(left - 1, 98) == boxc: left -= 1
top = 98
while top > 0 and px(98, top - 1) == boxc: top -= 1
right = 98
while right < W - 1 and px(right + 1, top) == boxc: right += 1
bottom = 98
while bottom < H - 1 and px(left, bottom + 1) == boxc: bottom += 1
if not (85 <= left < 100 and 85 <= top < 100):
    problems.append(f"box corner at ({left}, {top}), not just above and left of (100, 100)")

# Dark letters: every one inside the box; the first line long, the second short.
def extent(y0, y1):
    xs = [x for y in range(y0, y1) for x in range(W) if dark(px(x, y))]
    return (min(xs), max(xs), len(xs)) if xs else None
outside = [(x, y) for y in range(H) for x in range(W)
           if dark(px(x, y)) and not (left <= x <= right and top <= y <= bottom)]
if outside:
    problems.append(f"{len(outside)} dark pixels outside the box {left},{top}..{right},{bottom}, e.g. {outside[0]}")
first, second = extent(100, 132), extent(134, bottom + 1)
if not first or first[1] - first[0] < 200 or first[2] < 300:
    problems.append(f"first line \"welcome to vellix!\" not seen: {first}")
if not second or not 30 < second[1] - second[0] < 160 or second[2] < 80:
    problems.append(f"second line \"hehe\" not seen: {second}")
elif first and not second[1] - second[0] < first[1] - first[0]:
    problems.append("second line is not shorter than the first")

for p in problems:
    print("FAIL:", p)
if problems:
    sys.exit(1)
print(f"demoscene: box {left},{top}..{right},{bottom} colour {boxc}; lines {first} and {second}")
EOF
[[ $failed == 0 ]] && echo "demoscene: passed (screenshot: $shot)"
exit "$failed"

#!/usr/bin/env bash
# vellix as another project uses it. Installs the build tree into a scratch prefix and moves it
# elsewhere (the package must be relocatable), then builds the small project in outside/ against
# the installed package (find_package) and runs it headless; then builds the same project with
# vellix as a subdirectory and runs that too. Both builds are warning-free at outside's
# -Wall -Wextra -Wshadow -Wnon-virtual-dtor, and neither has the backend's sources on its
# include path.
#   install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
work=$build/e2e-install
prefix=$work/prefix
fail() { echo "install: $*" >&2; exit 1; }

cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt" | head -n 1; }
# The outside project is built as the tree was (compilers, flags, sanitizers), or a sanitised
# library would not link into it.
same=(-G "$(cached CMAKE_GENERATOR)"
      -DCMAKE_C_COMPILER="$(cached CMAKE_C_COMPILER)"
      -DCMAKE_CXX_COMPILER="$(cached CMAKE_CXX_COMPILER)"
      -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)"
      -DCMAKE_C_FLAGS="$(cached CMAKE_C_FLAGS)"
      -DCMAKE_CXX_FLAGS="$(cached CMAKE_CXX_FLAGS)"
      -DCMAKE_EXE_LINKER_FLAGS="$(cached CMAKE_EXE_LINKER_FLAGS)")

# Runs the outside program headless, with no display, for three frames.
runoutside() {
    local out
    out=$(env -u DISPLAY VELLIX_HEADLESS=1 VELLIX_HEADLESS_FRAMES=3 "$1" 2>&1) \
        || { echo "$out"; fail "$1 failed"; }
    grep -qx 'outside: 3 frames' <<<"$out" || { echo "$out"; fail "$1 did not run three frames"; }
    # Its one node fills the window with (10, 20, 30); the harness reads the last frame.
    if grep -q '^outside: pixel' <<<"$out"; then
        grep -qx 'outside: pixel 10 20 30 255' <<<"$out" || { echo "$out"; fail "$1 drew the wrong pixels"; }
    fi
}

# Fails when a build log has a compiler warning, or outside's compile line reaches backend/src.
checkbuild() {
    local dir=$1 log=$2
    if grep -n 'warning:' "$log"; then fail "warnings in $(basename "$dir")'s build (see $log)"; fi
    python3 - "$dir/compile_commands.json" <<'PY' || fail "outside's include path in $(basename "$dir")"
import json, sys
for entry in json.load(open(sys.argv[1])):
    if entry["file"].endswith("outside/main.cpp"):
        line = entry.get("command") or " ".join(entry["arguments"])
        if "backend/src" in line:
            sys.exit("backend/src is on outside's include path: " + line)
        break
else:
    sys.exit("no compile line for main.cpp")
PY
}

rm -rf "$prefix" "$work/installed" "$work/staging"
mkdir -p "$work"

# Installed into one place and used from another.
cmake --install "$build" --prefix "$work/staging" >"$work/install.log" \
    || { cat "$work/install.log"; fail "cmake --install failed"; }
mv "$work/staging" "$prefix"

for f in include/vellix/program.hpp include/vellix/scenes/scene.hpp include/vellix/scenes/node2d.hpp \
         include/vellix/scenes/nodes.hpp include/vellix/toint.hpp include/murmel/term.hpp \
         lib/cmake/vellix/vellixConfig.cmake lib/cmake/vellix/vellixConfigVersion.cmake \
         lib/cmake/vellix/vellixTargets.cmake; do
    [ -f "$prefix/$f" ] || fail "not installed: $f"
done
ls "$prefix"/lib/libvellix.* >/dev/null 2>&1 || fail "not installed: the vellix library"
if grep -q "^set(VELLIX_OFFLINE_BACKEND ON)" "$prefix/lib/cmake/vellix/vellixConfig.cmake"; then
    for f in include/vellix/backend/raylib.h include/vellix/backend/raymath.h include/vellix/backend/vellix/harness.hpp; do
        [ -f "$prefix/$f" ] || fail "not installed: $f"
    done
fi
# The backend's raylib.h must never land where it would shadow a real raylib.
[ ! -e "$prefix/include/raylib.h" ] || fail "include/raylib.h installed at the top of the include root"
# The package must not point back into the build or source tree.
if grep -rlF -e "$build" -e "$src" -e "$work/staging" "$prefix/lib/cmake/vellix"; then
    fail "the installed package refers to the build or source tree, or to where it was installed"
fi
# Nor to the libraries of the machine that built it, by path.
if grep -nE '/[^ ;"]*libstb' "$prefix"/lib/cmake/vellix/*.cmake; then
    fail "the installed package names libstb by a path of the build machine"
fi

cmake -S "$src/tests/e2e/outside" -B "$work/installed" "${same[@]}" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    >"$work/installed.log" 2>&1 || { cat "$work/installed.log"; fail "configuring against the installed package failed"; }
cmake --build "$work/installed" >>"$work/installed.log" 2>&1 \
    || { cat "$work/installed.log"; fail "building against the installed package failed"; }
checkbuild "$work/installed" "$work/installed.log"
runoutside "$work/installed/outside"
echo "install: find_package(vellix) works"

# Kept between runs, so that only the first one builds vellix from scratch; outside itself is
# compiled again each time, so that its warnings are seen.
cmake -S "$src/tests/e2e/outside" -B "$work/subdir" "${same[@]}" -DVELLIX_SOURCE_DIR="$src" \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    >"$work/subdir.log" 2>&1 || { cat "$work/subdir.log"; fail "configuring with vellix as a subdirectory failed"; }
rm -rf "$work/subdir/CMakeFiles/outside.dir"
cmake --build "$work/subdir" >>"$work/subdir.log" 2>&1 \
    || { cat "$work/subdir.log"; fail "building with vellix as a subdirectory failed"; }
checkbuild "$work/subdir" "$work/subdir.log"
runoutside "$work/subdir/outside"
echo "install: add_subdirectory(vellix) works"

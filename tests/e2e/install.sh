#!/usr/bin/env bash
# vellix as another project uses it. Installs the build tree into a scratch prefix, then builds
# the small project in outside/ against the installed package (find_package) and runs it
# headless; then builds the same project with vellix as a subdirectory and runs that too.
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

rm -rf "$prefix" "$work/installed"
mkdir -p "$work"

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install failed"; }

for f in include/vellix/program.hpp include/vellix/scenes/scene.hpp include/vellix/scenes/node2d.hpp \
         include/vellix/scenes/nodes.hpp include/vellix/toint.hpp include/murmel/term.hpp \
         lib/cmake/vellix/vellixConfig.cmake lib/cmake/vellix/vellixConfigVersion.cmake \
         lib/cmake/vellix/vellixTargets.cmake; do
    [ -f "$prefix/$f" ] || fail "not installed: $f"
done
ls "$prefix"/lib/libvellix.* >/dev/null 2>&1 || fail "not installed: the vellix library"
if grep -q "^set(VELLIX_OFFLINE_BACKEND ON)" "$prefix/lib/cmake/vellix/vellixConfig.cmake"; then
    for f in include/vellix/backend/raylib.h include/vellix/backend/vellix/harness.hpp; do
        [ -f "$prefix/$f" ] || fail "not installed: $f"
    done
fi
# The backend's raylib.h must never land where it would shadow a real raylib.
[ ! -e "$prefix/include/raylib.h" ] || fail "include/raylib.h installed at the top of the include root"
# The package must not point back into the build or source tree.
if grep -rlF -e "$build" -e "$src" "$prefix/lib/cmake/vellix"; then
    fail "the installed package refers to the build or source tree"
fi

cmake -S "$src/tests/e2e/outside" -B "$work/installed" "${same[@]}" -DCMAKE_PREFIX_PATH="$prefix" \
    >"$work/installed.log" 2>&1 || { cat "$work/installed.log"; fail "configuring against the installed package failed"; }
cmake --build "$work/installed" >>"$work/installed.log" 2>&1 \
    || { cat "$work/installed.log"; fail "building against the installed package failed"; }
runoutside "$work/installed/outside"
echo "install: find_package(vellix) works"

# Kept between runs, so that only the first one builds vellix from scratch.
cmake -S "$src/tests/e2e/outside" -B "$work/subdir" "${same[@]}" -DVELLIX_SOURCE_DIR="$src" \
    >"$work/subdir.log" 2>&1 || { cat "$work/subdir.log"; fail "configuring with vellix as a subdirectory failed"; }
cmake --build "$work/subdir" >>"$work/subdir.log" 2>&1 \
    || { cat "$work/subdir.log"; fail "building with vellix as a subdirectory failed"; }
runoutside "$work/subdir/outside"
echo "install: add_subdirectory(vellix) works"

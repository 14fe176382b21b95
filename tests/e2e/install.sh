#!/usr/bin/env bash
# vellix as another project uses it. Installs the build tree into a scratch prefix and moves it
# elsewhere (the package must be relocatable), then, with Ninja and with Unix Makefiles, builds
# the small project in outside/ against the installed package (find_package) and runs it
# headless, and builds the same project with vellix as a subdirectory and runs that too. Against
# the installed package it also builds outside/ with the headers on plain -I, records and then
# checks its own headless test's golden image (vellix_add_headless_test) across a clean build,
# and, for the offline backend, builds the C program in outside/c with CMake and the C and C++
# programs with pkg-config alone. Every build is warning-free at outside's -Wall -Wextra
# -Wshadow -Wnon-virtual-dtor, and none has the backend's sources on its include path.
#   install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
work=$build/e2e-install
prefix=$work/prefix
# outside/ is copied afresh on every run: the copy is newer than every object built from it, so
# each run compiles it again and sees its warnings, and its golden image is recorded there.
outside=$work/src/outside
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc 2>/dev/null || echo 2)}
fail() { echo "install: $*" >&2; exit 1; }

cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt" | head -n 1; }
# The outside project is built as the tree was (compilers, flags, sanitizers), or a sanitised
# library would not link into it.
same=(-DCMAKE_C_COMPILER="$(cached CMAKE_C_COMPILER)"
      -DCMAKE_CXX_COMPILER="$(cached CMAKE_CXX_COMPILER)"
      -DCMAKE_BUILD_TYPE="$(cached CMAKE_BUILD_TYPE)"
      -DCMAKE_C_FLAGS="$(cached CMAKE_C_FLAGS)"
      -DCMAKE_CXX_FLAGS="$(cached CMAKE_CXX_FLAGS)"
      -DCMAKE_EXE_LINKER_FLAGS="$(cached CMAKE_EXE_LINKER_FLAGS)"
      -DCMAKE_EXPORT_COMPILE_COMMANDS=ON)
# The tree's own generator first, then the other of the two.
generators=("$(cached CMAKE_GENERATOR)")
for g in Ninja "Unix Makefiles"; do [ "$g" = "${generators[0]}" ] || generators+=("$g"); done

# Runs an outside program headless, with no display, for three frames.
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

# Fails when a build log has a compiler warning, or a compile line of FILE (main.cpp) reaches
# backend/src; with a third argument, also when that line takes the installed headers other
# than with plain -I.
checkbuild() {
    local dir=$1 log=$2 plain=${3:-}
    if grep -n 'warning:' "$log"; then fail "warnings in $(basename "$dir")'s build (see $log)"; fi
    python3 - "$dir/compile_commands.json" "$plain" <<'PY' || fail "outside's include path in $(basename "$dir")"
import json, sys
for entry in json.load(open(sys.argv[1])):
    if entry["file"].endswith("outside/main.cpp"):
        line = entry.get("command") or " ".join(entry["arguments"])
        if "backend/src" in line:
            sys.exit("backend/src is on outside's include path: " + line)
        inc = sys.argv[2]
        if inc and ("-I" + inc + " " not in line or "-isystem " + inc + " " in line):
            sys.exit("the headers in " + inc + " are not on plain -I: " + line)
        break
else:
    sys.exit("no compile line for main.cpp")
PY
}

tagof() { tr -cd 'a-z' <<<"${1,,}"; }   # Ninja: ninja, Unix Makefiles: unixmakefiles
# configure NAME LOG ARGS...: configures outside (or a part of it) into $work/NAME.
configure() {
    local name=$1 log=$2
    shift 2
    cmake -B "$work/$name" "${same[@]}" "$@" >"$log" 2>&1 \
        || { cat "$log"; fail "configuring $name failed"; }
}
buildit() {
    cmake --build "$work/$1" --parallel "$jobs" >>"$2" 2>&1 || { cat "$2"; fail "building $1 failed"; }
}

rm -rf "$prefix" "$work/staging" "$work/src" "$work"/installed* "$work/c" "$work/pkgconfig" "$work/noraylib"
mkdir -p "$work/src"
cp -R "$src/tests/e2e/outside" "$outside"

# Installed into one place and used from another.
cmake --install "$build" --prefix "$work/staging" >"$work/install.log" \
    || { cat "$work/install.log"; fail "cmake --install failed"; }
mv "$work/staging" "$prefix"

for f in include/vellix/program.hpp include/vellix/scenes/scene.hpp include/vellix/scenes/node2d.hpp \
         include/vellix/scenes/nodes.hpp include/vellix/toint.hpp include/murmel/term.hpp \
         lib/cmake/vellix/vellixConfig.cmake lib/cmake/vellix/vellixConfigVersion.cmake \
         lib/cmake/vellix/vellixTargets.cmake lib/cmake/vellix/VellixHeadlessTest.cmake \
         lib/pkgconfig/vellix.pc; do
    [ -f "$prefix/$f" ] || fail "not installed: $f"
done
ls "$prefix"/lib/libvellix.* >/dev/null 2>&1 || fail "not installed: the vellix library"
offline=
if grep -q "^set(VELLIX_OFFLINE_BACKEND ON)" "$prefix/lib/cmake/vellix/vellixConfig.cmake"; then
    offline=1
    for f in include/vellix/backend/raylib.h include/vellix/backend/raymath.h include/vellix/backend/vellix/harness.hpp \
             lib/pkgconfig/vellix-backend.pc; do
        [ -f "$prefix/$f" ] || fail "not installed: $f"
    done
fi
# The backend's raylib.h must never land where it would shadow a real raylib.
[ ! -e "$prefix/include/raylib.h" ] || fail "include/raylib.h installed at the top of the include root"
# The package must not point back into the build or source tree.
if grep -rlF -e "$build" -e "$src" -e "$work/staging" "$prefix/lib/cmake/vellix" "$prefix/lib/pkgconfig"; then
    fail "the installed package refers to the build or source tree, or to where it was installed"
fi
# Nor to the libraries of the machine that built it, by path.
if grep -nE '/[^ ;"]*libstb' "$prefix"/lib/cmake/vellix/*.cmake "$prefix"/lib/pkgconfig/*.pc; then
    fail "the installed package names libstb by a path of the build machine"
fi

# Where the tree found its raylib, for a package built on a real one: the consumer adds it.
paths="$prefix"
if [ -z "$offline" ]; then
    raylibpath=$(cached CMAKE_PREFIX_PATH)
    paths="$prefix${raylibpath:+;$raylibpath}"
    # With vellix's prefix alone, finding the package fails with a message that names the raylib
    # it was built on and the prefix to add (unless that raylib is on the default search path).
    if cmake -S "$outside" -B "$work/noraylib" "${same[@]}" -DCMAKE_PREFIX_PATH="$prefix" >"$work/noraylib.log" 2>&1; then
        echo "install: raylib is found without its prefix here: the message for a missing one is not checked"
    else
        grep -q "vellix was built on raylib" "$work/noraylib.log" && grep -qF "CMAKE_PREFIX_PATH" "$work/noraylib.log" \
            || { cat "$work/noraylib.log"; fail "without raylib's prefix, the error does not say which raylib to add"; }
        echo "install: without raylib's prefix, the error names the raylib to add"
    fi
fi
# A real raylib has no headless mode: its programs are built, not run, here.
run() { [ -z "$offline" ] || runoutside "$@"; }

for gen in "${generators[@]}"; do
    tag=$(tagof "$gen")

    configure "installed-$tag" "$work/installed-$tag.log" -S "$outside" -G "$gen" -DCMAKE_PREFIX_PATH="$paths"
    buildit "installed-$tag" "$work/installed-$tag.log"
    checkbuild "$work/installed-$tag" "$work/installed-$tag.log"
    run "$work/installed-$tag/outside"
    echo "install: find_package(vellix) works ($gen)"

    # Kept between runs, so that only the first one builds vellix from scratch.
    configure "subdir-$tag" "$work/subdir-$tag.log" -S "$outside" -G "$gen" -DVELLIX_SOURCE_DIR="$src" \
        -DCMAKE_PREFIX_PATH="$paths" -DVELLIX_BACKEND="$(cached VELLIX_BACKEND)"
    buildit "subdir-$tag" "$work/subdir-$tag.log"
    checkbuild "$work/subdir-$tag" "$work/subdir-$tag.log"
    run "$work/subdir-$tag/outside"
    echo "install: add_subdirectory(vellix) works ($gen)"
done

gen=${generators[0]} tag=$(tagof "${generators[0]}")
# The installed headers on plain -I, each also on its own: the application's warnings reach
# them, and find nothing.
configure installed-plain "$work/installed-plain.log" -S "$outside" -G "$gen" -DCMAKE_PREFIX_PATH="$paths" \
    -DOUTSIDE_PLAIN_INCLUDES=ON
buildit installed-plain "$work/installed-plain.log"
checkbuild "$work/installed-plain" "$work/installed-plain.log" "$prefix/include"
for h in vellix_toint_hpp vellix_scenes_themes_hpp murmel_term_hpp; do
    grep -q "/headers/$h.cpp\"" "$work/installed-plain/compile_commands.json" || fail "$h was not compiled on its own"
done
echo "install: the installed headers are warning-free on plain -I"

[ -n "$offline" ] || { echo "install: a package on a real raylib: no harness, C or pkg-config checks"; exit 0; }

# The application's headless test: its golden image, recorded under ctest, lands in its sources
# (not the build tree) and still matches after the build tree is removed and made again.
testlog=$work/installed-test.log
golden=$outside/golden/outside.png
(cd "$work/installed-$tag" && VELLIX_GOLDEN_UPDATE=1 ctest --output-on-failure >"$testlog" 2>&1) \
    || { cat "$testlog"; fail "recording the headless test's golden image failed"; }
[ -f "$golden" ] || { cat "$testlog"; fail "the headless test did not record $golden"; }
if find "$work/installed-$tag" -name outside.png | grep .; then fail "a golden image was written into the build tree"; fi
rm -rf "$work/installed-$tag"
configure "installed-$tag" "$work/installed-$tag.log" -S "$outside" -G "$gen" -DCMAKE_PREFIX_PATH="$prefix"
buildit "installed-$tag" "$work/installed-$tag.log"
(cd "$work/installed-$tag" && ctest --output-on-failure >>"$testlog" 2>&1) \
    || { cat "$testlog"; fail "the headless test does not match its golden image after a clean build"; }
grep -q '100% tests passed, 0 tests failed out of 1$' "$testlog" || { cat "$testlog"; fail "the headless test did not run"; }
echo "install: vellix_add_headless_test records and finds its golden image beside its sources"

# A C project links the backend target with nothing of its own.
configure c "$work/c.log" -S "$outside/c" -G "$gen" -DCMAKE_PREFIX_PATH="$prefix"
buildit c "$work/c.log"
if grep -n 'warning:' "$work/c.log"; then fail "warnings in the C program's build (see $work/c.log)"; fi
runoutside "$work/c/outsidec"
echo "install: a C project links vellix::backend"

# pkg-config alone gives working command lines, for C (vellix-backend) and C++ (vellix).
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig${PKG_CONFIG_PATH:+:$PKG_CONFIG_PATH}
mkdir -p "$work/pkgconfig"
pclog=$work/pkgconfig/build.log
read -r -a cflags <<<"$(cached CMAKE_C_FLAGS)"
read -r -a cxxflags <<<"$(cached CMAKE_CXX_FLAGS)"
read -r -a ldflags <<<"$(cached CMAKE_EXE_LINKER_FLAGS)"
read -r -a pcc <<<"$(pkg-config --cflags --libs vellix-backend)" || fail "pkg-config vellix-backend failed"
read -r -a pccxx <<<"$(pkg-config --cflags --libs vellix)" || fail "pkg-config vellix failed"
"$(cached CMAKE_C_COMPILER)" ${cflags[@]+"${cflags[@]}"} -Wall -Wextra -Wshadow "$outside/c/main.c" -o "$work/pkgconfig/outsidec" \
    "${pcc[@]}" ${ldflags[@]+"${ldflags[@]}"} >"$pclog" 2>&1 || { cat "$pclog"; fail "the C program does not build with pkg-config"; }
"$(cached CMAKE_CXX_COMPILER)" -std=c++20 ${cxxflags[@]+"${cxxflags[@]}"} -Wall -Wextra -Wshadow -Wnon-virtual-dtor \
    -DOUTSIDE_HARNESS=1 "$outside/main.cpp" -o "$work/pkgconfig/outside" "${pccxx[@]}" ${ldflags[@]+"${ldflags[@]}"} \
    >>"$pclog" 2>&1 || { cat "$pclog"; fail "the C++ program does not build with pkg-config"; }
if grep -n 'warning:' "$pclog"; then fail "warnings in the pkg-config builds (see $pclog)"; fi
runoutside "$work/pkgconfig/outsidec"
runoutside "$work/pkgconfig/outside"
echo "install: pkg-config vellix-backend (C) and vellix (C++) work"

#!/usr/bin/env bash
# The backend choice at configure time: forcing raylib where there is none fails with a message
# that says what to do, an unknown choice fails, and the offline backend says that it was taken.
#   backend_forced.sh BUILD_DIR SOURCE_DIR
set -euo pipefail

build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
work=$build/e2e-backend
fail() { echo "backend_forced: $*" >&2; exit 1; }
generator=$(sed -n 's/^CMAKE_GENERATOR:[A-Z]*=//p' "$build/CMakeCache.txt")

rm -rf "$work"
mkdir -p "$work/nopc"
trap 'rm -rf "$work"' EXIT

# Hide any raylib this machine may have: its CMake package, and pkg-config's (an empty search path).
configure() {
    local dir=$work/$1
    shift
    PKG_CONFIG_LIBDIR=$work/nopc PKG_CONFIG_PATH= \
        cmake -S "$src" -B "$dir" -G "${generator:-Ninja}" -DCMAKE_DISABLE_FIND_PACKAGE_raylib=ON \
        -DVELLIX_BUILD_DEMO=OFF -DVELLIX_BUILD_TESTS=OFF -DVELLIX_BUILD_EXAMPLES=OFF "$@" >"$dir.log" 2>&1
}

if configure forced -DVELLIX_BACKEND=raylib; then
    cat "$work/forced.log"; fail "VELLIX_BACKEND=raylib configured without raylib"
fi
grep -q 'VELLIX_BACKEND=raylib, but no raylib 5.x was found' "$work/forced.log" \
    || { cat "$work/forced.log"; fail "no clear message for a forced raylib that is missing"; }
grep -q 'VELLIX_FETCH_RAYLIB=ON' "$work/forced.log" || { cat "$work/forced.log"; fail "the message does not name the way out"; }

if configure bogus -DVELLIX_BACKEND=bogus; then
    cat "$work/bogus.log"; fail "VELLIX_BACKEND=bogus configured"
fi
grep -q "VELLIX_BACKEND must be auto, raylib or offline, not 'bogus'" "$work/bogus.log" \
    || { cat "$work/bogus.log"; fail "no clear message for an unknown backend"; }

for choice in offline auto; do
    configure "$choice" -DVELLIX_BACKEND=$choice || { cat "$work/$choice.log"; fail "VELLIX_BACKEND=$choice failed to configure"; }
    [ "$(grep -c '^-- vellix: raylib: ' "$work/$choice.log")" = 1 ] \
        || { cat "$work/$choice.log"; fail "VELLIX_BACKEND=$choice: not exactly one line saying which raylib was taken"; }
    grep -q '^-- vellix: raylib: offline backend' "$work/$choice.log" \
        || { cat "$work/$choice.log"; fail "VELLIX_BACKEND=$choice without raylib did not take the offline backend"; }
done
echo "backend_forced: forced, unknown, offline and auto choices behave"

#!/usr/bin/env bash
# The demo and the gallery under valgrind's memcheck, headless for 300 frames each: no invalid
# read or write, no use of uninitialised memory, no bad free, and no memory definitely lost, save
# the demo's nodes, which it never frees by design. Each must also end with status 0.
# Arguments: build directory, source directory.
#
# Skipped (status 0, with a note) when valgrind is not installed, and in a sanitizer build,
# whose binaries valgrind cannot run.
set -u
build=${1:?build directory}
src=${2:?source directory}
: "$src"

if ! command -v valgrind >/dev/null; then
    echo "SKIP: valgrind is not installed (Debian package valgrind)"
    exit 0
fi

out=$build/e2e/valgrind
mkdir -p "$out"
# The demo allocates its two nodes in boot and never frees them.
cat >"$out/demo.supp" <<'EOF'
{
   demo-nodes-never-freed
   Memcheck:Leak
   match-leak-kinds: definite,indirect
   fun:_Znwm
   ...
   fun:_ZN8launcher4bootEv
}
EOF

failed=0
check() {
    local name=$1 bin=$2 supp=${3:-}
    if [[ ! -x $bin ]]; then
        echo "FAIL: no $name at $bin"
        failed=1
        return
    fi
    if nm "$bin" 2>/dev/null | grep -q ' __asan_init$' || ldd "$bin" 2>/dev/null | grep -q libasan; then
        echo "SKIP: $name is built with AddressSanitizer"
        return
    fi
    local args=(--error-exitcode=99 --leak-check=full --show-leak-kinds=definite,indirect
                --errors-for-leak-kinds=definite,indirect --track-origins=yes --num-callers=30)
    [[ -n $supp ]] && args+=(--suppressions="$supp")
    VELLIX_HEADLESS=1 VELLIX_HEADLESS_FRAMES=300 valgrind "${args[@]}" "$bin" >"$out/$name.out" 2>"$out/$name.err"
    local rc=$?
    local summary
    summary=$(grep -o 'ERROR SUMMARY: .*' "$out/$name.err" | tail -1)
    if [[ $rc -ne 0 ]]; then
        echo "FAIL: $name under valgrind: status $rc, $summary"
        grep -E '^==[0-9]+== (Invalid|Conditional|Use of|Mismatched|Syscall|Source and|[0-9,]+ .*(definitely|indirectly) lost)' \
            "$out/$name.err" | head -20
        echo "      (whole report: $out/$name.err)"
        failed=1
    else
        echo "$name: $summary"
    fi
}

check demo "$build/vellix-demo" "$out/demo.supp"
check gallery "$build/vellix-gallery"

[[ $failed == 0 ]] && echo "valgrind: all checks passed"
exit "$failed"

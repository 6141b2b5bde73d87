#!/usr/bin/env bash
# The resource embedder (tools/embed_resources.cpp) on its own:
#
#   embedder_test.sh <vostrel-embed-resources>
#
# Every byte value and an empty file come out as written, under their paths
# below the base; what it cannot make a good table of (a file outside the
# base, a symbol that is no C++ name, two files of one name, a missing
# file) fails with a message and writes nothing.
set -euo pipefail

tool=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0
check() {  # check <description> <command...>
    local what=$1
    shift
    if "$@"; then echo "ok   $what"; else echo "FAIL $what" >&2; failures=$((failures + 1)); fi
}

mkdir -p "$tmp/base/a" "$tmp/outside"
printf "$(printf '\\%03o' $(seq 0 255))" >"$tmp/base/a/all-bytes.bin"
: >"$tmp/base/empty.txt"
echo outside >"$tmp/outside/x.txt"

"$tool" --symbol TestResources --base-dir "$tmp/base" --output "$tmp/out.cpp" --header "$tmp/out.h" \
    "$tmp/base/a/all-bytes.bin" "$tmp/base/empty.txt"
# The first array's bytes, read back from the source, against the file's.
written=$(awk '/^const unsigned char r0\[\]/ {on = 1} on {print} on && /};/ {exit}' "$tmp/out.cpp" |
    grep -o '0x[0-9a-f][0-9a-f]' | tr -d '\n')
expected=$(od -An -v -tx1 "$tmp/base/a/all-bytes.bin" | tr -s ' \n' ' ' | sed 's/ \([0-9a-f][0-9a-f]\)/0x\1/g; s/ //g')
check "all 256 byte values come out in order" [ "$written" = "$expected" ]
check "the files are named by their paths below the base, with their sizes" \
    grep -q '{"a/all-bytes.bin", r0, 256},' "$tmp/out.cpp"
check "… an empty file too" grep -q '{"empty.txt", r1, 0},' "$tmp/out.cpp"
check "the header declares the store's function" grep -q 'const TResourceStore& TestResources();' "$tmp/out.h"

refused() {  # refused <message part> <arguments...>: fails, says why, writes nothing
    local part=$1 err
    shift
    rm -f "$tmp/bad.cpp"
    if err=$("$tool" --output "$tmp/bad.cpp" "$@" 2>&1); then return 1; fi
    [[ $err == *"$part"* ]] && [ ! -e "$tmp/bad.cpp" ]
}
check "a file outside the base is refused" refused "not inside the base" --symbol S --base-dir "$tmp/base" "$tmp/outside/x.txt"
check "a symbol that is no C++ name is refused" refused "not a C++ name" --symbol 1st-table --base-dir "$tmp/base" "$tmp/base/empty.txt"
check "two files of one name are refused" refused "two files are named" --symbol S --base-dir "$tmp/base" \
    "$tmp/base/empty.txt" "$tmp/base/a/../empty.txt"
check "a missing file is refused" refused "cannot read" --symbol S --base-dir "$tmp/base" "$tmp/base/none.txt"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "all checks passed: the embedder"

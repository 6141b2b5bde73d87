#!/usr/bin/env bash
# Every installed header compiles on its own, against the install prefix
# alone, with the flags pkg-config gives a host: a public header that
# reaches an internal one (internal/ folders are never installed), or that
# leans on what its includer happened to bring, fails here. An internal
# header found installed fails too.
#
#   check-public-headers.sh <prefix> [c++ compiler]
set -euo pipefail

prefix=$(cd "$1" && pwd)
cxx=${2:-c++}
export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
cflags=$(pkg-config --cflags vostrel)
include=$prefix/include/vostrel
[ -d "$include" ] || { echo "no headers installed under $include" >&2; exit 1; }

mapfile -t headers < <(cd "$include" && find . -name '*.h' | sed 's|^\./||' | sort)
[ ${#headers[@]} -gt 0 ] || { echo "no headers installed under $include" >&2; exit 1; }

internal=$(printf '%s\n' "${headers[@]}" | grep '/internal/' || true)
if [ -n "$internal" ]; then
    echo "internal headers installed:" >&2
    echo "$internal" >&2
    exit 1
fi

# One compiler run per header, two at a time; each prints its header on failure.
export cxx cflags
failed=$(printf '%s\n' "${headers[@]}" | xargs -P 2 -I{} sh -c '
    # shellcheck disable=SC2086  # the flags are words
    printf "#include <%s>\n" "$1" | "$cxx" -std=c++20 -fsyntax-only $cflags -x c++ - 2>/dev/null || echo "$1"
' sh {})
if [ -n "$failed" ]; then
    echo "headers that do not compile alone:" >&2
    echo "$failed" >&2
    # The first one's errors, to see why.
    first=$(echo "$failed" | head -n 1)
    # shellcheck disable=SC2086
    printf '#include <%s>\n' "$first" | "$cxx" -std=c++20 -fsyntax-only $cflags -x c++ - 2>&1 | head -n 20 >&2 || true
    exit 1
fi
echo "public headers: ${#headers[@]} installed, each compiles alone"

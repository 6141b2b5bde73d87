#!/usr/bin/env bash
# A complete program from the docs (scripts/doc-snippets), built and run on
# a virtual display with a window manager (openbox):
#
#   tests/e2e/doc_snippet_e2e.sh <source> <program> <reference> [<build dir> <target>]
#
# With a build dir, the program is first built there (cmake --build
# --target): a snippet that no longer compiles fails here. Then:
# - its window has no frame of the window manager's (_NET_FRAME_EXTENTS
#   all 0), so the bar is its only title bar;
# - its bar shows the snippet's own menu: the menus named by the
#   snippet's .Menu(name, text, ...) calls, in that order. Its bar's band
#   is compared with the one of doc_snippet_reference, a borderless window
#   of the same size and caption with a bar holding just those menus;
#   the frame's own menu, or another order, shows as a difference;
# - Alt+F4 ends it with status 0.
set -euo pipefail
e2e_needs="xprop"
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

[ $# -ge 3 ] || { echo "usage: $0 <source> <program> <reference> [<build dir> <target>]" >&2; exit 2; }
source_file=$1 program=$2 reference=$3
if [ $# -ge 5 ]; then
    if ! cmake --build "$4" --target "$5" >"$tmp/build.log" 2>&1; then
        tail -n 40 "$tmp/build.log" >&2
        die "the snippet does not build ($source_file)"
    fi
    echo "ok   it builds"
fi
for f in "$program" "$reference"; do
    [ -x "$f" ] || die "no program at $f"
done

# The band the bar draws its row in, at scale 1.
band=64

# The snippet's menus as its builder names them: the text, the second
# argument of each .Menu(...) call.
mapfile -t menus < <(tr '\n' ' ' <"$source_file" | grep -oE '\.Menu\( *"[^"]*" *, *"[^"]*"' |
    sed -E 's/.*"[^"]*" *, *"([^"]*)"$/\1/')
check "the snippet makes a menu of its own (.Menu(name, text) in $source_file): ${menus[*]}" [ ${#menus[@]} -gt 0 ]

# The shown window of the process $pid; sets id.
find_own_window() { id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1); [ -n "$id" ]; }
# Starts a program, waits for its window, moves the pointer off it.
start() {
    "$@" >"$tmp/stdout" 2>"$tmp/stderr" &
    pid=$!
    wait_for 20 find_own_window || die "no shown window of $1 within 20 s"
    xdotool mousemove 1900 1060
    sleep 1
}
# The top band of the window's client area, as a picture.
shoot_band() {
    shoot "$tmp/whole.png"
    convert "$tmp/whole.png" -crop "${width}x${band}+0+0" +repage "$1"
}
frame_extents() { xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= *//'; }

start "$program"
extents=$(frame_extents)
check "the window manager draws no frame around it (_NET_FRAME_EXTENTS: $extents)" [ "$extents" = "0, 0, 0, 0" ]
size=$(geometry)
width=${size%x*} height=${size#*x}
caption=$(xdotool getwindowname "$id")
shoot_band "$tmp/snippet.png"
xdotool key alt+F4
check_ends_cleanly "Alt+F4 in the snippet's window" 10

if [ ${#menus[@]} -gt 0 ]; then
    start "$reference" "$width" "$height" "$caption" "${menus[@]}"
    shoot_band "$tmp/reference.png"
    xdotool key alt+F4
    check_ends_cleanly "Alt+F4 in the reference's window" 10

    differing=$(compare -metric AE -fuzz 2% "$tmp/snippet.png" "$tmp/reference.png" null: 2>&1 || true)
    differing=${differing%% *}
    check "its bar shows its own menus, ${menus[*]} ($differing pixels of the ${width}x$band band differ from the reference's)" \
        [ "$differing" -le 20 ]
fi
finish "doc snippet $(basename "$source_file" .cpp)"

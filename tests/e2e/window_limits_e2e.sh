#!/usr/bin/env bash
# The window asked to grow past what it can draw, on a virtual display with
# no window manager (so the requests reach the window unfiltered):
#
#   tests/e2e/window_limits_e2e.sh [path/to/vostrel]
#
# For each size in a table, another client resizes the program's window;
# the program must stay up, ask its window back within the limit (16384 a
# side, 2^26 pixels in all) and say why once on stderr. Within the limit a
# size is kept. Afterwards, at its first size, the window is drawn again.
set -euo pipefail

export XVFB_NO_WM=1
e2e_needs="Xvfb xprop xdotool import convert"
e2e_timeout=120
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

program=$(program_path "${1:-$root/build/vostrel}")

"$program" >"$tmp/stdout" 2>"$tmp/stderr" &
pid=$!
wait_for 10 find_window || die "no shown window named Form1 within 10 s"
wait_for 5 geometry_is 860x385 || die "the window is $(geometry), not 860x385"

# asked size -> the size the window must end at
cases=(
    "1900x1000 1900x1000"
    "16385x200 16384x200"
    "12000x12000 12000x5592"
    "20000x20000 16384x4096"
    "32767x32767 16384x4096"
    "16384x300 16384x300"
)
for c in "${cases[@]}"; do
    read -r asked fitted <<<"$c"
    xdotool windowsize "$id" "${asked%x*}" "${asked#*x}"
    check "asked $asked, the window ends at $fitted" wait_for 15 geometry_is "$fitted"
    check "still running after $asked" kill -0 "$pid"
done

said=$(grep -c 'more than can be drawn' "$tmp/stderr" || true)
check "the reason said once (said $said times)" [ "$said" -eq 1 ]
grep -m1 'more than can be drawn' "$tmp/stderr" || true

xdotool windowsize "$id" 860 385
check "back at 860x385" wait_for 10 geometry_is 860x385
# The band across the top is drawn again at the small size.
band_drawn() { shoot "$tmp/after.png" && varied "$tmp/after.png"; }
check "drawn again at 860x385" wait_for 10 band_drawn

kill -TERM "$pid"
check_ends_cleanly "SIGTERM" 10
finish "window limits"

#!/usr/bin/env bash
# Resizing the borderless window from its edges, on a virtual display with
# a window manager (openbox), driven by xdotool:
#
#   tests/e2e/window_frame_e2e.sh path/to/vostrel path/to/x_cursor
#
# The pointer shows the resize direction over the edges and corners and the
# plain arrow elsewhere; a drag from the right edge and one from the
# bottom-left corner resize the window through the window manager; a press
# in the top-right corner's outermost pixels resizes too, while the rest of
# the close button's square still closes the program. A press the window
# manager took for a resize, released outside the window, leaves nothing
# behind: back in the window, a click on 文件 opens its menu, though SDL
# still places presses in the corner.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

vostrel=$(program_path "${1:-$root/build/vostrel}")
x_cursor=$(program_path "${2:-$root/build/tests/x_cursor}")

start_program "$vostrel"

cursor_at() { at "$1" "$2"; "$x_cursor"; }
place() { xdotool getwindowgeometry --shell "$id" | awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ {v[$1]=$2} END {print v["X"] "," v["Y"] " " v["WIDTH"] "x" v["HEIGHT"]}'; }

# --- The cursor: the shapes are compared, not named (names come from the theme).
arrow=$(cursor_at 400 200)
we=$(cursor_at 859 200)
ns=$(cursor_at 400 384)
corner=$(cursor_at 1 1)
echo "     cursors: inside '$arrow', right edge '$we', bottom edge '$ns', top-left corner '$corner'"
check "over the right edge the cursor is no longer the arrow" [ "$we" != "$arrow" ]
check "… the left edge shows the same arrow as the right" [ "$(cursor_at 0 200)" = "$we" ]
check "over the bottom edge another shape again" [ "$ns" != "$arrow" -a "$ns" != "$we" ]
check "… the top edge over the title bar shows it too" [ "$(cursor_at 400 1)" = "$ns" ]
check "the corner has its own shape" [ "$corner" != "$arrow" -a "$corner" != "$we" -a "$corner" != "$ns" ]
nesw=$(cursor_at 0 384)
check "the top-right corner, over the close button, shows the bottom-left corner's shape" \
    [ "$(cursor_at 859 0)" = "$nesw" -a "$nesw" != "$corner" -a "$nesw" != "$arrow" ]
check "the close button's own square keeps the arrow" [ "$(cursor_at 844 16)" = "$arrow" ]
check "back inside, the arrow" [ "$(cursor_at 400 200)" = "$arrow" ]

# --- Resizing through the window manager.
drag_from() {  # drag_from <x> <y> <dx> <dy>, in steps of a fifth
    at "$1" "$2" 0.2
    xdotool mousedown 1
    sleep 0.3
    for _ in 1 2 3 4 5; do xdotool mousemove_relative -- $(($3 / 5)) $(($4 / 5)); sleep 0.08; done
    xdotool mouseup 1
    sleep 0.6
}
before=$(place)
read -r pos _ <<<"$before"
drag_from 859 200 100 0
check "a drag of 100 from the right edge widens the window (from $before, got $(place))" \
    [ "$(place)" = "$pos 960x385" ]
shoot "$tmp/wider.png"
check "… and the program draws the wider window" [ "$(png_size "$tmp/wider.png")" = 960x385 ]
check "… the new part too (the client area's grey at 940,300)" [ "$(pixels "$tmp/wider.png" 940,300)" = "srgb(80,80,80)" ]

read -r pos _ <<<"$(place)"
x=${pos%,*} y=${pos#*,}
drag_from 0 384 -50 40
check "a drag of -50,40 from the bottom-left corner grows the window leftwards and down (got $(place))" \
    [ "$(place)" = "$((x - 50)),$y 1010x425" ]

# --- A resize whose release the window manager keeps: from 2 px inside the
# bottom-right corner far up-left, to the smallest window, released outside.
# A motion in the corner comes just after the press, before the window
# manager takes the pointer: SDL's last place is then the corner, and it
# sees no motion when the pointer comes back.
size=$(geometry)
w=${size%x*} h=${size#*x}
at $((w - 2)) $((h - 2)) 0.2
xdotool mousedown 1 mousemove_relative -- 1 1
sleep 0.3
for _ in 1 2 3 4 5; do xdotool mousemove_relative -- -300 -150; sleep 0.08; done
xdotool mouseup 1
sleep 0.6
check "the drag up-left shrank the window (to $(geometry))" [ "$(geometry)" != "$size" ]
xdotool windowsize "$id" "$w" "$h"
wait_for 5 geometry_is "$size" || true
at 80 48
xdotool click 1
sleep 0.4
check "back in the window, a click on 文件 opens its menu" is_black $file_panel
xdotool click 1
sleep 0.4
check "… and a second click closes it" is_background $file_panel

# --- The top-right corner: its outermost pixels resize, the rest of the
# close button's square closes.
read -r pos size <<<"$(place)"
w=${size%x*}
x=${pos%,*} y=${pos#*,}
drag_from $((w - 1)) 0 40 -30
check "a drag of 40,-30 from the top-right corner's outer pixel resizes the window (from $pos $size, got $(place))" \
    [ "$(place)" = "$x,$((y - 30)) $((w + 40))x$((${size#*x} + 30))" ]
check "… and the program runs on" kill -0 "$pid"
width=$(geometry)
at $((${width%x*} - 8)) 8
xdotool click 1
check_ends_cleanly "a click inside the close button's square"
finish "window frame"

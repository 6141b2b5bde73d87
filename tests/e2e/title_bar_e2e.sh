#!/usr/bin/env bash
# The title bar in the real window, driven by xdotool on a virtual display:
#
#   tests/e2e/title_bar_e2e.sh [path/to/vostrel]
#
# The menu: "文件" opens its panel, hovering "打开" and "打开-剪切" opens
# two cascades where they belong, clicking "保存" closes everything, and a
# click on a caption button or a sample control while a menu is open closes
# the menu and then does what the button or control does. The chrome: the close button glows red, a
# drag moves the window by the pointer's travel, a double-click on the
# bar's free area maximises and restores, and the close button ends the
# program with status 0.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

vostrel=$(program_path "${1:-$root/build/vostrel}")

start_program "$vostrel"

# --- The menu.
check_menu_round_trip

# A caption button clicked while a menu is open: the menu closes, then the
# button maximises the window.
click_at 80 48
check "the menu is open again" is_black $file_panel
at 812 16 0.5   # over the maximise button; a timer tick intercepts it
xdotool click 1
wait_for 5 geometry_is 1920x1080 || true
check "the maximise click ran after the menu closed (got $(geometry))" geometry_is 1920x1080
check "the panel closed" is_background $file_panel

# A sample control clicked while a menu is open: the menu closes and the
# control's own click runs (chk1, at 366,594 when maximised, takes its tick).
check_box() { shoot "$tmp/b.png" && convert "$tmp/b.png" -crop 20x20+366+594 +repage "$1"; }
at 700 300
check_box "$tmp/unchecked.png"
click_at 80 48
check "the menu opens over the maximised window" is_black $file_panel
at 373 603 0.5   # a timer tick intercepts chk1
xdotool click 1
sleep 0.4
at 700 300
check "clicking chk1 closed the panel" is_background $file_panel
check_box "$tmp/checked.png"
check "chk1's own click ran: its box shows the tick" [ "$(differing_percent "$tmp/unchecked.png" "$tmp/checked.png")" -gt 5 ]
at 1872 16 0.3   # the restore button, second from the right
xdotool click 1
wait_for 5 geometry_is 860x385 || true
check "the restore click brings back 860x385 (got $(geometry))" geometry_is 860x385
sleep 0.5

# --- The caption buttons glow under the pointer.
at 400 200 0.3
unlit=$(colour_at 831,2)
at 844 16 0.5
glow=$(colour_at 831,2)
red=$(convert "$tmp/s.png" -format '%[fx:int(255*p{831,2}.r)] %[fx:int(255*p{831,2}.g)] %[fx:int(255*p{831,2}.b)]' info:)
read -r r g b <<<"$red"
check "the close button glows red under the pointer ($glow)" [ "$r" -gt 120 -a "$g" -lt 90 -a "$b" -lt 90 ]
at 400 200 0.4
check "… and stops when the pointer leaves" [ "$(colour_at 831,2)" = "$unlit" ]

# --- Dragging the bar's free area moves the window by the pointer's travel.
before=$(position)
at 400 20 0.2
xdotool mousedown 1
for _ in 1 2 3 4 5; do xdotool mousemove_relative -- 20 10; sleep 0.08; done
xdotool mouseup 1
sleep 0.5
after=$(position)
expected=$(awk -F, -v a="$before" 'BEGIN {split(a, p, ","); print p[1] + 100 "," p[2] + 50}')
check "a drag of 100,50 moved the window from $before to $expected (got $after)" [ "$after" = "$expected" ]

# --- A double-click on the free area maximises, a second one restores.
at 400 20 0.2
xdotool click --repeat 2 --delay 60 1
wait_for 5 geometry_is 1920x1080 || true
check "a double-click on the bar maximises to the screen (got $(geometry))" geometry_is 1920x1080
shoot "$tmp/maximised.png"
at 400 20 0.2
xdotool click --repeat 2 --delay 60 1
wait_for 5 geometry_is 860x385 || true
check "a second double-click restores it (got $(geometry))" geometry_is 860x385

# --- The close button ends the program normally, once the restored window
# has stopped moving (under load its place may come after its size).
still() { local a; a=$(position); sleep 0.3; [ "$(position)" = "$a" ]; }
wait_for 5 still || true
at 844 16 0.3
xdotool click 1
check_ends_cleanly "the close button"
finish "title bar"

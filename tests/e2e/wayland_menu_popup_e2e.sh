#!/usr/bin/env bash
# The menu past the window's edges on native Wayland, at output scales 1
# and 2 (headless sway, a virtual pointer, grim and swaymsg, as in
# wayland_scale_e2e.sh):
#
#   tests/e2e/wayland_menu_popup_e2e.sh path/to/vostrel path/to/virtual_pointer
#
# In a 320 x 120 window the 文件 panel shows below the window and the 新建
# cascade beyond its right edge, each an xdg_popup of the window's, drawn
# at the output's scale; resting on an item drawn outside the window lights
# it; a click in the window takes the popups away, and the window keeps
# the keyboard all along.
set -euo pipefail

e2e_session=wayland
e2e_needs="grim jq"
e2e_timeout=100
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

vostrel=$(program_path "${1:-$root/build/vostrel}")
pointer=$(realpath "${2:-$root/build/tests/virtual_pointer}")

start_virtual_pointer "$pointer" "$extent_w" "$extent_h"
# A keyboard on the seat, so that the window has the keyboard focus to keep.
ptr keyboard
focused() { [ "$(swaymsg -t get_tree -r | jq -r '.. | objects | select(.name? == "Form1") | .focused' | head -n 1)" = true ]; }

# The colour of the output's pixel at a client point (the window's units).
screen_at() {
    local x y w h
    read -r x y w h <<<"$(rect)"
    grim "$tmp/screen.png"
    pixels "$tmp/screen.png" "$(awk -v v=$((x + ${1%,*})) -v s="$scale" 'BEGIN {printf "%d", v * s}'),$(awk -v v=$((y + ${1#*,})) -v s="$scale" 'BEGIN {printf "%d", v * s}')"
}
is_panel() { [ "$(screen_at "$1")" = "srgb(0,0,0)" ]; }
is_lit() { [ "$(screen_at "$1")" != "srgb(0,0,0)" ]; }
not_panel() { [ "$(screen_at "$1")" != "srgb(0,0,0)" ]; }

for s in 1 2; do
    output_scale "$s"
    ptr_to 5 5
    "$vostrel" >"$tmp/stdout" 2>"$tmp/stderr" &
    pid=$!
    wait_for 15 shown || die "scale $s: no window named Form1 in sway's tree within 15 s"
    swaymsg '[title="^Form1$"]' resize set width 320 px height 120 px >/dev/null
    swaymsg '[title="^Form1$"]' move position 100 100 >/dev/null
    sleep 0.8
    read -r _ _ w h <<<"$(rect)"
    check "scale $s: the window is 320x120 (got ${w}x$h)" [ "${w}x$h" = 320x120 ]
    check "scale $s: nothing is below the window at first" not_panel 150,150
    click_at 89 48
    check "scale $s: a press on 文件 shows its panel below the window" is_panel 150,150
    at 110 116 0.6
    check "scale $s: resting on 新建 shows its cascade beyond the right edge" is_panel 340,150
    grim "$tmp/wayland-cascade-$s.png"
    # 新建-剪切, wholly below the window and partly beyond its right edge.
    at 300 147 0.5
    check "scale $s: resting on an item outside the window lights it" is_lit 340,135
    check "scale $s: the window kept the keyboard with its popups shown" focused
    click_at 250 100
    check "scale $s: a click in the window takes the popups away" not_panel 150,150
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
done

eval "exec ${PTR[1]}>&-"
wait "$helper_pid" 2>/dev/null || true
helper_pid=""
finish "menu popups on Wayland"

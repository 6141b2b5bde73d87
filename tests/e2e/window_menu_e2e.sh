#!/usr/bin/env bash
# The window menu in the real window on a virtual display with openbox.
# Openbox binds Alt+Space to its own window menu, so that key shows the
# window manager's menu over the window (the screen changes there). It
# offers no _GTK_SHOW_WINDOW_MENU, so a right click on the title bar's free
# area opens the program's own menu (its black panel in the screenshot),
# and choosing 最大化 from it maximises the window.
#
#   tests/e2e/window_menu_e2e.sh [path/to/vostrel]
set -euo pipefail

e2e_needs="Xvfb openbox xprop xdotool import compare"
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

vostrel=$(program_path "${1:-$root/build/vostrel}")

start_program "$vostrel"
check "openbox lists no _GTK_SHOW_WINDOW_MENU" bash -c '! xprop -root _NET_SUPPORTED | grep -q _GTK_SHOW_WINDOW_MENU'

screen() { import -window root "$1"; }
xdotool windowactivate --sync "$id" 2>/dev/null || true
sleep 0.3
screen "$tmp/before-alt-space.png"
xdotool key alt+space
sleep 0.7
screen "$tmp/alt-space.png"
changed=$(compare -metric AE -fuzz 2% "$tmp/before-alt-space.png" "$tmp/alt-space.png" null: 2>&1 || true)
check "Alt+Space shows the window manager's window menu (${changed%% *} pixels changed)" [ "${changed%% *}" -gt 2000 ]
xdotool key Escape
sleep 0.5

# The panel opens at the pointer: 150 wide, four items of 32 under 2 of padding.
panel=530,120
background=$(colour_at $panel)
check "no panel before the click" [ "$background" != "srgb(0,0,0)" ]
at 400 50
xdotool click 3
sleep 0.5
shoot "$tmp/window-menu.png"
check "a right click on the free area shows the window menu" is_black $panel
# 最大化 is the third item: 50 + 2 + 2 * 32 + 16.
click_at 470 132
wait_for 5 geometry_is 1920x1080 || true
check "choosing 最大化 maximises the window (got $(geometry))" geometry_is 1920x1080

kill "$pid"
finish "window menu"

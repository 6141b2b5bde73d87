#!/usr/bin/env bash
# The menu past the window's edges on X11 (Xvfb + openbox), seen on
# screenshots of the whole screen:
#
#   tests/e2e/menu_popup_e2e.sh path/to/vostrel path/to/menu_host
#
# In a 320 x 120 window the 文件 panel shows below the window and the 新建
# cascade beyond its right edge, in popups; Escape takes them away, and so
# does moving the window. In a host's window of the same size, a click on
# an item drawn outside the window chooses it, in a panel and in a cascade;
# at the screen's right edge the cascade opens to the left; placed where a
# menu of 20 items fits neither below nor above its label, the menu takes
# the room below and scrolls, and its last item is reached by the wheel
# and by the keys; menus that do not fit on the bar are reached through
# its "…" menu.
set -euo pipefail
e2e_needs="xsetroot"
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

vostrel=$(realpath "$1")
host=$(realpath "$2")

# The screen's own colour, which no menu has.
xsetroot -solid '#204060'
desk="srgb(32,64,96)"
screen_shot() { import -window root "$1"; }
# The colour on the screen at a point given relative to the window's client area.
screen_at() {
    local x=${1%,*} y=${1#*,} origin
    origin=$(position)
    screen_shot "$tmp/screen.png"
    pixels "$tmp/screen.png" "$((${origin%,*} + x)),$((${origin#*,} + y))"
}
is_desk() { [ "$(screen_at "$1")" = "$desk" ]; }
is_panel() { [ "$(screen_at "$1")" = "srgb(0,0,0)" ]; }
small_window() { xdotool windowsize "$id" 320 120; sleep 0.6; check "the window is 320 x 120" geometry_is 320x120; }

start_program "$vostrel"
small_window
# Below the window's bottom edge (120) and beyond its right edge (320).
below=150,150
beyond=340,150
check "nothing is below the window at first" is_desk $below
click_at 89 48
check "a press on 文件 shows its panel below the window" is_panel $below
at 110 116 0.6
check "resting on 新建 shows its cascade beyond the right edge" is_panel $beyond
screen_shot "$tmp/x11-cascade.png"
xdotool key Escape Escape
sleep 0.4
check "Escape takes the cascade's popup away" is_desk $beyond
check "… and the panel's" is_desk $below
click_at 89 48
check "the panel opens again" is_panel $below
xdotool windowmove "$id" 100 100
sleep 0.6
check "moving the window takes its popups away" is_desk $below
xdotool key alt+F4
check_ends_cleanly "Alt+F4"

start_program "$host" 320 120
click_at 139 48
check "the 20 items' panel shows below the host's window" is_panel 150,210
click_at 150 210
check "a click on Item 5, outside the window, chooses it" grep -qx "chosen itmMany5" "$tmp/stdout"
check "… and closes the menu" is_desk 150,210
click_at 89 48
at 100 114 0.6
click_at 280 148
check "a click on second.txt in the cascade outside the window chooses it" \
    grep -qx "chosen itmRecent2" "$tmp/stdout"

# At the screen's right edge (1920 wide) the cascade opens to the left.
xdotool windowmove "$id" 1600 100
sleep 0.6
click_at 89 48
at 100 114 0.6
screen_shot "$tmp/x11-cascade-left.png"
check "at the screen's right edge the cascade opens to its item's left" is_panel -40,130
check "… and not to its right" is_desk 340,130
xdotool key Escape Escape
sleep 0.3

# At y 400 the 20 items (644 high) fit neither below the label (616) nor
# above it (432): the panel takes the room below and scrolls.
xdotool windowmove "$id" 300 400
sleep 0.6
click_at 139 48
screen_shot "$tmp/x11-scrolling.png"
check "the tall panel stops at the screen's bottom edge" is_panel 150,675
at 150 300 0.3
for _ in $(seq 12); do xdotool click 5; sleep 0.05; done
sleep 0.3
screen_shot "$tmp/x11-scrolled.png"
click_at 150 648
check "the wheel brings Item 20 into view above the lower strip, and a click chooses it" \
    grep -qx "chosen itmMany20" "$tmp/stdout"
xdotool key alt+m End Return
sleep 0.4
check "Alt+M, End and Enter choose Item 20 too" [ "$(grep -cx "chosen itmMany20" "$tmp/stdout")" -eq 2 ]
kill "$pid"
wait "$pid" 2>/dev/null || true

# Eight menus on a 320 wide bar: those that do not fit are in a "…" menu at
# its end, each a cascade there.
start_program "$host" 320 120 6
click_at 280 48
at 300 146 0.7
screen_shot "$tmp/x11-more-menus.png"
check "the \"…\" menu lists the menus that did not fit, and opens them as cascades" is_panel 540,160
click_at 470 178
check "an item of a menu moved into \"…\" is chosen" grep -qx "chosen itmExtra5b" "$tmp/stdout"
kill "$pid"
finish "menu popups on X11"

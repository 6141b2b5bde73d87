#!/usr/bin/env bash
# The window at 192 dpi on a 3840 x 2160 virtual display, driven by xdotool:
#
#   tests/e2e/hidpi_e2e.sh [path/to/vostrel]
#
# Xft.dpi: 192 is loaded with xrdb, as a desktop does. The window is then
# 1720 x 770 device pixels with a title bar 128 high; a click at device
# pixels on "文件" opens its panel under the label; a drag moves the window
# by the pointer's travel exactly; maximised it fills the screen.
set -euo pipefail

export XVFB_SCREEN=3840x2160x24
e2e_needs="xrdb"
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

vostrel=$(program_path "${1:-$root/build/vostrel}")

echo "Xft.dpi: 192" | xrdb -merge
check "the server's resources say 192 dpi" [ "$(xrdb -query | sed -n 's/^Xft.dpi:\s*//p')" = 192 ]

start_program "$vostrel"

# Device pixels of the client area throughout (at, click_at: e2e_lib.sh).
# The first row from the top of a column that shows the window's background.
first_background_row() {
    convert "$1" -crop "1x400+$2+0" +repage txt:- |
        awk -v bg="$background" 'index($0, bg) {split($1, p, "[,:]"); print p[2]; exit}'
}

check "860 x 385 logical pixels are 1720 x 770 device pixels (got $(geometry))" geometry_is 1720x770
shoot "$tmp/start.png"
check "the screenshot has the window's device pixels" [ "$(png_size "$tmp/start.png")" = 1720x770 ]
# Columns clear of the caption, the user picture and the menu labels.
for x in 1200 1400; do
    check "the title bar is 128 device pixels high at x=$x (got $(first_background_row "$tmp/start.png" $x))" \
        [ "$(first_background_row "$tmp/start.png" $x)" = 128 ]
done
check "the band fills the bar from the top" [ "$(pixels "$tmp/start.png" 1200,0 1200,120)" = "srgb(56,56,56) srgb(56,56,56)" ]

# 文件 sits at 80,48 logical; its panel opens at 64,64 logical, 150 wide.
check "before the click the panel's place shows the background" [ "$(colour_at 300,388)" = "$background" ]
click_at 160 96
shoot "$tmp/menu.png"
check "a click on 文件 at device pixels opens its black panel" [ "$(pixels "$tmp/menu.png" 300,388)" = "srgb(0,0,0)" ]
check "… whose left edge lies under the label, at 128 device pixels" \
    [ "$(pixels "$tmp/menu.png" 124,388 132,388)" = "$background srgb(0,0,0)" ]
check "… and ends 300 device pixels on" [ "$(pixels "$tmp/menu.png" 424,388 432,388)" = "srgb(0,0,0) $background" ]
click_at 1200 600   # closes the menu
check "a click elsewhere closes it" [ "$(colour_at 300,388)" = "$background" ]

# The bar's free area, dragged in device pixels (odd steps included).
before=$(position)
at 800 40 0.2
xdotool mousedown 1
for step in "21 11" "19 9" "20 10" "21 9" "19 11"; do
    # shellcheck disable=SC2086
    xdotool mousemove_relative -- $step
    sleep 0.08
done
xdotool mouseup 1
sleep 0.5
after=$(position)
expected=$(awk -F, -v a="$before" 'BEGIN {split(a, p, ","); print p[1] + 100 "," p[2] + 50}')
check "a drag of 100,50 device pixels moved the window from $before to $expected (got $after)" [ "$after" = "$expected" ]

at 800 40 0.2
xdotool click --repeat 2 --delay 60 1
wait_for 5 geometry_is 3840x2160 || true
check "a double-click on the bar maximises to the whole screen (got $(geometry))" geometry_is 3840x2160
sleep 0.5
shoot "$tmp/maximised.png"
check "maximised, the bar is still 128 device pixels high" [ "$(first_background_row "$tmp/maximised.png" 2400)" = 128 ]
[ -n "${HIDPI_E2E_KEEP:-}" ] && cp "$tmp"/start.png "$tmp"/menu.png "$tmp"/maximised.png "$HIDPI_E2E_KEEP"/

kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=""
finish "hidpi"

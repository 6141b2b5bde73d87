#!/usr/bin/env bash
# The desktop's settings end to end, on a virtual display with a settings
# manager (xsettingsd) the test starts and changes while the program runs:
#
#   tests/e2e/desktop_settings_e2e.sh [path/to/vostrel]
#
# With VOSTREL_DEBUG_SETTINGS=1 the program prints each change it follows;
# the double-click time, the title bar's action, the layout and the theme
# name must reach it at start, again after the manager's config is
# rewritten and it is sent SIGHUP, and from a manager started anew after
# the program. Then another window takes the keyboard
# (an editor) and the caption dims (compared with the active window's screenshot), and
# a rest on the close button shows its tooltip (a screenshot of the screen,
# since it may lie in a popup past the window).
set -euo pipefail

e2e_needs="Xvfb openbox xsettingsd xdotool xedit import convert"
e2e_timeout=80
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

program=$(program_path "${1:-$root/build/vostrel}")

conf="$tmp/xsettingsd.conf"
settings() {  # settings <double-click ms> <action> <layout> <theme>
    printf 'Net/DoubleClickTime %s\nGtk/TitlebarDoubleClick "%s"\nGtk/DecorationLayout "%s"\nNet/ThemeName "%s"\n' \
        "$1" "$2" "$3" "$4" >"$conf"
}
settings 400 minimize "close,minimize,maximize:" Adwaita
xsettingsd -c "$conf" >"$tmp/xsettingsd.log" 2>&1 &
helper_pid=$!
sleep 0.5

heard() { grep -qF "$1" "$tmp/stderr"; }
VOSTREL_DEBUG_SETTINGS=1 start_program "$program"
first='double-click=400 action=minimize layout="close,minimize,maximize:" scheme=none theme="Adwaita"'
check "the settings at start reach the program" wait_for 5 heard "$first"

# The layout puts the buttons on the left, the picture and the menus on the
# right; a double-click on the free area minimises, as the desktop says.
width=$(geometry | cut -dx -f1)
sleep 0.3
shoot "$tmp/layout-left.png"
ends=$(pixels "$tmp/layout-left.png" 32,24 "$((width - 32)),24")
check "the close button on the left, the picture on the right ($ends)" [ "${ends%% *}" != "${ends##* }" ]
left_end=${ends%% *} right_end=${ends##* }
at $((width / 2 - 150)) 20
xdotool click --repeat 2 --delay 60 1
hidden() { xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_HIDDEN; }
check "a double-click on the free area minimises the window" wait_for 3 hidden
xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowmap --sync "$id"
sleep 0.5

settings 250 menu ":close" Adwaita-dark
kill -HUP "$helper_pid"
second='double-click=250 action=menu layout=":close" scheme=dark theme="Adwaita-dark"'
check "a change of the manager's settings reaches the running program" wait_for 5 heard "$second"

shoot "$tmp/layout-right.png"
ends=$(pixels "$tmp/layout-right.png" 32,24 "$((width - 32)),24")
check "the picture back on the left, the close button on the right ($ends)" \
    [ "${ends%% *}" = "$right_end" ] && [ "${ends##* }" = "$left_end" ]

# The caption's brightest grey, active and then with another window focused.
caption_max() { convert "$1" -crop "200x24+$((width / 2 - 100))+4" -colorspace Gray -format '%[fx:int(255*maxima)]' info:; }
xdotool windowactivate --sync "$id" 2>/dev/null || true
sleep 0.5
shoot "$tmp/active.png"
xedit -geometry 300x200+600+600 &
clock_pid=$!
clock_id=""
find_clock() { clock_id=$(xdotool search --onlyvisible --class Xedit 2>/dev/null | head -n 1); [ -n "$clock_id" ]; }
wait_for 5 find_clock || die "no xedit window"
xdotool windowactivate --sync "$clock_id" 2>/dev/null || true
sleep 0.8
shoot "$tmp/inactive.png"
active=$(caption_max "$tmp/active.png")
inactive=$(caption_max "$tmp/inactive.png")
check "the caption dims when another window has the keyboard ($active -> $inactive)" [ "$inactive" -lt $((active - 40)) ]
kill "$clock_pid" 2>/dev/null || true
wait "$clock_pid" 2>/dev/null || true
xdotool windowactivate --sync "$id" 2>/dev/null || true
sleep 0.5

# A rest on the close button: its tooltip, on the screen.
shoot "$tmp/before-tooltip.png"
at $((width - 30)) 18 1.2
import -window root "$tmp/tooltip.png"
shoot "$tmp/window-tooltip.png"
changed=$(compare -metric AE -fuzz 2% "$tmp/before-tooltip.png" "$tmp/window-tooltip.png" null: 2>&1 || true)
check "a rest on the close button draws its tooltip (${changed%% *} pixels changed)" [ "${changed%% *}" -gt 100 ]

# The manager ends and another starts after the program, and after the
# tooltip's popup (each window SDL makes resets what the program asked of
# the root window): it is followed.
kill "$helper_pid"
wait "$helper_pid" 2>/dev/null || true
sleep 0.3
settings 300 lower "close,maximize:" Adwaita
xsettingsd -c "$conf" >"$tmp/xsettingsd.log" 2>&1 &
helper_pid=$!
third='double-click=300 action=lower layout="close,maximize:" scheme=none theme="Adwaita"'
check "a manager started after the program is followed" wait_for 5 heard "$third"
settings 350 lower "close,maximize:" Adwaita
kill -HUP "$helper_pid"
check "… and so are its changes" wait_for 5 heard 'double-click=350 action=lower'

# To the focused window through XTEST: a key sent to the window itself
# fails on its release once the press has closed it.
xdotool windowactivate --sync "$id" 2>/dev/null || true
xdotool key alt+F4
check_ends_cleanly "Alt+F4"
finish "desktop settings followed, inactive look, tooltip"

#!/usr/bin/env bash
# The keyboard in the real window, driven by xdotool on a virtual display:
#
#   tests/e2e/keyboard_e2e.sh [path/to/vostrel]          with openbox
#   tests/e2e/keyboard_e2e.sh --no-wm [path/to/vostrel]  with no window manager
#
# With openbox: F10 Down Down Right opens the "新建" cascade; Escape three
# times closes it, the panel and leaves the bar; Alt+F opens "文件"; with the
# pointer resting on the title bar, F10 Down and a click there close the
# menu and the program runs on; Tab to
# chk1 and Space ticks it; Alt+F4 (the window manager's binding) ends the
# program with status 0. With no window manager, Alt+F4 reaches the
# program itself, which closes as its close button does.
set -euo pipefail

if [ "${1:-}" = --no-wm ]; then
    export XVFB_NO_WM=1
    shift
fi

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

vostrel=$(program_path "${1:-$root/build/vostrel}")

keys() { xdotool key --delay 80 "$@"; sleep 0.4; }

start_program "$vostrel"
# Without a window manager nobody gives the window the keyboard.
xdotool windowfocus --sync "$id"
sleep 0.3

if [ -n "${XVFB_NO_WM:-}" ]; then
    keys alt+F4
    check_ends_cleanly "Alt+F4 with no window manager"
    finish "keyboard, no window manager"
    exit 0
fi

# The cascade of "新建" (the File panel's second item) opens at 211,98, below
# where the cascade of "打开" would end (y 166).
new_cascade=300,190

keys F10
check "F10 alone opens no panel" is_background $file_panel
keys Down
check "Down opens the File panel" is_black $file_panel
keys Down Right
check "Down, Right opens the 新建 cascade" is_black $new_cascade
shoot "$tmp/new-cascade.png"
keys Escape
check "Escape closes the cascade" is_background $new_cascade
check "… and leaves the panel open" is_black $file_panel
keys Escape
check "a second Escape closes the panel" is_background $file_panel
keys Escape
keys Down
check "a third Escape left the bar: Down opens nothing" is_background $file_panel

keys alt+f
check "Alt+F opens 文件" is_black $file_panel
keys Escape Escape

# The pointer resting on a control while the keyboard opens the menu: the
# hover timer takes the control over; a click there closes the menu and the
# program runs on.
at 400 20 0.5
keys F10
sleep 0.3
keys Down
sleep 0.3
check "with the pointer resting on the title bar, F10 Down opens 文件" is_black $file_panel
xdotool click 1
sleep 0.5
check "… a click where the pointer rests closes the menu" is_background $file_panel
check "… and the program runs on" kill -0 "$pid"

# The sample controls lie in the maximised window (chk1 at 366,594).
at 400 20 0.2
xdotool click --repeat 2 --delay 60 1
wait_for 5 geometry_is 1920x1080 || true
at 700 300
check_box() { shoot "$tmp/b.png" && convert "$tmp/b.png" -crop 20x20+366+594 +repage "$1"; }
keys Tab Tab Tab Tab
# Taken once focused, so the focus glow is in both pictures.
check_box "$tmp/unchecked.png"
shoot "$tmp/chk1-focused.png"
keys space
check_box "$tmp/checked.png"
check "Tab to chk1 and Space ticks it" [ "$(differing_percent "$tmp/unchecked.png" "$tmp/checked.png")" -gt 5 ]
shoot "$tmp/chk1-ticked.png"

keys alt+F4
check_ends_cleanly "Alt+F4 under the window manager"
finish "keyboard"

#!/usr/bin/env bash
# The settings portal end to end: on a private session bus, a stand-in
# portal (fake_settings_portal.py) says the colour scheme, the button layout
# and the double-click action; the example text viewer follows the scheme
# (light, then dark on a change) and the program hears the layout and the
# action at start and again when the portal signals a change.
#
#   tests/e2e/settings_portal_e2e.sh [path/to/text_viewer]
set -euo pipefail

e2e_needs="Xvfb openbox xdotool dbus-run-session convert"
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
own_session_bus "$@"

viewer=$(program_path "${1:-$root/build/examples/vostrel-text-viewer}")
/usr/bin/python3 -c 'from gi.repository import Gio' 2>/dev/null || { echo "SKIP: no python3-gi" >&2; exit 77; }

wm=org.gnome.desktop.wm.preferences
tables=$(cat <<JSON
[{"org.freedesktop.appearance": {"color-scheme": ["u", 2]},
  "$wm": {"button-layout": ["s", "close:"], "action-double-click-titlebar": ["s", "minimize"]}},
 {"org.freedesktop.appearance": {"color-scheme": ["u", 1]},
  "$wm": {"button-layout": ["s", ":minimize,close"], "action-double-click-titlebar": ["s", "none"]}}]
JSON
)
/usr/bin/python3 "$here/fake_settings_portal.py" "$tables" >"$tmp/portal.log" 2>&1 &
helper_pid=$!
portal_ready() { grep -q "portal ready" "$tmp/portal.log"; }
wait_for 5 portal_ready || die "the stand-in portal did not start: $(cat "$tmp/portal.log")"

# The viewer's window, whatever file its title names.
find_window() { id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1); [ -n "$id" ]; }
printf 'A few lines\nto read in the light\nand in the dark.\n' >"$tmp/notes.txt"
heard() { grep -qF "$1" "$tmp/stderr"; }
VOSTREL_DEBUG_SETTINGS=1 start_program "$viewer" "$tmp/notes.txt"
check "the portal's settings at start reach the program" \
    wait_for 5 heard 'action=minimize layout="close:" scheme=light'
sleep 0.5
shoot "$tmp/light.png"
light=$(convert "$tmp/light.png" -resize 1x1 -colorspace Gray -format '%[fx:int(255*mean)]' info:)
# The viewer's light theme states the bar's keys: its File menu opens light.
width=$(geometry | cut -dx -f1)
click_at $((width - 189)) 48
shoot "$tmp/light-menu.png"
grey_at() { convert "$1" -crop "1x1+$2+$3" -colorspace Gray -format '%[fx:int(255*mean)]' info:; }
panel=$(grey_at "$tmp/light-menu.png" $((width - 200)) 120)
check "the light theme's File panel is light too (grey $panel)" [ "$panel" -gt 200 ]
xdotool key Escape
sleep 0.3

kill -USR1 "$helper_pid"
check "the portal's change reaches the running program" \
    wait_for 5 heard 'action=none layout=":minimize,close" scheme=dark'
sleep 0.5
shoot "$tmp/dark.png"
dark=$(convert "$tmp/dark.png" -resize 1x1 -colorspace Gray -format '%[fx:int(255*mean)]' info:)
check "the viewer follows the scheme: light, then dark (mean grey $light -> $dark)" [ "$light" -gt $((dark + 60)) ]

kill "$pid"
finish "settings portal"

#!/usr/bin/env bash
# Menu panels in a small real window, on a virtual display:
#
#   tests/e2e/menu_geometry_e2e.sh [path/to/vostrel] [folder for the screenshots]
#
# At 320 x 160 the File panel is taller than the room under its label: it
# takes that room and scrolls, an arrow strip at each end; resting on the
# lower strip scrolls the items.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

vostrel=$(realpath "${1:-$root/build/vostrel}")
shots=${2:-$tmp}
[ -x "$vostrel" ] || { echo "FAIL: no program at $vostrel" >&2; exit 1; }
mkdir -p "$shots"

start_program "$vostrel"
xdotool windowsize "$id" 320 160
sleep 0.8
check "the window takes 320 x 160 (got $(geometry))" geometry_is 320x160

# The File panel: the room under the bar is 96 high, the panel 132.
click_at 80 48
shoot "$shots/scrolled-panel-top.png"
at 139 152 1.0   # rest on the lower strip
shoot "$shots/scrolled-panel-down.png"
check "resting on the lower strip scrolled the items" \
    [ "$(differing_percent "$shots/scrolled-panel-top.png" "$shots/scrolled-panel-down.png")" -gt 0 ]
click_at 300 100   # elsewhere: the menu closes
at 300 120

kill "$pid"
wait "$pid" 2>/dev/null || true
pid=""
finish "menu geometry"

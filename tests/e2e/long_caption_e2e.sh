#!/usr/bin/env bash
# A long caption in the real window (menu_host on a virtual display with
# openbox): the bar draws it shortened with "…" between the menus and the
# caption buttons, which stay as a short caption leaves them; the window's
# minimum width does not grow with it.
#
#   tests/e2e/long_caption_e2e.sh path/to/menu_host
set -euo pipefail

e2e_needs="Xvfb openbox xprop xdotool import convert compare"
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

host=$(program_path "${1:-$root/build/tests/menu_host}")

long="The quarterly report of the northern district's water board, with every appendix, $(printf 'and more %.0s' {1..40})"
buttons() {  # buttons <png>: the caption buttons' corner of the bar
    convert "$1" -crop 96x60+$(($(png_size "$1" | cut -dx -f1) - 96))+0 +repage "$2"
}
min_width() { xprop -id "$id" WM_NORMAL_HINTS | sed -n 's/.*minimum size: \([0-9]*\) by.*/\1/p'; }

start_program "$host" 640 200 0 "Short"
shoot "$tmp/short-caption.png"
short_min=$(min_width)
kill "$pid"
wait "$pid" 2>/dev/null || true

start_program "$host" 640 200 0 "$long"
shoot "$tmp/long-caption.png"
long_min=$(min_width)
check "the minimum width does not grow with the caption ($short_min, $long_min)" [ "$long_min" = "$short_min" ]
buttons "$tmp/short-caption.png" "$tmp/short-buttons.png"
buttons "$tmp/long-caption.png" "$tmp/long-buttons.png"
differ=$(compare -metric AE "$tmp/short-buttons.png" "$tmp/long-buttons.png" null: 2>&1 || true)
check "nothing of the caption is drawn over the buttons (${differ%% *} pixels differ)" [ "${differ%% *}" -eq 0 ]
# The caption fills the room between the menus and the buttons.
row=$(convert "$tmp/long-caption.png" -crop 300x24+170+4 +repage -colorspace Gray -format '%[fx:int(255*maxima)]' info:)
check "the caption is drawn in the room left (brightest grey $row)" [ "$row" -gt 150 ]

kill "$pid"
finish "long caption"

#!/usr/bin/env bash
# A host that keeps its own SDL window and loop, with the title bar on top,
# end to end on a virtual display:
#
#   tests/e2e/sdl_host_e2e.sh <example host> <background colour of its scene> [pauses]
#
# (the SDL_Renderer example, or the OpenGL one on Mesa's software renderer).
# The host prints what reaches it ("chosen <item>", "click x y", "close
# requested"). The bar is drawn over the host's frame: its band blends the
# scene's colour and its caption has text, while the scene shows below it.
# The menu opens by a click on its label and an item is chosen by pointer
# (the host does not see that press), then by keys (Alt+S, S). With a menu
# open, a click on the scene closes it and reaches the host; a drag on the
# caption moves the window; the maximise button maximises and restores it;
# a host that pauses (the third argument) sleeps in the library's wait with
# the bar idle, using no CPU; the close button raises the host's event, which
# here ends the program with status 0. With VOSTREL_E2E_KEEP=<dir> the
# screenshots are kept there.
set -euo pipefail

e2e_needs="Xvfb openbox xdotool import convert"
e2e_timeout=80
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

host=$(realpath "${1:?usage: sdl_host_e2e.sh <host> <scene colour>}")
scene=${2:?usage: sdl_host_e2e.sh <host> <scene colour>}
pauses=${3:-}
[ -x "$host" ] || { echo "FAIL: no program at $host" >&2; exit 1; }
name=$(basename "$host")
export LIBGL_ALWAYS_SOFTWARE=1

find_window() { id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1); [ -n "$id" ]; }
said() { grep -qx "$1" "$tmp/stdout"; }
hears() { wait_for 3 said "$1"; }
keys() { xdotool key --delay 80 "$@"; sleep 0.5; }
# The menu's panel, black, opens under its label at 64,64.
panel_open() { [ "$(colour_at 150,100)" = "srgb(0,0,0)" ]; }

start_program "$host"
width=$(geometry | cut -dx -f1)
# The scene's colour is the most common one below the bar, whatever moves
# on it; the first frame may take a moment on a software rasteriser.
common=""
scene_shows() {
    shoot "$tmp/$name-start.png" || return 1
    common=$(convert "$tmp/$name-start.png" -crop "${width}x300+0+100" +repage -format %c histogram:info: |
        awk '$1 + 0 > n {n = $1 + 0; c = $NF} END {print c}')
    [ "$common" = "$scene" ]
}
check "below the bar the host's scene ($scene) is the most common colour" wait_for 10 scene_shows
band=$(pixels "$tmp/$name-start.png" 300,40)
# The band is translucent: each channel of the scene's darkened, not black.
blended() {
    awk -v b="$band" -v s="$scene" 'BEGIN {
        gsub(/[^0-9,]/, "", b); gsub(/[^0-9,]/, "", s); split(b, x, ","); split(s, y, ",")
        for (i = 1; i <= 3; i++) if (!(x[i] < y[i])) exit 1
        exit (x[1] + x[2] + x[3] > 0) ? 0 : 1 }'
}
check "the bar's band is drawn over the scene, blending it ($band over $scene)" blended
caption_max=$(convert "$tmp/$name-start.png" -crop 200x24+$((width / 2 - 100))+4 -colorspace Gray -format '%[fx:int(255*maxima)]' info:)
check "the caption is drawn light on the dark band (brightest grey $caption_max)" [ "$caption_max" -gt 180 ]

click_at 80 48
check "a click on the menu's label opens its panel" panel_open
shoot "$tmp/$name-menu.png"
click_at 120 82
check "a click on the first item chooses it" hears "chosen itmFaster"
check "… and the host does not see that press" [ "$(grep -c '^click' "$tmp/stdout")" -eq 0 ]
check "… and the panel closes" wait_for 2 eval '! panel_open'

at 400 300
keys alt+s
check "Alt+S opens the menu from the keyboard" panel_open
keys s
check "S chooses Slower in the open panel" hears "chosen itmSlower"
check "… and the host hears neither key as a click" [ "$(grep -c '^click' "$tmp/stdout")" -eq 0 ]

if [ -n "$pauses" ]; then
    keys alt+s p
    check "Alt+S, P pauses the scene" hears "chosen itmPause"
    ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
    t0=$(ticks)
    sleep 3
    t1=$(ticks)
    check "paused, with the bar idle, the host sleeps: $((t1 - t0)) ticks of CPU in 3 s" [ $((t1 - t0)) -eq 0 ]
    keys alt+s p
fi

click_at 80 48
check "the menu opens again" panel_open
click_at 400 300
check "a click on the scene with the menu open closes it" wait_for 2 eval '! panel_open'
check "… and reaches the host" hears "click 400 300"
click_at 300 400
check "a click on the scene reaches the host" hears "click 300 400"

before=$(position)
at 300 16
xdotool mousedown 1
for _ in $(seq 10); do xdotool mousemove_relative -- 10 6; sleep 0.05; done
sleep 0.3
xdotool mouseup 1
sleep 0.5
after=$(position)
moved=$(awk -F, -v a="$before" -v b="$after" 'BEGIN {split(a, p, ","); split(b, q, ","); print q[1] - p[1] "," q[2] - p[2]}')
check "a drag on the caption moves the window by the pointer's 100,60 (from $before to $after)" [ "$moved" = "100,60" ]

size=$(geometry)
click_at $((width - 48)) 16
check "the maximise button maximises the host's window (got $(geometry))" wait_for 3 geometry_is 1920x1080
click_at $((1920 - 48)) 16
check "… and pressed again restores it to $size (got $(geometry))" wait_for 3 geometry_is "$size"

click_at $((width - 16)) 16
check "the close button raises the host's event" hears "close requested"
check_ends_cleanly "the host's answer to it"
finish "$name"

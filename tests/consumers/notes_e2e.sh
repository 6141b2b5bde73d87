#!/usr/bin/env bash
# The Notes host (notes/notes_host.cpp) on a virtual display with a window
# manager (openbox), as built by one of the consumer projects:
#
#   notes_e2e.sh <notes program> <shot name> [atk]
#
# One title bar (the window manager draws no frame); the host's colours:
# its blue band 72 high over the dark theme's grey; its button in the
# bar; the menus File, Edit and Help from left to right (each opened with
# its Alt key, its panel found by what changed on the screen) with File's
# cascade; an item chosen; the window's states heard; Ctrl+Q ends it. With
# "atk" the program links ATK and loads no bridge while nothing listens;
# without, it links nothing of ATK. The screenshot is kept as
# <shot name>.png in VOSTREL_E2E_KEEP when that is set.
set -euo pipefail

consumers=$(cd "$(dirname "$0")" && pwd)
# The end-to-end tests' leak suppressions (the libraries' own), after ours.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$consumers/../e2e/lsan.supp"
e2e_needs="xdotool import convert compare xwininfo readelf nm"
# shellcheck source=../e2e/e2e_lib.sh
source "$consumers/../e2e/e2e_lib.sh"

notes=$(realpath "$1")
shot=$2
with_atk=${3:-}
[ -x "$notes" ] || die "no program at $notes"

# --- What it links: ATK only when built with it, its bridge never.
needed=$(readelf -d "$notes" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
atk_symbols=$(nm -u "$notes" | grep -c ' atk_' || true)
echo "     needed: $needed"
if [ "$with_atk" = atk ]; then
    check "built with accessibility, it links libatk" grep -q 'libatk-1\.0' <<<"$needed"
else
    check "built without accessibility, it links no ATK library" eval '! grep -q atk <<<"$needed"'
    check "… and calls no ATK function ($atk_symbols)" [ "$atk_symbols" -eq 0 ]
fi
check "the AT-SPI bridge is no link of the program's" eval '! grep -q atk-bridge <<<"$needed"'

find_window() { id=$(xdotool search --onlyvisible --name '^Notes$' 2>/dev/null | head -n 1); [ -n "$id" ]; }
start_program "$notes"
kill -0 "$pid" 2>/dev/null || die "Notes ended at start"
if [ "$with_atk" = atk ]; then
    check "with no assistive technology listening, no bridge is loaded" eval "! grep -q atk-bridge /proc/$pid/maps"
fi

# --- One title bar: the window manager's frame is empty and the window at its corner.
extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
check "no frame around the window (_NET_FRAME_EXTENTS '${extents:-absent}')" [ "$extents" = "0, 0, 0, 0" ]
offset=$(xwininfo -id "$id" | awk '/Relative upper-left X/ {x=$NF} /Relative upper-left Y/ {y=$NF} END {print x "," y}')
check "no title bar of the window manager's above it (offset $offset)" [ "$offset" = "0,0" ]
check "the window is 640x360 (got $(geometry))" geometry_is 640x360

# --- The host's colours: the dark theme's grey #505050 below, the bar's
# blue #0050A0 at 0.6 over it (32,80,128) down to y 71.
xdotool windowfocus --sync "$id"
sleep 0.3
shoot "$tmp/$shot.png"
near() {  # near <srgb(r,g,b)> <r> <g> <b>: within 4 in each
    local r g b
    IFS=, read -r r g b <<<"$(sed 's/srgb(\(.*\))/\1/' <<<"$1")"
    [ $((r > $2 ? r - $2 : $2 - r)) -le 4 ] && [ $((g > $3 ? g - $3 : $3 - g)) -le 4 ] && [ $((b > $4 ? b - $4 : $4 - b)) -le 4 ]
}
read -r band band_low below content <<<"$(pixels "$tmp/$shot.png" 400,56 400,68 400,76 600,340)"
check "the bar is the host's blue over the grey ($band)" near "$band" 32 80 128
check "… down to its height of 72 ($band_low at y 68)" near "$band_low" 32 80 128
check "below it the dark theme's window ($below at y 76)" near "$below" 80 80 80
check "the content has the dark theme's background ($content)" near "$content" 80 80 80
region_colours() { convert "$tmp/$shot.png" -crop "$1" +repage -format '%k' info:; }
# The button stands in the bar's start slot, after Help (File, Edit and
# Help take x 72 to 222 at this width).
button=$(region_colours 56x28+226+40) plain=$(region_colours 64x32+420+40)
check "the host's button shows after the menus ($button colours there, $plain in the bare row)" \
    [ "$button" -gt 10 -a "$plain" -le 2 ]

# --- The menus' order: each opened from the keyboard, its panel's left
# edge is where the screen changed first.
keys() { xdotool key --delay 60 "$@"; sleep 0.5; }
changed_box() {  # changed_box <a.png> <b.png>: "W H X Y" of what differs
    convert "$1" "$2" -compose difference -composite -threshold 3% -trim -format '%w %h %X %Y' info: 2>/dev/null |
        tr -d '+'
}
panel_left() {  # panel_left <Alt key> : the left edge of what its menu opened
    keys "alt+$1"
    shoot "$tmp/$shot-menu-$1.png"
    keys Escape
    local h x y
    read -r _ h x y <<<"$(changed_box "$tmp/$shot.png" "$tmp/$shot-menu-$1.png")"
    # A panel is taller than the bar's row; what changed starts in the
    # menus' row (the lit label, from y 36 of the 72-high bar), not above.
    if [ "${h:-0}" -gt 40 ] && [ "${y:-0}" -ge 34 ]; then echo "$x"; else echo "none"; fi
}
file_x=$(panel_left f) edit_x=$(panel_left e) help_x=$(panel_left h)
echo "     menu panels' left edges: File $file_x, Edit $edit_x, Help $help_x"
opened() { [ "$file_x" != none ] && [ "$edit_x" != none ] && [ "$help_x" != none ]; }
check "Alt+F, Alt+E and Alt+H each open a panel under the bar" opened
in_order() { opened && [ "$file_x" -lt "$edit_x" ] && [ "$edit_x" -lt "$help_x" ]; }
check "File stands left of Edit, Edit left of Help" in_order

# File's cascade: R opens Recent beside its panel, wider than the panel alone.
keys alt+f
shoot "$tmp/$shot-menu-file.png"
keys r
shoot "$tmp/$shot-menu-recent.png"
keys Escape Escape
read -r file_w _ <<<"$(changed_box "$tmp/$shot.png" "$tmp/$shot-menu-file.png")"
read -r cascade_w _ <<<"$(changed_box "$tmp/$shot.png" "$tmp/$shot-menu-recent.png")"
check "R in File's panel opens the Recent cascade beside it (${file_w:-0} px wide, then ${cascade_w:-0})" \
    [ "${cascade_w:-0}" -gt $((${file_w:-0} + 40)) ]

# An item chosen from the keyboard is heard.
keys alt+h a
check "Alt+H, A chooses About Notes" grep -qx 'chosen itmAbout' "$tmp/stdout"

# --- The window's states, as the host hears them.
click_at 592 16
check "the maximise button maximises, and the host hears it" wait_for 5 grep -qx 'state maximised' "$tmp/stdout"
xdotool windowminimize --sync "$id"
check "minimised, it hears that" wait_for 5 grep -qx 'state minimised' "$tmp/stdout"
xdotool windowactivate --sync "$id" 2>/dev/null || xdotool windowmap --sync "$id"
sleep 0.5
check "shown again, it is no longer minimised" wait_for 5 eval "tail -n 1 $tmp/stdout | grep -qE 'state (normal|maximised)'"

# --- Ctrl+Q chooses Quit, which closes the window and ends the program.
xdotool windowfocus --sync "$id" 2>/dev/null || true
keys ctrl+q
check "Ctrl+Q chooses Quit" grep -qx 'chosen itmQuit' "$tmp/stdout"
check_ends_cleanly "Quit"
echo "     heard: $(tr '\n' ';' <"$tmp/stdout")"
finish "Notes ($shot)"

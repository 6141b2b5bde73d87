#!/usr/bin/env bash
# The program's real window on a virtual display:
#
#   tests/e2e/window_e2e.sh [path/to/vostrel [path/to/wm_request]]
#
# (defaults: build/vostrel, and build/tests/wm_request built from
# wm_request.cpp here). Runs itself under scripts/run-on-xvfb (Xvfb
# 1920x1080 + openbox). Checks the first-frame screenshot mode (with and
# without a display), then the window: its name, size, lack of decoration,
# that it shows a picture and the very one the program drew, maximising and
# restoring through the window manager, and that closing it ends the
# program with status 0.
set -euo pipefail

# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

vostrel=$(program_path "${1:-$root/build/vostrel}")
wm_request=$(program_path "${2:-$root/build/tests/wm_request}")
# --- Screenshot mode: the first frame goes to a file and the program ends.
first_frame() {  # first_frame <label> <out.png> [env args]
    local label=$1 out=$2
    shift 2
    local status=0
    env "$@" VOSTREL_SCREENSHOT="$out" timeout 20 "$vostrel" >"$tmp/stdout" 2>"$tmp/stderr" || status=$?
    check "screenshot mode $label exits with 0 (got $status)" [ "$status" -eq 0 ]
    check "screenshot mode $label prints first-frame-ms" grep -Eq '^first-frame-ms=[0-9]+$' "$tmp/stdout"
    check "screenshot mode $label writes an 860x385 PNG" [ "$([ -s "$out" ] && png_size "$out")" = 860x385 ]
    [ -s "$out" ] && check "the screenshot $label is not all one colour" varied "$out"
    sed -n "s/^first-frame-ms=/     first frame $label after (ms): /p" "$tmp/stdout"
    # The start-up timeline: each stamp once, in the order start-up reaches them.
    local order
    order=$(sed -n 's/^startup-stamp=\([a-z-]*\)@[0-9]*$/\1/p' "$tmp/stdout" |
        grep -xE 'main|sdl-ready|main-form-made|window-created|window-mapped|first-frame' | paste -sd' ')
    check "screenshot mode $label prints the start-up stamps in order (got '$order')" \
        [ "$order" = "main sdl-ready main-form-made window-created window-mapped first-frame" ]
    check "screenshot mode $label stamps come in time order" \
        awk -F@ '/^startup-stamp=/ { if ($2 < last) exit 1; last = $2 }' "$tmp/stdout"
}
first_frame "on the display" "$tmp/first.png"
first_frame "without a display" "$tmp/first-headless.png" -u DISPLAY
# Without a display, and no screenshot asked for, there is nothing to show.
status=0
env -u DISPLAY timeout 10 "$vostrel" >/dev/null 2>"$tmp/stderr" || status=$?
check "with no display the program says so and exits with 1 (got $status)" \
    [ "$status" -eq 1 -a -n "$(grep 'vostrel:' "$tmp/stderr")" ]

# --- The window. The pointer waits in a corner, off it, so that no hover
# changes what the program first drew.
xdotool mousemove 0 0
"$vostrel" >"$tmp/stdout" 2>"$tmp/stderr" &
pid=$!
wait_for 10 find_window || die "no shown window named Form1 within 10 s"
kill -0 "$pid" 2>/dev/null || die "the program ended at start"

check "the window is 860x385 (got $(geometry))" geometry_is 860x385
extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p')
check "no frame around the window (_NET_FRAME_EXTENTS '${extents:-absent}')" \
    [ "${extents:-0, 0, 0, 0}" = "0, 0, 0, 0" ]
offset=$(xwininfo -id "$id" | awk '/Relative upper-left X/ {x=$NF} /Relative upper-left Y/ {y=$NF} END {print x "," y}')
check "the window sits at its parent's corner, with no title bar above it (got $offset)" [ "$offset" = "0,0" ]

# Shown comes before drawn: give the first frame a moment to arrive.
drawn() { shoot "$tmp/window.png" && varied "$tmp/window.png"; }
wait_for 5 drawn || true
check "the window shows 860x385 pixels" [ "$(png_size "$tmp/window.png")" = "860x385" ]
check "the window is not all one colour ($(colours "$tmp/window.png") colours)" varied "$tmp/window.png"
samples=$(pixels "$tmp/window.png" 10,10 430,20 850,10 20,200 430,190 840,200 10,375 430,370 850,375)
check "sampled pixels differ ($samples)" [ "$(tr ' ' '\n' <<<"$samples" | sort -u | wc -l)" -gt 1 ]
if [ -s "$tmp/first.png" ]; then
    diff_pct=$(differing_percent "$tmp/window.png" "$tmp/first.png")
    check "the window shows what the program drew (${diff_pct}% of pixels differ)" [ "$diff_pct" -le 2 ]
fi

# --- Maximise and restore through the window manager.
maximised_state() { xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }
# The part beyond the old size is black (X's own) until the program draws it.
shows_full_screen() {
    "$root/scripts/screenshot-window" "$(printf '0x%x' "$id")" "$tmp/maximised.png" >/dev/null &&
        [ "$(png_size "$tmp/maximised.png")" = 1920x1080 ] &&
        [ "$(convert "$tmp/maximised.png" -crop 1060x1080+860+0 +repage -format '%[fx:mean>0.01]' info:)" = 1 ]
}
"$wm_request" maximize "$id"
wait_for 5 geometry_is 1920x1080 || true
check "maximised, the window fills the 1920x1080 screen (got $(geometry))" geometry_is 1920x1080
check "the window manager reports it maximised" maximised_state
wait_for 5 shows_full_screen || true
check "maximised, the window is drawn out to 1920x1080" shows_full_screen
# The maximise button's glyph (the square left of the close button) as
# the window shows it: the window manager maximised it, the program did not.
max_glyph() {  # max_glyph <out.png>: waits for a stable picture of it
    local w
    w=$(geometry)
    w=${w%x*}
    shoot "$tmp/glyph-window.png" && convert "$tmp/glyph-window.png" -crop "32x32+$((w - 64))+0" +repage "$1"
}
max_glyph "$tmp/glyph-by-wm.png"
"$wm_request" restore "$id"
wait_for 5 geometry_is 860x385 || true
check "restored, the window is 860x385 again (got $(geometry))" geometry_is 860x385
sleep 0.3
max_glyph "$tmp/glyph-restored.png"
# Now the program's own button maximises; the pointer then leaves it unlit.
xdotool mousemove --window "$id" 812 16 click 1 mousemove 0 700
wait_for 5 geometry_is 1920x1080 || true
sleep 0.3
max_glyph "$tmp/glyph-by-click.png"
check "maximised by the window manager, the button shows the restore glyph the click shows" \
    [ "$(differing_percent "$tmp/glyph-by-wm.png" "$tmp/glyph-by-click.png")" -le 1 ]
check "and not the maximise glyph of the restored window" \
    [ "$(differing_percent "$tmp/glyph-by-wm.png" "$tmp/glyph-restored.png")" -ge 3 ]
xdotool mousemove --window "$id" 1872 16 click 1 mousemove 0 700
wait_for 5 geometry_is 860x385 || true

# --- Closing it as a taskbar does ends the program normally.
"$wm_request" close "$id"
check_ends_cleanly "closing the window"
check "a run not asked for figures prints no start-up timeline" [ -z "$(grep '^startup-' "$tmp/stdout")" ]

finish "window"

#!/usr/bin/env bash
# The program on native Wayland, in a headless sway (scripts/run-on-sway),
# driven through a virtual pointer and seen through the compositor's own
# screenshots (grim) and window tree (swaymsg):
#
#   tests/e2e/wayland_e2e.sh path/to/vostrel path/to/virtual_pointer
#
# The window is drawn, with the desktop entry's id as its app id; the File
# menu opens with its cascades and closes on a click on an item; the close
# button glows under the pointer; a drag on
# the title bar's free area moves the window through the compositor; a
# double-click there still reaches the program (it asks the compositor to
# maximise the window; sway leaves floating windows unmaximised, and the
# maximise button then keeps the maximise glyph, as the state is); a drag
# from the right edge resizes it; the close button ends the program with
# status 0; and with no way to get a window surface the program says so
# and fails instead of running on with no window.
set -euo pipefail

e2e_session=wayland
e2e_needs="grim jq"
e2e_timeout=110
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

vostrel=$(program_path "${1:-$root/build/vostrel}")
pointer=$(realpath "${2:-$root/build/tests/virtual_pointer}")

# The layout of the one output (client points of the window: e2e_lib.sh).
screen_w=1920 screen_h=1080

# The pointer: one device for the whole run, each command answered once done.
start_virtual_pointer "$pointer" "$screen_w" "$screen_h"

# Whether a move or resize from $1 to $2 ("x,y") covered the pointer's
# travel $3, in steps of a fifth. The compositor takes over only once the
# program has answered the press: on a loaded machine (the sanitized build
# beside other tests) a first step may come before that, and is then not
# counted; a further one lost is a fault.
travelled() {
    local ax=${1%,*} ay=${1#*,} bx=${2%,*} by=${2#*,} tx=${3%,*} ty=${3#*,}
    local dx=$((bx - ax)) dy=$((by - ay))
    [ "$dx,$dy" = "$tx,$ty" ] || [ "$dx,$dy" = "$((tx - tx / 5)),$((ty - ty / 5))" ]
}

# Client point -> layout point, from the window's place now.
at() {
    local x y w h
    read -r x y w h <<<"$(rect)"
    ptr move $((x + $1)) $((y + $2))
    sleep "${3:-0.3}"
}
click_at() { at "$1" "$2"; ptr click; sleep 0.4; }
# A screenshot of the window alone, taken by the compositor.
shoot() {
    local x y w h
    read -r x y w h <<<"$(rect)"
    grim -g "$x,$y ${w}x$h" "$1"
}

ptr move 5 5
# WAYLAND_DEBUG shows the program's requests to the compositor (on stderr).
WAYLAND_DEBUG=client "$vostrel" >"$tmp/stdout" 2>"$tmp/stderr" &
pid=$!
wait_for 15 shown || die "no window named Form1 in sway's tree within 15 s"
sleep 0.5
read -r _ _ w h <<<"$(rect)"
check "the window has the layout's size (got ${w}x$h)" [ "${w}x$h" = 860x385 ]
shoot "$tmp/first.png"
check "the first frame is drawn (more than one colour)" varied "$tmp/first.png"
check "… with the client area's background" [ "$(pixels "$tmp/first.png" 400,300)" = "$background" ]
check "nothing was said of a missing surface" bash -c "! grep -q '^vostrel:.*surface' '$tmp/stderr'"
# A desktop matches the window to its entry (and icon) by this id.
app_id=$(swaymsg -t get_tree -r | jq -r '.. | objects | select(.name? == "Form1") | .app_id' | head -n 1)
desktop_id=$(basename "$root"/data/*.desktop .desktop)
check "the window's app id is the desktop entry's id $desktop_id (got $app_id)" [ "$app_id" = "$desktop_id" ]

# --- The menu, its cascades, and a click that closes it.
check_menu_round_trip

# --- The close button glows red under the pointer.
at 400 200 0.3
unlit=$(colour_at 831,2)
at 844 16 0.5
shoot "$tmp/glow.png"
read -r r g b <<<"$(convert "$tmp/glow.png" -format '%[fx:int(255*p{831,2}.r)] %[fx:int(255*p{831,2}.g)] %[fx:int(255*p{831,2}.b)]' info:)"
check "the close button glows red under the pointer ($r,$g,$b)" [ "$r" -gt 120 -a "$g" -lt 90 -a "$b" -lt 90 ]
at 400 200 0.4
check "… and stops when the pointer leaves" [ "$(colour_at 831,2)" = "$unlit" ]

# --- A drag on the free area of the title bar: the compositor moves the window.
read -r x0 y0 _ _ <<<"$(rect)"
ptr move $((x0 + 400)) $((y0 + 20))
sleep 0.2
ptr down
# The client hands the press to the compositor, which owns the motion only
# from then on: a loaded machine (the sanitized build) may take a while.
sleep 0.8
for step in 1 2 3 4 5; do ptr move $((x0 + 400 + 20 * step)) $((y0 + 20 + 10 * step)); sleep 0.08; done
ptr up
sleep 0.5
read -r x1 y1 _ _ <<<"$(rect)"
check "a drag of 100,50 moved the window from $x0,$y0 to $((x0 + 100)),$((y0 + 50)) (got $x1,$y1)" \
    travelled "$x0,$y0" "$x1,$y1" 100,50
shoot "$tmp/dragged.png"
check "the moved window is still drawn" varied "$tmp/dragged.png"

# --- A double-click on the free area reaches the program: it asks to be
# maximised. sway refuses, and the button shows what the window is.
max_button() { shoot "$tmp/b.png" && convert "$tmp/b.png" -crop 32x32+796+0 +repage "$1"; }
max_button "$tmp/max-before.png"
# Each press is held a little, as a hand holds it. sway 1.7 starts a move
# asked for with the serial of the last press even once the button is up,
# and the window then follows the pointer until the next click: so a move
# asked for late, or on a release, shows as the window following the
# pointer afterwards.
at 400 20 0.2
ptr down; sleep 0.12; ptr up
sleep 0.06
ptr down; sleep 0.12; ptr up
sleep 0.6
max_button "$tmp/max-after.png"
asked() { grep -c 'xdg_toplevel@[0-9]*\.set_maximized()' "$tmp/stderr" || true; }
check "the double-click reached the program: it asked to be maximised once ($(asked) times)" [ "$(asked)" -eq 1 ]
check "… and, refused, the button keeps the maximise glyph" \
    [ "$(differing_percent "$tmp/max-before.png" "$tmp/max-after.png")" -le 1 ]
at 600 200 0.4
read -r x2 y2 _ _ <<<"$(rect)"
check "… and left no move going: the window stays when the pointer moves on (at $x1,$y1; got $x2,$y2)" \
    [ "$x2,$y2" = "$x1,$y1" ]

# --- A drag from the right edge resizes the window through the compositor.
read -r x y w h <<<"$(rect)"
ptr move $((x + w - 1)) $((y + 200))
sleep 0.2
ptr down
sleep 0.8
# sway sends the next size only once the program has drawn the last one;
# the steps wait for it, so a slow (sanitized, loaded) program keeps up.
for step in 1 2 3 4 5; do ptr move $((x + w - 1 + 20 * step)) $((y + 200)); sleep 0.3; done
sleep 0.5
ptr up
sleep 0.6
read -r x1 y1 w1 h1 <<<"$(rect)"
widened() { [ "$x1,$y1,$h1" = "$x,$y,$h" ] && travelled "$w,0" "$w1,0" 100,0; }
check "a drag of 100 from the right edge widens the window from ${w}x$h (got ${w1}x$h1 at $x1,$y1)" widened
shoot "$tmp/wider.png"
check "… and the program draws the new part (the client area's grey at $((w1 - 20)),300)" \
    [ "$(pixels "$tmp/wider.png" $((w1 - 20)),300)" = "$background" ]

# --- The close button ends the program normally (it sits at the right end).
read -r _ _ w _ <<<"$(rect)"

at $((w - 16)) 16 0.3
ptr click
if wait_for 5 ended; then
    status=0
    wait "$pid" || status=$?
    pid=""
    check "the close button ends the program with status 0 (got $status)" [ "$status" -eq 0 ]
else
    check "the close button ends the program within 5 s" false
fi

# --- No window surface: the user forbids the only kind SDL has here.
status=0
SDL_FRAMEBUFFER_ACCELERATION=0 timeout 20 "$vostrel" >"$tmp/stdout" 2>"$tmp/stderr" || status=$?

check "with no window surface the program fails (status $status)" [ "$status" -ne 0 -a "$status" -ne 124 ]
check "… and says why on standard error" grep -q "no window surface" "$tmp/stderr"

# The pointer ends when its input does.
eval "exec ${PTR[1]}>&-"
wait "$helper_pid" 2>/dev/null || true
helper_pid=""
finish "wayland"

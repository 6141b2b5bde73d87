#!/usr/bin/env bash
# The SDL platform's Wayland popups (xdg_popups of the window's own
# xdg_surface) at output scales 1, 1.5 and 2, on a headless sway with a
# virtual pointer and keyboard:
#
#   tests/e2e/wayland_popup_e2e.sh path/to/wayland_popup_probe path/to/virtual_pointer
#
# The probe's window (400 x 300 units, moved to 300,200) shows three
# popups: A partly past its right edge, B wholly past its left edge, and C
# a cascade of A past A's right edge. Each must show its colour exactly
# over its area, in the output's pixels, with the one-pixel line the probe
# draws at its second device column sharp; presses, the wheel and the
# pointer's crossing must reach the popup under the pointer with
# popup-local coordinates; the window must keep the keyboard focus all the
# while; a part drawn and presented alone must leave the rest of the
# popup as it was, through both of its buffers; and C must stay where it
# was when A, its parent, is placed anew.
set -euo pipefail

e2e_session=wayland
e2e_needs="grim jq"
e2e_timeout=85
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

probe=$(program_path "${1:-$root/build/tests/wayland_popup_probe}")
pointer=$(realpath "${2:-$root/build/tests/virtual_pointer}")
export SDL_VIDEODRIVER=wayland

extent_w=11520 extent_h=6480
start_virtual_pointer "$pointer" "$extent_w" "$extent_h"
ptr keyboard

scale=1
# A point of the layout to the pointer; the layout is 1920 x 1080 / scale.
ptr_to() {
    ptr move "$(awk -v v="$1" -v e=$extent_w -v s="$scale" 'BEGIN {printf "%d", v * e * s / 1920 + 0.5}')" \
        "$(awk -v v="$2" -v e=$extent_h -v s="$scale" 'BEGIN {printf "%d", v * e * s / 1080 + 0.5}')"
    sleep 0.2
}
px() { awk -v n="$1" -v s="$scale" 'BEGIN {printf "%d", n * s + 0.5}'; }
probe_shown() { [ -n "$(probe_rect)" ]; }
probe_rect() { swaymsg -t get_tree -r | jq -r '.. | objects | select(.name? == "PopupProbe") | .rect | "\(.x) \(.y)"' | head -n 1; }
# A command to the probe; what it printed before its "ok" goes to $tmp/events.
send() {
    local line
    echo "$*" >&"${PROBE[1]}"
    while read -r -t 10 line <&"${PROBE[0]}"; do
        [ "$line" = ok ] && return 0
        echo "$line" >>"$tmp/events"
    done
    die "the probe did not answer '$*'"
}
# The events printed so far into $tmp/events, after a moment for them to
# arrive. (Not in a pipe: a subshell has no coprocess.)
collect_events() { sleep 0.3; send sync; }
# An event with coordinates within 0.05 of those given: seen <popup> <kind> <x> <y> [<button>] [<steps>]
seen() {
    collect_events
    awk -v p="$1" -v k="$2" -v x="$3" -v y="$4" -v b="${5:-}" -v st="${6:-}" '
        function near(a, c) { return a - c < 0.05 && c - a < 0.05 }
        $1 == p && $2 == k && near($3, x) && near($4, y) && (b == "" || $5 == b) && (st == "" || near($6, st)) {f = 1}
        END {exit !f}' "$tmp/events"
}

# name x y w h colour [parent]: where each popup goes, in the window's units.
popups=(
    "A 300 50 200 100 ff0000"
    "B -150 200 100 80 00ff00"
    "C 500 80 120 60 0000ff A"
)
srgb() { printf 'srgb(%d,%d,%d)' "0x${1:0:2}" "0x${1:2:2}" "0x${1:4:2}"; }
# The popup's colour fills its area exactly, and its line is one output pixel wide.
check_popup() {  # check_popup <png> <name> <x> <y> <w> <h> <colour>
    local png=$1 name=$2 x=$((wx + $3)) y=$((wy + $4)) w=$5 h=$6 colour
    colour=$(srgb "$7")
    local l t r b mid
    l=$(px "$x") t=$(px "$y") r=$(px $((x + w))) b=$(px $((y + h))) mid=$(px $((y + h / 2)))
    local got
    got=$(pixels "$png" "$l,$t" "$((r - 1)),$((b - 1))" "$((l + 1)),$mid" "$((l + 2)),$mid")
    check "scale $scale: $name fills $x,$y ${w}x$h from corner to corner, its line sharp (got $got)" \
        [ "$got" = "$colour $colour srgb(255,255,255) $colour" ]
    got=$(pixels "$png" "$((l - 1)),$t" "$l,$((t - 1))" "$r,$((b - 1))" "$((r - 1)),$b")
    check "scale $scale: … and not a pixel past it ($got)" [ "${got//$colour/}" = "$got" ]
}

run_at() {
    scale=$1
    swaymsg output HEADLESS-1 scale "$scale" >/dev/null
    : >"$tmp/events"
    coproc PROBE { "$probe" 2>>"$tmp/stderr"; }
    pid=$PROBE_PID
    wait_for 10 probe_shown || die "scale $scale: no window named PopupProbe within 10 s"
    swaymsg '[title="^PopupProbe$"]' move position 300 200 >/dev/null
    sleep 0.5
    read -r wx wy <<<"$(probe_rect)"
    send scale
    check "scale $scale: the probe's window is at the output's scale ($(grep '^scale' "$tmp/events"))" \
        grep -qx "scale $scale" "$tmp/events"
    for p in "${popups[@]}"; do
        read -r name x y w h colour parent <<<"$p"
        send show "$name" "$x" "$y" "$w" "$h" "$colour" "$parent"
    done
    sleep 0.4
    grim "$tmp/popups-$scale.png"
    for p in "${popups[@]}"; do
        read -r name x y w h colour _ <<<"$p"
        check_popup "$tmp/popups-$scale.png" "$name" "$x" "$y" "$w" "$h" "$colour"
    done

    # Input: popup-local logical coordinates.
    ptr_to $((wx + 320)) $((wy + 80))
    ptr click
    check "scale $scale: a press on A arrives at A's 20,30" seen A press 20 30 1
    check "scale $scale: … and its release" seen A release 20 30 1
    ptr_to $((wx + 530)) $((wy + 100))
    check "scale $scale: A is left for its cascade C" seen A leave 20 30
    check "scale $scale: C is entered at its 30,20" seen C enter 30 20
    ptr click
    ptr wheel 1
    check "scale $scale: a press on C arrives at C's 30,20" seen C press 30 20 1
    check "scale $scale: a wheel click towards the user is a step of -1 on C" seen C wheel 30 20 0 -1
    ptr_to $((wx - 100)) $((wy + 250))
    check "scale $scale: B, wholly past the window's left edge, is entered at its 50,50" seen B enter 50 50
    ptr_to $((wx + 100)) $((wy + 100))
    check "scale $scale: … and left for the window" seen B leave 50 50

    # Parts presented alone, one into each buffer: each buffer must bring
    # along what was drawn into the other.
    send patch B 10 10 20 20 000000
    send patch B 60 40 20 20 ffffff
    send patch B 10 50 20 20 ffff00
    sleep 0.4
    grim "$tmp/patched-$scale.png"
    local got
    got=$(pixels "$tmp/patched-$scale.png" "$(px $((wx - 130))),$(px $((wy + 220)))" \
        "$(px $((wx - 80))),$(px $((wy + 250)))" "$(px $((wx - 130))),$(px $((wy + 260)))" \
        "$(px $((wx - 110))),$(px $((wy + 240)))" "$(px $((wx - 60))),$(px $((wy + 270)))")
    check "scale $scale: B after three parts presented alone shows all three and its fill between ($got)" \
        [ "$got" = "srgb(0,0,0) srgb(255,255,255) srgb(255,255,0) srgb(0,255,0) srgb(0,255,0)" ]

    # A placed anew: its cascade is made again above it, where it was.
    send show A 300 20 200 100 ff0000
    sleep 0.4
    grim "$tmp/replaced-$scale.png"
    check_popup "$tmp/replaced-$scale.png" "A placed anew" 300 20 200 100 ff0000
    check_popup "$tmp/replaced-$scale.png" "C above it" 500 80 120 60 0000ff

    collect_events
    check "scale $scale: the window had the keyboard focus" grep -q "^window focus-gained" "$tmp/events"
    check "scale $scale: … and kept it through showing, entering and clicking the popups" \
        bash -c "! grep -q '^window focus-lost' '$tmp/events'"
    eval "exec ${PROBE[1]}>&-"
    wait_for 5 ended || die "scale $scale: the probe did not end when its input did"
    wait "$pid" || check "scale $scale: the probe ends with status 0" false
    pid=""
}

for s in 1 1.5 2; do run_at "$s"; done

eval "exec ${PTR[1]}>&-"
wait "$helper_pid" 2>/dev/null || true
helper_pid=""
finish "wayland_popup"

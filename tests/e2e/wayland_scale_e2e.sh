#!/usr/bin/env bash
# The program on native Wayland at output scales 1, 1.5 and 2; started at 1
# and then moved to a second output at scale 2; and started at 1 with its
# output scaled to 2 while it runs (headless sway, a virtual pointer, grim
# and swaymsg, as in wayland_e2e.sh):
#
#   tests/e2e/wayland_scale_e2e.sh path/to/vostrel path/to/virtual_pointer
#
# At each scale the window is 860 x 385 in the compositor's units; its
# title bar is 64 of them high, so 64 x scale pixels of the output; a press
# where 文件 is drawn opens its panel under the label; the title bar's
# minimum size reaches the compositor in its units (xdg_toplevel
# set_min_size, the same at every scale) and the compositor keeps the
# window from shrinking below it. Moved to an output of another scale, the
# window is drawn anew at that scale. SDL 2.26 does not report an output
# re-scaled under a window that stays on it: the compositor then enlarges
# what was drawn at the old scale, so there the sizes and presses are
# checked, not the sharpness.
set -euo pipefail

e2e_session=wayland
e2e_needs="grim jq"
e2e_timeout=100
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

vostrel=$(program_path "${1:-$root/build/vostrel}")
pointer=$(realpath "${2:-$root/build/tests/virtual_pointer}")

start_virtual_pointer "$pointer" "$extent_w" "$extent_h"
# n x scale, rounded to a whole pixel; span: the pixels a span of n covers
# whole, as grim cuts a region.
px() { awk -v n="$1" -v s="$scale" 'BEGIN {printf "%d", n * s + 0.5}'; }
span() { awk -v n="$1" -v s="$scale" 'BEGIN {printf "%d", n * s}'; }

# The window as the output shows it: its pixels at the output's scale.
shoot() {
    local x y w h
    read -r x y w h <<<"$(rect)"
    grim -g "$x,$y ${w}x$h" "$1"
}
# The first row from the top of column $2 (output pixels) that shows the
# window's background. awk reads to the end, so convert gets no SIGPIPE.
first_background_row() {
    convert "$1" -crop "1x1000+$2+0" +repage txt:- |
        awk -v bg="$background" '!found && index($0, bg) {split($1, p, "[,:]"); print p[2]; found = 1}'
}
near() { [ -n "$1" ] && [ "$1" -ge $(($2 - 1)) ] && [ "$1" -le $(($2 + 1)) ]; }
last_min_size() { grep -o 'xdg_toplevel@[0-9]*\.set_min_size([0-9]*, [0-9]*)' "$tmp/stderr" | tail -n 1 | grep -o '[0-9]*, [0-9]*' | tr -d ' '; }

min_sizes=()
# One run of the program: started at output scale $1; once it is up, $2
# (when given) "moved": the window goes to a second output at scale 2,
# "rescaled": its output is scaled to 2. Checks the title bar, the menu and
# the minimum size at the scale it ends at.
run_at() {
    local start=$1 then=${2:-} what="at scale $1${2:+, then $2 to 2}"
    output_scale "$start"
    ptr_to 5 5
    # WAYLAND_DEBUG shows the program's requests to the compositor (on stderr).
    WAYLAND_DEBUG=client "$vostrel" >"$tmp/stdout" 2>"$tmp/stderr" &
    pid=$!
    wait_for 15 shown || die "$what: no window named Form1 in sway's tree within 15 s"
    sleep 0.5
    case $then in
        moved)
            swaymsg create_output >/dev/null
            swaymsg output HEADLESS-2 mode 1920x1080 position 1920 0 scale 2 >/dev/null
            swaymsg '[title="^Form1$"]' move position 1960 40 >/dev/null
            scale=2 ;;
        rescaled)
            output_scale 2
            # sway keeps the window's place, now partly off the smaller layout.
            swaymsg '[title="^Form1$"]' move position 40 40 >/dev/null ;;
    esac
    if [ -n "$then" ]; then sleep 1; fi
    local w h
    read -r _ _ w h <<<"$(rect)"
    check "$what: the window is 860x385 in the compositor's units (got ${w}x$h)" [ "${w}x$h" = 860x385 ]
    local shot="$tmp/scale-$start${then:+-$then}.png"
    shoot "$shot"
    check "$what: the screenshot has the output's pixels ($(png_size "$shot"))" \
        [ "$(png_size "$shot")" = "$(span 860)x$(span 385)" ]
    # Columns clear of the caption, the user picture and the menu labels.
    local row x
    for x in 600 700; do
        row=$(first_background_row "$shot" "$(px $x)")
        check "$what: the title bar is $(px 64) output pixels high at x=$x (got ${row:-none})" near "$row" "$(px 64)"
    done

    # 文件 is drawn at 80,48; its panel opens at 64,64, 150 wide.
    local panel=150,185 left=60,185 inside=68,185
    check "$what: before the press the panel's place shows the background" \
        [ "$(pixels "$shot" "$(px ${panel%,*}),$(px ${panel#*,})")" = "$background" ]
    click_at 80 48
    shoot "$tmp/menu.png"
    check "$what: a press on the drawn 文件 opens its black panel" \
        [ "$(pixels "$tmp/menu.png" "$(px ${panel%,*}),$(px ${panel#*,})")" = "srgb(0,0,0)" ]
    check "$what: … whose left edge lies under the label" \
        [ "$(pixels "$tmp/menu.png" "$(px ${left%,*}),$(px ${left#*,})" "$(px ${inside%,*}),$(px ${inside#*,})")" \
          = "$background srgb(0,0,0)" ]
    cp "$tmp/menu.png" "$tmp/menu-$start${then:+-$then}.png"
    click_at 600 300   # closes the menu

    # The minimum size, in the compositor's units; sway then refuses to
    # make the window smaller.
    local min
    min=$(last_min_size || true)
    min_sizes+=("${min:-none}")
    check "$what: the minimum size was sent to the compositor (got ${min:-none})" [ -n "$min" ]
    if [ -n "$min" ]; then
        swaymsg '[title="^Form1$"]' resize set width 10 px height 10 px >/dev/null
        sleep 0.6
        read -r _ _ w h <<<"$(rect)"
        check "$what: asked for 10x10, the window stops at its minimum ${min/,/x} (got ${w}x$h)" \
            [ "${w}x$h" = "${min/,/x}" ]
    fi

    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
}

# "moved" last: the second output stays.
for case in "1" "1.5" "2" "1 rescaled" "1 moved"; do
    # shellcheck disable=SC2086
    run_at $case
done
distinct=$(printf '%s\n' "${min_sizes[@]}" | sort -u)
check "the minimum size is the same in the compositor's units at every scale (${min_sizes[*]})" \
    [ "$(wc -l <<<"$distinct")" -eq 1 -a "$distinct" != none ]
check "… and as high as the title bar (got ${distinct#*,})" [ "${distinct#*,}" = 64 ]

eval "exec ${PTR[1]}>&-"
wait "$helper_pid" 2>/dev/null || true
helper_pid=""
finish "wayland_scale"

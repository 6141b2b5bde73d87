#!/usr/bin/env bash
# The window menu on native Wayland (headless sway, a virtual pointer), at
# output scales 1 and 2:
# a right click on the title bar's free area asks the compositor for its
# window menu (xdg_toplevel.show_window_menu, with the press's serial and
# the point in the window's surface), seen in the client's protocol log
# (WAYLAND_DEBUG=client); a right click on a menu label asks nothing.
#
#   tests/e2e/wayland_window_menu_e2e.sh path/to/vostrel path/to/virtual_pointer
set -euo pipefail

e2e_session=wayland
e2e_needs="jq"
e2e_timeout=60
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

vostrel=$(program_path "${1:-$root/build/vostrel}")
pointer=$(realpath "${2:-$root/build/tests/virtual_pointer}")

start_virtual_pointer "$pointer" "$extent_w" "$extent_h"
ptr keyboard
asked() { grep -c 'show_window_menu(' "$tmp/stderr" || true; }
shown_menu() { [ "$(asked)" -eq 1 ]; }

for s in 1 2; do
    output_scale "$s"
    ptr_to 5 5
    WAYLAND_DEBUG=client "$vostrel" >"$tmp/stdout" 2>"$tmp/stderr" &
    pid=$!
    wait_for 15 shown || die "scale $s: no window named Form1 in sway's tree within 15 s"
    sleep 0.8
    at 89 48
    ptr right-click
    sleep 0.5
    check "scale $s: a right click on a menu label asks for no window menu ($(asked))" [ "$(asked)" -eq 0 ]
    at 400 16
    ptr right-click
    check "scale $s: a right click on the free area asks the compositor for its window menu" wait_for 3 shown_menu
    grep -o 'xdg_toplevel@[0-9]*\.show_window_menu([^)]*)' "$tmp/stderr" | head -n 1 || true
    # In the surface's units, whatever the scale; the virtual pointer lands within a pixel.
    check "scale $s: at the point of the click" \
        grep -Eq 'show_window_menu\(wl_seat@[0-9]+, [0-9]+, (399|400|401), (15|16|17)\)' "$tmp/stderr"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done

finish "window menu on Wayland"

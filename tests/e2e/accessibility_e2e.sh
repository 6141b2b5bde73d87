#!/usr/bin/env bash
# The program as a screen reader sees it over AT-SPI, on a virtual display
# with its own session bus:
#
#   tests/e2e/accessibility_e2e.sh [path/to/vostrel]
#
# The session's accessibility status is off when the program starts, so the
# bridge must stay down; then IsEnabled is set as a screen reader does at
# start-up (and turned off and on once: the program leaves and comes back),
# and tests/e2e/atspi_client.py finds "Vostrel", compares its tree with a
# table, opens 文件 through "click" (and checks the panel is drawn),
# follows the highlight that Down moves, maximises, reads and sets the
# track bar's value (and checks it is drawn), and clicks 关闭, after which
# the program must end with status 0. Skipped (77) without dbus-run-session,
# gdbus or pyatspi.
set -euo pipefail

e2e_needs="dbus-run-session gdbus xdotool convert compare"
e2e_timeout=150
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

need_pyatspi

own_session_bus "$@"

vostrel=$(program_path "${1:-$root/build/vostrel}")

status() { accessibility_status "$1"; }
# The accessibility bus's own name for the program's connection, if it registered.
registered() {
    local address
    address=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress |
              sed -E "s/^\('(.*)',\)$/\1/")
    gdbus call --address "$address" --dest org.a11y.atspi.Registry --object-path /org/a11y/atspi/accessible/root \
        --method org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible ChildCount 2>/dev/null |
        grep -qv '<0>'
}
unregistered() { ! registered; }

status false
start_program "$vostrel"
sleep 0.5
check "with the status off, the program stays off the accessibility bus" unregistered
threads=$(ls "/proc/$pid/task" | wc -l)

status true
check "with IsEnabled set, the program joins the accessibility bus" wait_for 5 registered
check "joining started no thread of its own beyond GDBus's (had $threads)" \
    [ "$(ls "/proc/$pid/task" | wc -l)" -le "$threads" ]

# Turned off, the program leaves the bus; turned on again, it comes back.
status false
check "with the status off again, the program leaves the accessibility bus" wait_for 5 unregistered
status true
check "… and on again, it joins again" wait_for 5 registered

"$python" "$here/atspi_client.py" "$(printf '0x%x' "$id")" "$tmp" "$root/scripts/screenshot-window" ||
    failures=$((failures + 1))
check_ends_cleanly "'click' on 关闭 through the bridge"
finish "accessibility"

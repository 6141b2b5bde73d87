#!/usr/bin/env bash
# The accessibility bus going away and coming back, with the bridge forced
# on (VOSTREL_ACCESSIBILITY=1), on a virtual display with its own session bus:
#
#   tests/e2e/accessibility_bus_e2e.sh [path/to/vostrel]
#
# The program registers; the bus's launcher is ended (found through the
# session bus by the name it owns); while it is away the program must use
# no CPU (its clock ticks in /proc/PID/stat over three seconds); once the
# launcher is started again (a call to its name starts it), the program
# must be in the registry again, as pyatspi sees it. Skipped (77) without
# dbus-run-session, gdbus or pyatspi.
set -euo pipefail

e2e_needs="dbus-run-session gdbus xdotool"
e2e_timeout=90
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

need_pyatspi

own_session_bus "$@"

vostrel=$(program_path "${1:-$root/build/vostrel}")

# The program's application in the registry, as a screen reader lists them.
in_registry() {
    "$python" - <<'PY' 2>/dev/null
import sys, pyatspi
desktop = pyatspi.Registry.getDesktop(0)
sys.exit(0 if any(a is not None and a.name == "Vostrel" for a in desktop) else 1)
PY
}
launcher_pid() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.GetConnectionUnixProcessID org.a11y.Bus 2>/dev/null |
        sed -E 's/^\(uint32 ([0-9]+),\)$/\1/'
}
launcher_gone() { [ -z "$(launcher_pid)" ]; }
# The process's CPU time (user + system) in clock ticks.
cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }

VOSTREL_ACCESSIBILITY=1 start_program "$vostrel"
check "forced on, the program is in the registry" wait_for 10 in_registry

launcher=$(launcher_pid)
[ -n "$launcher" ] || die "no accessibility bus launcher on the session bus"
kill -TERM "$launcher"
check "the launcher ended" wait_for 5 launcher_gone
sleep 1
before=$(cpu_ticks)
sleep 3
used=$(( $(cpu_ticks) - before ))
check "with the bus away the program waits without spinning (used $used ticks in 3 s)" [ "$used" -le 3 ]

# Asking for the bus's address starts its launcher again.
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress >/dev/null
check "once the bus is back, the program registers again" wait_for 10 in_registry
check "the program still runs" kill -0 "$pid"

kill -TERM "$pid"
check_ends_cleanly "SIGTERM"
finish "accessibility bus"

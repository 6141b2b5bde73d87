#!/usr/bin/env bash
# A host that keeps its own SDL window and loop is read by screen readers as
# any window of the library's: on a session bus of its own with the
# accessibility status on, the example SDL_Renderer host's bar is found on
# the AT-SPI bus (its frame by the caption, the caption buttons, the menu),
# and the close button pressed through the bridge reaches the host's event.
#
#   tests/e2e/sdl_host_access_e2e.sh [path/to/vostrel-sdl-renderer-host]
set -euo pipefail

e2e_needs="dbus-run-session gdbus xdotool"
e2e_timeout=90
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"
need_pyatspi
own_session_bus "$@"

host=$(program_path "${1:-$root/build/examples/vostrel-sdl-renderer-host}")
accessibility_status true

find_window() { id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1); [ -n "$id" ]; }
start_program "$host"

"$python" - "$pid" <<'PY' || failures=$((failures + 1))
import sys, time
import pyatspi

pid = int(sys.argv[1])
failures = 0
def check(what, ok):
    global failures
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    failures += not ok
    return ok

def walk(o):
    yield o
    for c in o:
        if c is not None:
            yield from walk(c)

app = None
deadline = time.monotonic() + 10
while app is None and time.monotonic() < deadline:
    app = next((a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.get_process_id() == pid), None)
    time.sleep(0.1)
if not check("the host is on the accessibility bus", app is not None):
    sys.exit(1)
seen = {(o.getRoleName(), o.name) for o in walk(app)}
check("its window is a frame named by the caption", ("frame", "Drifting squares") in seen)
for name in ("Minimise", "Maximise", "Close"):
    check("the caption button '%s' is a push button" % name, ("push button", name) in seen)
check("the bar's menu 'Scene' is in a menu bar", ("menu", "Scene") in seen and any(r == "menu bar" for r, _ in seen))
close = next(o for o in walk(app) if o.getRoleName() == "push button" and o.name == "Close")
action = close.queryAction()
names = [action.getName(i) for i in range(action.nActions)]
check("the close button is pressed through the bridge", "click" in names and action.doAction(names.index("click")))
sys.exit(1 if failures else 0)
PY

heard() { grep -qF "$1" "$tmp/stdout"; }
check "… and the host hears it as its close event" wait_for 5 heard "close requested"
check_ends_cleanly "the close button pressed through the bridge" 10
finish "the host's bar read by a screen reader"

#!/usr/bin/env bash
# The theme command with the real chooser (zenity) on a virtual display:
#
#   tests/e2e/theme_dialog_e2e.sh [path/to/vostrel]
#
# (default build/vostrel). Runs itself under scripts/run-on-xvfb. A copy of
# the program is started from a scratch prefix whose ../themes is the
# repository's themes/, so the chooser opens there. Clicks the theme button
# (btn1; the second time Return on the focused button opens it), and checks: the chooser comes up; meanwhile the window is drawn in
# the light default and takes no clicks; Escape leaves the light default;
# typing the path of themes/ocean.style turns the background to the ocean
# theme's; ending the program while the chooser is up ends the chooser too.
# Exits 77 (skipped) when a tool it needs is missing. With
# VOSTREL_E2E_SHOTS=<dir>, the screenshots are kept there.
set -euo pipefail

e2e_needs="Xvfb openbox xprop xdotool import convert zenity pgrep"
e2e_timeout=80
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

program=$(program_path "${1:-$root/build/vostrel}")

# The chooser keeps its recent files and settings in a home of its own.
mkdir -p "$tmp/home" "$tmp/prefix/bin"
export HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_DATA_HOME="$tmp/home/.local/share" \
    XDG_CACHE_HOME="$tmp/home/.cache" NO_AT_BRIDGE=1
cp "$program" "$tmp/prefix/bin/vostrel"
ln -s "$root/themes" "$tmp/prefix/themes"
shots=${VOSTREL_E2E_SHOTS:-$tmp}
mkdir -p "$shots"

# The colour where nothing covers the window's background, as RRGGBB.
background() {
    import -window "$id" "$tmp/window.png" 2>/dev/null &&
        convert "$tmp/window.png" -depth 8 -format '%[hex:p{20,370}]' info: 2>/dev/null
}
background_is() { [ "$(background)" = "$1" ]; }
chooser_up() { zid=$(xdotool search --onlyvisible --name '^Open$' 2>/dev/null | head -n 1); [ -n "$zid" ]; }
chooser_gone() { ! xdotool search --onlyvisible --name '^Open$' >/dev/null 2>&1; }
# Whether no client holds the pointer (an active grab would keep every
# click from the chooser); asks X for a grab of its own through Xlib.
pointer_free() {
    python3 - <<'PY'
import ctypes, sys
x = ctypes.CDLL("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x.XDefaultRootWindow.restype = ctypes.c_ulong
x.XGrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_uint, ctypes.c_int,
                           ctypes.c_int, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong]
x.XUngrabPointer.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XCloseDisplay.argtypes = [ctypes.c_void_p]
d = x.XOpenDisplay(None)
if not d:
    sys.exit(2)
status = x.XGrabPointer(d, x.XDefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0)  # GrabModeAsync, CurrentTime
x.XUngrabPointer(d, 0)
x.XCloseDisplay(d)
sys.exit(0 if status == 0 else 1)  # GrabSuccess
PY
}
# Clicks at a client point of the program's window.
click_at() { xdotool mousemove --window "$id" "$1" "$2" click 1; }
# By default a click on btn1; "key" instead presses Return with the window
# active, which runs btn1 when it holds the focus (an earlier click gave it).
open_chooser() {
    if [ "${1:-}" = key ]; then
        xdotool windowactivate --sync "$id" 2>/dev/null || true
        sleep 0.3
        xdotool key Return
    else
        click_at 465 243  # btn1: client 366,222, 199×43
    fi
    wait_for 10 chooser_up || die "no chooser window named 'Open' within 10 s"
    # Beside the program's window rather than over it, so both can be seen.
    xdotool windowsize --sync "$zid" 1000 760 windowmove --sync "$zid" 900 40 2>/dev/null || true
    xdotool windowactivate --sync "$zid" 2>/dev/null || true
}

readonly dark=505050 light=F0F0F0 ocean=0F2A44

xdotool mousemove 0 0
"$tmp/prefix/bin/vostrel" >"$tmp/stdout" 2>"$tmp/stderr" &
pid=$!
wait_for 10 find_window || die "no shown window named Form1 within 10 s"
xdotool windowmove --sync "$id" 0 0 2>/dev/null || true
wait_for 5 background_is "$dark" || true
check "at start the window is drawn in its own dark theme (got $(background))" background_is "$dark"

# --- Cancelled.
open_chooser
wait_for 5 background_is "$light" || true
check "with the chooser up, the window is drawn in the light default (got $(background))" background_is "$light"
import -window root "$shots/chooser-open.png"
helper_pid=$(pgrep -P "$pid" -x zenity || true)
check "the chooser is the program's own child process (pid ${helper_pid:-none})" [ -n "$helper_pid" ]
if command -v python3 >/dev/null; then
    check "nothing holds the pointer, so the chooser can take clicks" pointer_free
fi
# The maximise button, at the right of the title bar, takes no click meanwhile.
xdotool mousemove --window "$id" 812 16 click 1 2>/dev/null || true
sleep 0.5
check "meanwhile the window takes no clicks (still $(geometry))" [ "$(geometry)" = 860x385 ]
xdotool windowactivate --sync "$zid" 2>/dev/null || true
xdotool key Escape
check "Escape closes the chooser" wait_for 10 chooser_gone
sleep 0.3
check "cancelled, the window stays in the light default (got $(background))" background_is "$light"
cp "$tmp/window.png" "$shots/after-cancel.png"

# --- A theme chosen by typing its path, the chooser opened from the keyboard.
open_chooser key
xdotool key ctrl+l
sleep 0.3
xdotool type --delay 15 "$root/themes/ocean.style"
sleep 0.3
import -window root "$shots/chooser-typed.png"
xdotool key Return
check "Return confirms and closes the chooser" wait_for 10 chooser_gone
wait_for 5 background_is "$ocean" || true
check "the window is drawn in the ocean theme (got $(background))" background_is "$ocean"
cp "$tmp/window.png" "$shots/after-ocean.png"

# --- Ending the program while the chooser is up ends the chooser.
open_chooser
helper_pid=$(pgrep -P "$pid" -x zenity || true)
kill -TERM "$pid"
check_ends_cleanly "SIGTERM with the chooser up" 10
chooser_ended() { [ -n "$helper_pid" ] && ! kill -0 "$helper_pid" 2>/dev/null; }
check "and its chooser (pid ${helper_pid:-none}) is gone" chooser_ended

finish "theme dialog"

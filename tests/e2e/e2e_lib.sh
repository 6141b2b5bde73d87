# shellcheck shell=bash
# Shared by the end-to-end scripts: run on Xvfb, a scratch folder, checks
# that count failures, polling, and reading windows and pictures.
# Source it first thing; it re-runs the calling script under scripts/run-on-xvfb
# (or scripts/run-on-sway, which skips with 77 where sway cannot run).
# A script may set beforehand:
#   e2e_needs="tool ..."  tools beyond the usual; missing, the script is skipped (77)
#   e2e_timeout=<s>       a limit for the whole run
#   e2e_session=wayland   a headless Wayland session instead of Xvfb
# and, while it runs, helper_pid: a second process of the test's to end with it.
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
for tool in ${e2e_needs:-}; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed" >&2
        exit 77
    fi
done
if [ -z "${VOSTREL_E2E_ON_XVFB:-}" ]; then
    export VOSTREL_E2E_ON_XVFB=1
    launcher=run-on-xvfb
    [ "${e2e_session:-}" = wayland ] && launcher=run-on-sway
    exec ${e2e_timeout:+timeout "$e2e_timeout"} "$root/scripts/$launcher" "$0" "$@"
fi

# No leak check on Wayland: there SDL loads the OpenGL stack (Mesa) and
# unloads it at exit, and what that keeps is reported from frames the
# checker can no longer place or name, so it cannot be told from a leak of
# the program's. The X11 tests (program_leaks among them) check for leaks;
# the sanitizers' other checks stay on.
if [ "${e2e_session:-}" = wayland ]; then
    export ASAN_OPTIONS="detect_leaks=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
fi

# The window's scale comes from the virtual display alone, whatever the
# caller's desktop says.
unset VOSTREL_SCALE GDK_SCALE GDK_DPI_SCALE
# Sanitized builds check for leaks at exit; some libraries' own are expected.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX")
pid=""
helper_pid=""
cleanup() {
    for p in "$pid" "$helper_pid"; do
        if [ -n "$p" ] && kill -0 "$p" 2>/dev/null; then kill -9 "$p" 2>/dev/null || true; fi
    done
    # VOSTREL_E2E_KEEP=<folder> keeps the run's screenshots there, to look at.
    [ -n "${VOSTREL_E2E_KEEP:-}" ] && cp "$tmp"/*.png "$VOSTREL_E2E_KEEP"/ 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT

# A program the test runs, as an absolute path: var=$(program_path <path>);
# under set -e a missing one ends the test there, failed.
program_path() {
    local path
    path=$(realpath "$1") && [ -x "$path" ] || { echo "FAIL: no program at $1" >&2; return 1; }
    echo "$path"
}

failures=0
check() {  # check <description> <command...>
    local what=$1
    shift
    if "$@"; then
        echo "ok   $what"
    else
        echo "FAIL $what" >&2
        failures=$((failures + 1))
    fi
}
die() {
    echo "FAIL $*" >&2
    [ -s "$tmp/stderr" ] && { echo "--- program's stderr" >&2; tail -n 20 "$tmp/stderr" >&2; }
    exit 1
}
# Polls a condition for up to $1 seconds.
wait_for() {
    local limit=$1
    shift
    local deadline=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

png_size() { identify -format '%wx%h' "$1"; }
colours() { convert "$1" -format '%k' info:; }
pixels() {  # pixels <png> x,y... : the colours there, in one call
    local png=$1 format=""
    shift
    for p in "$@"; do format+="%[pixel:p{$p}] "; done
    convert "$png" -format "${format% }" info:
}
geometry() { xdotool getwindowgeometry --shell "$id" | awk -F= '/^(WIDTH|HEIGHT)=/ {v[$1]=$2} END {print v["WIDTH"] "x" v["HEIGHT"]}'; }
geometry_is() { [ "$(geometry)" = "$1" ]; }
varied() { [ "$(colours "$1")" -gt 1 ]; }
# Share of pixels (in %) that differ between two pictures of one size.
differing_percent() {
    local n
    n=$(compare -metric AE -fuzz 2% "$1" "$2" null: 2>&1 || true)
    awk -v n="${n%% *}" -v size="$(identify -format '%w*%h' "$1")" 'BEGIN {split(size, s, "*"); printf "%d", 100 * n / (s[1] * s[2])}'
}

# The program's window named Form1, once it is shown; sets id.
find_window() { id=$(xdotool search --onlyvisible --name '^Form1$' 2>/dev/null | head -n 1); [ -n "$id" ]; }
# A screenshot of the program's window to the given file.
shoot() { "$root/scripts/screenshot-window" "$(printf '0x%x' "$id")" "$1" >/dev/null; }
ended() { ! kill -0 "$pid" 2>/dev/null; }
# Starts the program (the command given) with the pointer out of the way,
# its output in $tmp/stdout and $tmp/stderr; sets pid, and id once shown.
start_program() {
    xdotool mousemove 0 0
    "$@" >"$tmp/stdout" 2>"$tmp/stderr" &
    pid=$!
    wait_for 10 find_window || die "no shown window named Form1 within 10 s"
    sleep 0.5
}
# Checks that the program ends within $2 s (default 5) with status 0, after
# what the caller just did (described as $1).
check_ends_cleanly() {
    local limit=${2:-5}
    if wait_for "$limit" ended; then
        local status=0
        wait "$pid" || status=$?
        pid=""
        check "$1 ends the program with status 0 (got $status)" [ "$status" -eq 0 ]
    else
        check "$1 ends the program within $limit s" false
    fi
}

# Pointer and pixels at client points of the window. The Wayland script
# moves its own pointer and redefines at, click_at and shoot.
at() { xdotool mousemove --window "$id" "$1" "$2"; sleep "${3:-0.3}"; }
click_at() { at "$1" "$2"; xdotool click 1; sleep 0.4; }
colour_at() { shoot "$tmp/s.png" && pixels "$tmp/s.png" "$1"; }
is_black() { [ "$(colour_at "$1")" = "srgb(0,0,0)" ]; }
is_background() { [ "$(colour_at "$1")" = "$background" ]; }
position() { xdotool getwindowgeometry --shell "$id" | awk -F= '/^(X|Y)=/ {v[$1]=$2} END {print v["X"] "," v["Y"]}'; }

# Client points at scale 1, from the layout: the File panel opens at 64,64
# (150 x 132); the cascade of "打开" at 211,66 (150 x 100); the cascade of
# "打开-剪切" at 358,100 (150 x 36). Points inside each, clear of text.
file_panel=150,194
open_cascade=300,164
cut_cascade=450,134
background="srgb(80,80,80)"

# The File menu: a press on 文件 opens its black panel; hovering 打开 and
# then 打开-剪切 opens two cascade levels; a click on 保存 closes every
# panel. Leaves a screenshot of the cascades in $tmp/menu-cascades.png.
check_menu_round_trip() {
    check "before the menu opens the panel's place shows the background" is_background $file_panel
    click_at 80 48
    check "a press on 文件 opens its black panel under it" is_black $file_panel
    at 139 82
    check "hovering 打开 opens its cascade to the right" is_black $open_cascade
    at 286 116
    check "hovering 打开-剪切 opens a third level" is_black $cut_cascade
    shoot "$tmp/menu-cascades.png"
    at 139 146 0.4
    click_at 139 146
    check "clicking 保存 closes the panel" is_background $file_panel
    check "… and every cascade" is_background $open_cascade
    check "… down to the third level" is_background $cut_cascade
}
# Ends with the count of failed checks, showing the program's stderr if any failed.
finish() {
    if [ "$failures" -ne 0 ]; then
        [ -s "$tmp/stderr" ] && { echo "--- program's stderr" >&2; tail -n 20 "$tmp/stderr" >&2; }
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed: $1"
}

# Wayland: a virtual pointer (tests/e2e/virtual_pointer.cpp) as one device
# for the whole run, mapped onto an extent of the given size;
# ptr <command> sends it a command and waits until it is done.
start_virtual_pointer() {  # start_virtual_pointer <path> <width> <height>
    [ -x "$1" ] || die "no virtual_pointer at $1"
    coproc PTR { "$1" "$2" "$3" 2>"$tmp/pointer.log"; }
    helper_pid=$PTR_PID
}
ptr() {
    echo "$*" >&"${PTR[1]}"
    local ack
    read -r -t 10 ack <&"${PTR[0]}" && [ "$ack" = ok ] || die "virtual pointer: no answer to '$*' ($(cat "$tmp/pointer.log"))"
}
# The pointer's extent is mapped onto the layout's bounding box, which
# changes with the scales and outputs: points are sent in steps of 1/6 of a
# pixel of a 1920 x 1080 layout, and scaled from the box at each move.
extent_w=11520 extent_h=6480
# The output's scale, which the calling script reads.
export scale=1
output_scale() { scale=$1; swaymsg output HEADLESS-1 scale "$1" >/dev/null; }
# The pointer to a point of the layout.
ptr_to() {
    local bw bh
    read -r bw bh <<<"$(swaymsg -t get_outputs -r | jq -r '[.[] | select(.active) | .rect] | "\(map(.x + .width) | max) \(map(.y + .height) | max)"')"
    ptr move "$(awk -v v="$1" -v e=$extent_w -v b="$bw" 'BEGIN {printf "%d", v * e / b + 0.5}')" \
        "$(awk -v v="$2" -v e=$extent_h -v b="$bh" 'BEGIN {printf "%d", v * e / b + 0.5}')"
}
if [ "${e2e_session:-}" = wayland ]; then
    # The pointer to a client point (in the compositor's units).
    at() {
        local x y
        read -r x y _ <<<"$(rect)"
        ptr_to $((x + $1)) $((y + $2))
        sleep "${3:-0.3}"
    }
    click_at() { at "$1" "$2"; ptr click; sleep 0.5; }
fi
# The program's window in sway's layout, "x y width height"; empty until shown.
rect() { swaymsg -t get_tree -r | jq -r '.. | objects | select(.name? == "Form1") | .rect | "\(.x) \(.y) \(.width) \(.height)"' | head -n 1; }
shown() { [ -n "$(rect)" ]; }

# Turns the session's accessibility status on or off (true or false), as a
# screen reader starting or ending does.
accessibility_status() {
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled "<$1>" >/dev/null
}

# The system's python, which has pyatspi (from Debian's packages), as
# $python; or the test is skipped (77).
need_pyatspi() {
    python=/usr/bin/python3
    "$python" -c 'import pyatspi' 2>/dev/null || { echo "SKIP: pyatspi is not installed (python3-pyatspi)" >&2; exit 77; }
}

# Runs the calling script again on a session bus of its own
# (dbus-run-session), started on the virtual display, so that the
# accessibility bus it launches belongs to this display alone; then clears
# what would steer the program's bridge. Call as own_session_bus "$@".
own_session_bus() {
    if [ -z "${VOSTREL_E2E_ON_DBUS:-}" ]; then
        export VOSTREL_E2E_ON_DBUS=1
        rm -rf "$tmp"
        trap - EXIT
        exec dbus-run-session -- "$0" "$@"
    fi
    unset NO_AT_BRIDGE AT_SPI_BUS_ADDRESS VOSTREL_ACCESSIBILITY
}

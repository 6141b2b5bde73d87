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
# Ends with the count of failed checks, showing the program's stderr if any failed.
finish() {
    if [ "$failures" -ne 0 ]; then
        [ -s "$tmp/stderr" ] && { echo "--- program's stderr" >&2; tail -n 20 "$tmp/stderr" >&2; }
        echo "$failures check(s) failed" >&2
        exit 1
    fi
    echo "all checks passed: $1"
}

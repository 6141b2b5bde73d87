# Shared by the end-to-end scripts: run on Xvfb, a scratch folder, checks
# that count failures, polling, and reading windows and pictures.
# Source it first thing; it re-runs the calling script under scripts/run-on-xvfb.
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
if [ -z "${VOSTREL_E2E_ON_XVFB:-}" ]; then
    export VOSTREL_E2E_ON_XVFB=1
    exec "$root/scripts/run-on-xvfb" "$0" "$@"
fi

# Sanitized builds check for leaks at exit; some libraries' own are expected.
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
tmp=$(mktemp -d "${TMPDIR:-/tmp}/e2e.XXXXXX")
pid=""
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill -9 "$pid" 2>/dev/null || true
    fi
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

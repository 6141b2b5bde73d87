#!/usr/bin/env bash
# The example text viewer with a file that is one letter under 131,071
# combining accents (256 KiB, one cluster), on a virtual display:
#
#   tests/e2e/viewer_long_cluster_e2e.sh [path/to/vostrel-text-viewer]
#
# The window comes up with the file named in its title and answers a click
# on its close button within a second (the window is gone), and the program
# ends with status 0: shaping the page is bounded whatever the file holds. With VOSTREL_E2E_KEEP=<dir> the
# screenshot of the page is kept there.
set -euo pipefail

e2e_needs="Xvfb openbox xdotool import"
e2e_timeout=60
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

viewer=$(program_path "${1:-$root/build/examples/vostrel-text-viewer}")
find_window() { id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1); [ -n "$id" ]; }

file="$tmp/accents.txt"
# shellcheck disable=SC2046 # one argument per accent
printf 'a%s' "$(printf '\xcc\x81%.0s' $(seq 131071))" >"$file"
[ "$(stat -c %s "$file")" -eq 262143 ] || die "the file is $(stat -c %s "$file") bytes, not 262143"

start_program "$viewer" "$file"
check "the title names the file (got '$(xdotool getwindowname "$id")')" \
    [ "$(xdotool getwindowname "$id")" = "accents.txt - Text Viewer" ]
shoot "$tmp/long-cluster.png"

# The close button, the right end of the 720 px title bar. The window is
# gone once the program has taken the click; ending the process after that
# (the sanitizers' leak check) is not the window's answer, and is given
# longer.
window_gone() { ! xdotool getwindowname "$id" >/dev/null 2>&1; }
at 704 16 0.3
sent=$(date +%s%N)
xdotool click 1
wait_for 10 window_gone || true
took=$((($(date +%s%N) - sent) / 1000000))
check "the close button takes the window away within a second (took $took ms)" [ "$took" -lt 1000 ]
check_ends_cleanly "the close button" 10
finish "viewer with one long cluster"

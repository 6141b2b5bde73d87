#!/usr/bin/env bash
# Window titles on X11 as their readers see them, end to end:
#
#   tests/e2e/window_title_e2e.sh <vostrel-text-viewer> <x_text_prop>
#
# The text viewer names the file it shows in its window's title, so each
# run starts it with a file whose name gives the title to check: Latin-1
# text, Cyrillic and CJK, and 180 characters with a dash no legacy charset
# holds. Each time _NET_WM_NAME is UTF8_STRING holding the title, and
# WM_NAME is STRING (when Latin-1 holds the title) or COMPOUND_TEXT that
# decodes to the title. Each run ends with Alt+F4 and status 0.
set -euo pipefail

e2e_needs="Xvfb openbox xdotool"
e2e_timeout=80
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

viewer=$(program_path "${1:-$root/build/examples/vostrel-text-viewer}")
props=$(program_path "${2:-}")

find_window() { id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1); [ -n "$id" ]; }
prop() { "$props" "$id" "$1" | cut -d' ' -f2-; }

# check_title <file name> <WM_NAME's type>
check_title() {
    local name=$1 type=$2 title="$1 - Text Viewer"
    printf 'text\n' >"$tmp/$name"
    start_program "$viewer" "$tmp/$name"
    check "_NET_WM_NAME is the title, UTF8_STRING (${#title} characters)" \
        [ "$(prop _NET_WM_NAME)" = "UTF8_STRING $title" ]
    check "WM_NAME is the title, $type (got '$(prop WM_NAME)')" [ "$(prop WM_NAME)" = "$type $title" ]
    # A sanitized build's exit status also tells of a conversion leaked per title.
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    xdotool key alt+F4
    check_ends_cleanly "Alt+F4"
}

check_title "Grüße aus Köln.txt" STRING
check_title "Привет 文件.txt" COMPOUND_TEXT
long="Reisebericht — Über 東京 "
long+=$(printf 'x%.0s' $(seq $((166 - ${#long} - 4)))).txt
[ $((${#long} + 14)) -eq 180 ] || die "the long title is not 180 characters"
check_title "$long" COMPOUND_TEXT
finish "window titles"

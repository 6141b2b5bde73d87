#!/usr/bin/env bash
# The example text viewer end to end, on a virtual display:
#
#   tests/e2e/text_viewer_e2e.sh [path/to/vostrel-text-viewer]
#
# (default build/examples/vostrel-text-viewer). The window's title is the
# viewer's caption; a click on "File" and one on "Open…" start the chooser,
# here a stand-in first on PATH named zenity that answers with a fixture
# text file; the page then shows the text (its picture changes) and the
# title names the file; Alt+F opens the File menu from the keyboard and
# Up, Return choose "Quit", which ends the program with status 0. Started
# again with the fixture named on its command line, the viewer shows the
# same page at once; started with a path that does not exist, it says so
# on standard error and its window opens all the same. Started with
# --right-to-left, the window is titled in Arabic (_NET_WM_NAME) and its
# first menu stands at the right, by the picture; a click on it opens the
# panel under it, leftwards. With VOSTREL_E2E_KEEP=<dir> the screenshots
# are kept there.
set -euo pipefail

e2e_needs="Xvfb openbox xprop xdotool import convert compare"
e2e_timeout=70
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

viewer=$(program_path "${1:-$root/build/examples/vostrel-text-viewer}")

readonly caption="Text Viewer"
# The viewer's window, whatever file its title names.
find_window() { id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1); [ -n "$id" ]; }

# The chooser stand-in notes how it was asked and answers with the fixture.
fixture="$tmp/notes.txt"
printf 'Shopping list\n\n- bread\n- olive oil\n- 2 kg of oranges\n\nCall the plumber about the kitchen tap.\n' >"$fixture"
mkdir -p "$tmp/bin"
cat >"$tmp/bin/zenity" <<EOS
#!/bin/sh
printf '%s\n' "\$@" > "$tmp/chooser.args"
echo "$fixture"
EOS
chmod +x "$tmp/bin/zenity"
export PATH="$tmp/bin:$PATH"

keys() { xdotool key --delay 80 "$@"; sleep 0.4; }
# Where the fixture's lines after its first fall on the page (which starts
# 76 px from the top, under the title bar): blank until a file is shown.
page() { shoot "$tmp/window.png" && convert "$tmp/window.png" -crop 400x96+20+120 +repage "$1"; }
title() { xdotool getwindowname "$id"; }

start_program "$viewer"
check "the window's title is the caption (got '$(title)')" [ "$(title)" = "$caption" ]
page "$tmp/page-before.png"
check "at start the page is blank where the file's text will be" [ "$(colours "$tmp/page-before.png")" -eq 1 ]

# File, by its label on the menu bar (the bar's first label, 64..114 x 32..64),
# then "Open…", the panel's first item (the panel opens at 64,64).
click_at 80 48
shoot "$tmp/file-menu.png"
click_at 120 82
wait_for 5 test -s "$tmp/chooser.args" || die "File > Open… did not start the chooser"
check "the chooser was asked to pick a file" grep -qx -- --file-selection "$tmp/chooser.args"
sleep 0.6
page "$tmp/page-after.png"
shoot "$tmp/file-shown.png"
changed=$(differing_percent "$tmp/page-before.png" "$tmp/page-after.png")
check "the page shows the chosen file's text ($changed% of it changed)" [ "$changed" -ge 3 ]
check "the title names the file shown (got '$(title)')" [ "$(title)" = "notes.txt - $caption" ]

# From the keyboard: Alt+F opens File on its first item; Up wraps to the
# last, "Quit"; Return chooses it.
xdotool windowactivate --sync "$id" 2>/dev/null || true
keys alt+f
shoot "$tmp/file-menu-keys.png"
keys Up Return
check_ends_cleanly "File > Quit from the keyboard"

# The file named on the command line is shown from the start.
start_program "$viewer" "$fixture"
check "started with a file, the title names it (got '$(title)')" [ "$(title)" = "notes.txt - $caption" ]
page "$tmp/page-at-start.png"
shoot "$tmp/file-at-start.png"
same=$(differing_percent "$tmp/page-after.png" "$tmp/page-at-start.png")
check "the page shows the file as File > Open did ($same% differs)" [ "$same" -eq 0 ]
check "nothing was said on standard error" [ ! -s "$tmp/stderr" ]
xdotool windowactivate --sync "$id" 2>/dev/null || true
keys alt+F4
check_ends_cleanly "Alt+F4 with a file shown"

# A path it cannot open is said, and the window is up all the same.
start_program "$viewer" "$tmp/gone.txt"
sleep 0.5
shoot "$tmp/missing-file.png"
check "a missing path is said on standard error (got '$(head -c 200 "$tmp/stderr")')" \
    grep -qxF "vostrel-text-viewer: $tmp/gone.txt: gone.txt does not exist." "$tmp/stderr"
check "… and the window stays up" kill -0 "$pid"
check "… titled with the caption alone (got '$(title)')" [ "$(title)" = "$caption" ]
xdotool windowactivate --sync "$id" 2>/dev/null || true
keys alt+F4
check_ends_cleanly "Alt+F4 after a missing path"
# Right to left: the picture at the right (663..713), the first menu,
# ملف, just left of it, ending at 656; its panel hangs leftwards from there.
start_program "$viewer" --right-to-left
net_name=$(xprop -id "$id" -notype _NET_WM_NAME | sed -n 's/^_NET_WM_NAME = "\(.*\)"$/\1/p')
check "right to left, the title is the Arabic caption (got '$net_name')" [ "$net_name" = "عارض النصوص" ]
shoot "$tmp/rtl.png"
convert "$tmp/rtl.png" -crop 150x100+500+70 +repage "$tmp/rtl-under-menu.png"
click_at 645 48
shoot "$tmp/rtl-file-menu.png"
convert "$tmp/rtl-file-menu.png" -crop 150x100+500+70 +repage "$tmp/rtl-under-menu-open.png"
convert "$tmp/rtl-file-menu.png" -crop 150x100+60+70 +repage "$tmp/rtl-left-open.png"
convert "$tmp/rtl.png" -crop 150x100+60+70 +repage "$tmp/rtl-left.png"
opened=$(differing_percent "$tmp/rtl-under-menu.png" "$tmp/rtl-under-menu-open.png")
check "the File panel opened under the rightmost menu ($opened% changed)" [ "$opened" -ge 20 ]
left=$(differing_percent "$tmp/rtl-left.png" "$tmp/rtl-left-open.png")
check "… and nothing opened at the window's left ($left% changed)" [ "$left" -eq 0 ]
xdotool windowactivate --sync "$id" 2>/dev/null || true
keys Escape alt+F4
check_ends_cleanly "Alt+F4 right to left"
finish "text viewer"

#!/usr/bin/env bash
# The program through a real screen reader: Orca runs on a virtual display
# with a session bus of the test's own, with its speech going to a null
# sound device and every utterance in its debug log (SPEECH OUTPUT lines).
# Keys are sent as a user presses them, and after each step the words Orca
# spoke since the step began must hold the expected text:
#
#   tests/e2e/screen_reader_e2e.sh path/to/vostrel [path/to/vostrel-text-viewer [path/to/entry_host]]
#
# The main window's controls without text of their own are read by role
# and state, never by component name; the caption buttons are reached and
# clicked through Orca's flat review. The text viewer, when given, is named
# at start and its menu read; the entry host (a window whose labelled text
# field has the keyboard), when given, shows typing and the caret read.
#
# Skipped (77) when Orca, speech-dispatcher or espeak-ng is not installed,
# or Orca does not come up.
set -euo pipefail

e2e_needs="dbus-run-session xdotool"
e2e_timeout=150
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

for tool in /usr/bin/orca speech-dispatcher espeak-ng; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed" >&2; exit 77; }
done
own_session_bus "$@"

vostrel=$(program_path "${1:-$root/build/vostrel}")
viewer=${2:-}
entry_host=${3:-}

# A home of the test's own; speech to ALSA's null device, since with no
# sound card the default output blocks Orca at its first utterance.
export HOME=$tmp/home XDG_RUNTIME_DIR=$tmp/run XDG_CONFIG_HOME=$tmp/home/.config
mkdir -p "$HOME/.config/speech-dispatcher" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
cp /etc/speech-dispatcher/speechd.conf "$HOME/.config/speech-dispatcher/speechd.conf"
printf 'AudioOutputMethod "alsa"\nAudioALSADevice "default"\nDefaultModule espeak-ng\n' \
    >>"$HOME/.config/speech-dispatcher/speechd.conf"
echo 'pcm.!default { type null }' >"$HOME/.asoundrc"

log=$tmp/orca.orcalog
/usr/bin/python3 "$here/orca_line_buffered.py" --debug-file="$log" >"$tmp/orca.out" 2>&1 &
helper_pid=$!
orca_ready() { [ -s "$log" ] && grep -q "SPEECH OUTPUT" "$log"; }
if ! wait_for 20 orca_ready; then
    echo "SKIP: Orca did not come up (no speech within 20 s)" >&2
    tail -n 5 "$tmp/orca.out" >&2 || true
    exit 77
fi
sleep 1

# What Orca said from byte $1 of its log on, one utterance a line.
said_since() { tail -c +"$(($1 + 1))" "$log" | sed -n "s/^.*SPEECH OUTPUT: '\(.*\)'.*$/\1/p"; }
mark() { stat -c %s "$log"; }
# heard <from> <expected words> <description>: waits up to 10 s for Orca to
# say the words since byte <from> of its log (on a loaded machine it has
# been seen to lag by more than 5). Words starting with ^ are a
# whole utterance's pattern (a single character is found in too many words).
heard() {
    local from=$1 words=$2 what=$3
    spoke() {
        if [[ $words == ^* ]]; then said_since "$from" | grep -qE -- "$words'"; else said_since "$from" | grep -qF -- "$words"; fi
    }
    if wait_for 10 spoke; then
        echo "ok   $what: Orca says \"$words\""
    else
        echo "FAIL $what: Orca does not say \"$words\"; it said:" >&2
        said_since "$from" | sed 's/^/       /' >&2
        failures=$((failures + 1))
    fi
}
# step <keys> <expected words> [<description>]: sends the keys (xdotool
# names, several split at spaces) and waits for Orca to say the words.
step() {
    local keys=$1 words=$2 what=${3:-$1} from
    from=$(mark)
    for k in $keys; do xdotool key --clearmodifiers "$k"; sleep 0.15; done
    heard "$from" "$words" "$what"
}

from=$(mark)
start_program "$vostrel"
starts() { said_since "$from" | grep -qF "Vostrel 管理器"; }
check "at start Orca says the frame's name" wait_for 8 starts

# Keys, and words Orca must say after them. Orca's own key echo ("tab")
# shows that the keys reach it before the program.
step "Tab" "AddList push button" "Tab to the first control"
step "F10" "文件 menu" "F10 enters the menu bar"
step "Right" "编辑 menu" "Right along the bar"
step "Left" "文件 menu" "Left back"
step "Down" "打开 menu" "Down into the menu, onto a cascade's opener"
step "Down" "新建 menu" "Down to the next opener"
step "Right" "新建-复制" "Right into the cascade"
step "Down" "新建-剪切" "Down in the cascade"
step "Left" "新建 menu" "Left out of the cascade"
step "Escape" "文件 menu" "Escape closes the menu to the bar"
step "Escape" "AddList push button" "Escape leaves the bar for the control"
step "Tab Tab Tab" "chk1 check box not checked" "Tab to a check box"
step "space" "checked" "Space toggles it"
step "KP_Enter" "chk1 check box checked" "where am I"
step "Tab Tab" "Expander1 toggle button expanded" "Tab to the expander"
step "space" "collapsed" "Space folds it"
step "Tab Tab Tab Tab" "horizontal scroll bar 0" "Tab past the list to the scroll bar"
step "Right" "1" "Right moves it, and its value is read"
step "Tab" "toggle button not pressed" "Tab to a switch without text"
step "Insert+KP_Enter" "Vostrel 管理器" "Orca's title command"

# The slider lies below the window's edge: grown, the window shows it.
find_window
xdotool windowsize "$id" 1600 950
sleep 1
step "Tab Tab" "horizontal slider 0" "Tab to the slider"
# Orca keeps the last value it spoke (1, the scroll bar's) and skips an
# equal one, whatever the control: the slider's first step is silent.
step "Right Right" "^2(\.0)?" "Right moves the slider, and its value is read"

# Flat review: the top line holds the caption buttons; KP_6 moves to the
# next word, KP_/ clicks it (maximise, then, found again where it moved,
# restore).
step "Insert+KP_Home" "最小化 最大化 关闭" "flat review's top line"
step "KP_Right" "最大化" "the next word is the maximise button"
maximised() { xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }
xdotool key KP_Divide
check "flat review's click maximises the window" wait_for 5 maximised
sleep 0.5
step "Shift+Tab Insert+KP_Home KP_Right" "还原" "the button, moved, is now named restore (a focus move renews the review)"
restored() { ! maximised; }
xdotool key KP_Divide
check "a second click there restores it" wait_for 5 restored

# No component name in anything Orca said of the main window.
for name in trckbr1 swtch1 swtch2 ScrollBar1 lb1 pb1 pnl1 pnl2 img1 fraTitleBar CalloutPanel1; do
    # shellcheck disable=SC2317
    silent() { ! said_since 0 | grep -qF -- "$name"; }
    check "Orca never says the component name $name" silent
done
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""

if [ -n "$viewer" ]; then
    find_window() { id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1); [ -n "$id" ]; }
    from=$(mark)
    start_program "$viewer"
    viewer_starts() { said_since "$from" | grep -qF "Text Viewer"; }
    check "at the viewer's start Orca says its frame's name" wait_for 8 viewer_starts
    step "F10" "File menu" "F10 enters the viewer's menu bar"
    step "Down" "Open" "Down reads the viewer's first item"
    step "Right" "Wrap lines check menu item checked" "Right to the viewer's next menu reads its check item with its state"
    step "Down" "^Small text not selected radio menu item\.?" "Down past the separator reads a radio item and its state"
    kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
fi

if [ -n "$entry_host" ]; then
    find_window() { id=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1); [ -n "$id" ]; }
    from=$(mark)
    start_program "$entry_host"
    heard "$from" "姓名" "at start the entry is named by its label"
    typed=$(mark)
    step "a b c" "^c ?" "typing (Orca's own key echo)"
    inserted() { tail -c +"$((typed + 1))" "$log" | grep -q "object:text-changed:insert"; }
    check "Orca hears the typed text inserted" inserted
    step "Left" "^c" "Left reads the character at the caret"
    step "Home" "^a" "Home reads the first character"
    step "End BackSpace" "^c" "BackSpace reads what it deleted"
    step "KP_Up" "姓名 ab" "flat review's line reads the label and the entry's text"
fi
finish "screen reader"

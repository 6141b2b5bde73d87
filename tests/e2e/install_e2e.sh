#!/usr/bin/env bash
# The program installed as a desktop application, and run from there:
#
#   tests/e2e/install_e2e.sh <build-dir>
#
# Stages `cmake --install <build-dir> --component program --strip` with
# DESTDIR and prefix /usr in a scratch folder, then checks: exactly the
# expected files; the binary stripped (the build's own still has its
# symbols); the desktop entry, metainfo and manual page pass their
# validators and agree on the application id and version with the program
# and CMake; every VOSTREL_* variable the sources read is in the manual; each
# icon's PNG size is its folder's name; --help, --version and a wrong argument
# answered without a display. Then, from `/`, the installed binary draws its
# first frame (VOSTREL_SCREENSHOT); started live, its window's WM_CLASS is the
# desktop entry's StartupWMClass, and the theme command opens the chooser (a
# stand-in zenity that notes its arguments) on the installed themes.
# Exits 77 (skipped) when a tool it needs is missing.
set -euo pipefail

e2e_needs="cmake readelf desktop-file-validate appstreamcli groff identify Xvfb openbox xprop xdotool"
e2e_timeout=120
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

build=$(realpath "${1:?usage: $0 <build-dir>}")
[ -x "$build/vostrel" ] || { echo "FAIL: no program at $build/vostrel" >&2; exit 1; }

app_id=io.github.vostrel.Vostrel
dest=$tmp/dest
prefix=/usr
staged=$dest$prefix
DESTDIR=$dest cmake --install "$build" --component program --prefix "$prefix" --strip >"$tmp/install.log" 2>&1 ||
    { cat "$tmp/install.log" >&2; die "cmake --install failed"; }

# --- What is installed, and nothing else.
expected() {
    echo "bin/vostrel"
    for f in "$root"/themes/*.style; do echo "share/vostrel/themes/$(basename "$f")"; done
    echo "share/applications/$app_id.desktop"
    echo "share/metainfo/$app_id.metainfo.xml"
    echo "share/man/man1/vostrel.1"
    for f in "$root"/resources/icons/vostrel-*.png; do
        n=${f##*vostrel-}
        n=${n%.png}
        echo "share/icons/hicolor/${n}x$n/apps/$app_id.png"
    done
}
(cd "$staged" && find . -type f -o -type l | sed 's#^\./##' | sort) >"$tmp/installed.txt"
expected | sort >"$tmp/expected.txt"
check "the installed files are exactly the expected ones ($(wc -l <"$tmp/expected.txt") files)" \
    diff -u "$tmp/expected.txt" "$tmp/installed.txt"
[ -x "$staged/bin/vostrel" ] || die "no installed program at $staged/bin/vostrel"

# --- Stripped.
# grep reads to the end (no -q): with pipefail, a reader that quits at its
# first match can leave readelf dying of SIGPIPE, and the pipe failing.
has_symbols() { readelf --section-headers --wide "$1" | grep -E '\.symtab|\.debug_' >/dev/null; }
check "the build's own binary has a symbol table or debug sections (so the check can see them)" has_symbols "$build/vostrel"
check "the installed binary has neither .symtab nor .debug_* sections" eval '! has_symbols "$staged/bin/vostrel"'

# --- Validators.
desktop=$staged/share/applications/$app_id.desktop
metainfo=$staged/share/metainfo/$app_id.metainfo.xml
manpage=$staged/share/man/man1/vostrel.1
check "desktop-file-validate accepts the desktop entry" desktop-file-validate "$desktop"
check "appstreamcli accepts the metainfo" appstreamcli validate --no-net "$metainfo"
groff -man -ww -z "$manpage" >"$tmp/groff.log" 2>&1 || true
check "groff reads the manual page without a warning" eval '[ ! -s "$tmp/groff.log" ]'
[ -s "$tmp/groff.log" ] && cat "$tmp/groff.log" >&2

# --- One id and one version everywhere.
entry() { sed -n "s/^$1=//p" "$desktop"; }
xml_text() { sed -n "s#.*<$1[^>]*>\\(.*\\)</$1>.*#\\1#p" "$metainfo" | head -n 1; }
check "the desktop entry runs vostrel (Exec=$(entry Exec))" [ "$(entry Exec)" = vostrel ]
check "its icon is the application id (Icon=$(entry Icon))" [ "$(entry Icon)" = "$app_id" ]
check "it is no terminal program" [ "$(entry Terminal)" = false ]
check "the metainfo's id is the application id ($(xml_text id))" [ "$(xml_text id)" = "$app_id" ]
check "it launches the desktop entry ($(xml_text launchable))" [ "$(xml_text launchable)" = "$app_id.desktop" ]
project_version=$(sed -n 's/^project(.*VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
release=$(sed -n 's/.*<release [^>]*version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
man_version=$(sed -n 's/^\.TH .*"Vostrel \([0-9.]*\)".*/\1/p' "$manpage")
check "CMake's project version is found ($project_version)" [ -n "$project_version" ]
check "the newest release in the metainfo is $project_version (got $release)" [ "$release" = "$project_version" ]
check "the manual page is of $project_version (got $man_version)" [ "$man_version" = "$project_version" ]

# --- The manual covers what a user may give.
section_text() {  # the manual's text from section $1 to the next
    awk -v s="$1" '/^\.SH/ {on = ($0 == ".SH " s || $0 == ".SH \"" s "\"")} on' "$manpage"
}
for s in NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT FILES "EXIT STATUS"; do
    check "the manual has a $s section" grep -qx "\\.SH \"\\?$s\"\\?" "$manpage"
done
for o in help version; do
    check "OPTIONS describes --$o" eval 'section_text OPTIONS | grep "^\.B \\\\-\\\\-$o$" >/dev/null'
done
# Every VOSTREL_* name the program's sources spell out is one it reads.
mapfile -t variables < <(cd "$root" && grep -rhoE '"VOSTREL_[A-Z_]+"' app gui titlebar | tr -d '"' | sort -u)
check "the sources read VOSTREL_* variables (${variables[*]})" [ ${#variables[@]} -gt 0 ]
for v in "${variables[@]}"; do
    check "ENVIRONMENT describes $v" eval 'section_text ENVIRONMENT | grep "^\.BI\? $v\b" >/dev/null'
done
check "FILES names the themes folder" eval 'section_text FILES | grep "share/vostrel/themes" >/dev/null'

# --- Icons: each PNG as large as its folder says.
for png in "$staged"/share/icons/hicolor/*/apps/"$app_id".png; do
    folder=$(basename "$(dirname "$(dirname "$png")")")
    check "the icon in $folder is $(png_size "$png")" [ "$(png_size "$png")" = "$folder" ]
done

# --- The command line, with no display to open.
installed=$staged/bin/vostrel
answer() {  # answer <args...>: status, stdout and stderr into $tmp/cl.*
    local status=0
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$installed" "$@" >"$tmp/cl.out" 2>"$tmp/cl.err" || status=$?
    echo "$status" >"$tmp/cl.status"
}
answer --help
check "--help exits 0 with no display" [ "$(cat "$tmp/cl.status")" = 0 ]
check "--help prints the usage to standard output, nothing to standard error" \
    eval 'head -n 1 "$tmp/cl.out" | grep "^Usage: vostrel" >/dev/null && [ ! -s "$tmp/cl.err" ]'
answer --version
check "--version prints 'vostrel $project_version' (got '$(cat "$tmp/cl.out")')" \
    eval '[ "$(cat "$tmp/cl.status")" = 0 ] && [ "$(cat "$tmp/cl.out")" = "vostrel $project_version" ]'
answer --frobnicate
check "a wrong option exits 2 (got $(cat "$tmp/cl.status"))" [ "$(cat "$tmp/cl.status")" = 2 ]
check "… names it and points to --help on standard error, nothing on standard output" \
    eval 'grep -q -- "--frobnicate" "$tmp/cl.err" && grep -q -- "vostrel --help" "$tmp/cl.err" && [ ! -s "$tmp/cl.out" ]'

# --- Run from /, as a launcher would.
mkdir -p "$tmp/home" "$tmp/bin"
export HOME=$tmp/home NO_AT_BRIDGE=1
status=0
(cd / && VOSTREL_SCREENSHOT="$tmp/first-frame.png" "$installed" >"$tmp/stdout" 2>"$tmp/stderr") || status=$?
check "run from /, the installed program draws its first frame and exits 0 (got $status)" [ "$status" -eq 0 ]
check "… and saves it as a 860x385 picture" eval '[ -s "$tmp/first-frame.png" ] && [ "$(png_size "$tmp/first-frame.png")" = 860x385 ]'

# A stand-in chooser notes its arguments and the class variables it inherited, then cancels.
cat >"$tmp/bin/zenity" <<EOS
#!/bin/sh
{ printf '%s\n' "\$@"; env | grep WMCLASS; } > "$tmp/chooser.tmp"
mv "$tmp/chooser.tmp" "$tmp/chooser.args"
exit 1
EOS
chmod +x "$tmp/bin/zenity"
export PATH="$tmp/bin:$PATH"
cd /
start_program "$installed"
wm_class=$(xprop -id "$id" WM_CLASS | sed -n 's/.*= "\([^"]*\)", "\([^"]*\)"$/\2/p')
startup_class=$(entry StartupWMClass)
check "the window's WM_CLASS class ($wm_class) is the desktop entry's StartupWMClass ($startup_class)" \
    eval '[ -n "$wm_class" ] && [ "$wm_class" = "$startup_class" ]'
click_at 465 243  # btn1, the theme command
chooser_asked() { [ -s "$tmp/chooser.args" ]; }
wait_for 10 chooser_asked || die "the theme command started no chooser within 10 s"
themes=$(realpath "$staged/share/vostrel/themes")
check "the chooser opens on the installed themes ($(grep -- '^--filename=' "$tmp/chooser.args"))" \
    grep -qx -- "--filename=$themes/" "$tmp/chooser.args"
check "it inherits no window class variable the program set for itself" eval '! grep -q WMCLASS "$tmp/chooser.args"'
kill -TERM "$pid"
check_ends_cleanly "SIGTERM"

finish "install"

#!/usr/bin/env bash
# The program with no font at all (fontconfig pointed at an empty setup):
#
#   tests/e2e/no_fonts_e2e.sh [path/to/vostrel]
#
# It must say so once on stderr, naming what it looked for, and still draw
# its window: the caption buttons' symbols are drawn by the program itself.
set -euo pipefail

e2e_needs="Xvfb xprop convert"
e2e_timeout=60
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

program=$(program_path "${1:-$root/build/vostrel}")

cat >"$tmp/fonts.conf" <<'EOS'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig></fontconfig>
EOS
status=0
FONTCONFIG_FILE="$tmp/fonts.conf" VOSTREL_SCREENSHOT="$tmp/first.png" \
    "$program" >"$tmp/stdout" 2>"$tmp/stderr" || status=$?
check "runs and exits 0 (was $status)" [ "$status" -eq 0 ]
said=$(grep -c 'no font found' "$tmp/stderr" || true)
check "says once that no font was found (said $said times)" [ "$said" -eq 1 ]
check "names the font it looked for" grep -q 'looked for "sans"' "$tmp/stderr"
grep -m1 'no font found' "$tmp/stderr" || true
[ -s "$tmp/first.png" ] || die "no first frame was written"
convert "$tmp/first.png" -crop 96x32+764+0 +repage "$tmp/glyphs.png"
convert "$tmp/first.png" -crop 460x32+200+0 +repage "$tmp/caption.png"
check "the caption buttons' symbols are drawn" varied "$tmp/glyphs.png"
check "the caption text is not (there is no font)" [ "$(colours "$tmp/caption.png")" -eq 1 ]
finish "no fonts"

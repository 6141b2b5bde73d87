#!/usr/bin/env bash
# The file chooser never outlives the program, however the program ends:
#
#   tests/e2e/chooser_lifetime_e2e.sh [path/to/vostrel]
#
# A stand-in chooser (first on PATH, named zenity) notes its pid and
# sleeps. For each of SIGTERM, SIGINT, SIGHUP, SIGQUIT and SIGKILL: start
# the program, click the theme button, wait for the chooser, send the
# signal, and check the chooser is gone within a few seconds; every signal
# but SIGKILL ends the program cleanly (status 0).
set -euo pipefail

e2e_needs="Xvfb openbox xprop xdotool"
e2e_timeout=150
# shellcheck source=e2e_lib.sh
source "$(dirname "$0")/e2e_lib.sh"

program=$(program_path "${1:-$root/build/vostrel}")

mkdir -p "$tmp/bin"
cat >"$tmp/bin/zenity" <<EOS
#!/bin/sh
echo \$\$ > "$tmp/chooser.tmp" && mv "$tmp/chooser.tmp" "$tmp/chooser.pid"
exec sleep 600
EOS
chmod +x "$tmp/bin/zenity"
export PATH="$tmp/bin:$PATH"

# Gone, or a zombie nobody has reaped yet: either way no longer running.
gone() { [ ! -e "/proc/$1" ] || [ "$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null)" = Z ]; }

for signal in TERM INT HUP QUIT KILL; do
    rm -f "$tmp/chooser.pid"
    # A background job of a script starts with SIGINT and SIGQUIT ignored;
    # a program started from a terminal or a launcher has them at default.
    env --default-signal=INT,QUIT "$program" >"$tmp/stdout" 2>"$tmp/stderr" &
    pid=$!
    wait_for 10 find_window || die "no shown window named Form1 within 10 s"
    xdotool mousemove --window "$id" 465 243 click 1  # btn1, the theme command
    wait_for 10 test -s "$tmp/chooser.pid" || die "the chooser did not start (SIG$signal)"
    chooser=$(cat "$tmp/chooser.pid")
    kill -"$signal" "$pid"
    check "SIG$signal: the program ends" wait_for 10 ended
    status=0
    wait "$pid" || status=$?
    if [ "$signal" = KILL ]; then
        check "SIGKILL: status 137 (was $status)" [ "$status" -eq 137 ]
    else
        check "SIG$signal: clean exit, status 0 (was $status)" [ "$status" -eq 0 ]
    fi
    check "SIG$signal: the chooser is gone" wait_for 5 gone "$chooser"
    kill -9 "$chooser" 2>/dev/null || true
    pid=""
done
finish "chooser lifetime"

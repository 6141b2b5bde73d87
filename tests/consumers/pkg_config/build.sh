#!/bin/sh
# Hosts built with plain compiler command lines and pkg-config
# (PKG_CONFIG_PATH pointing into the installed prefix's lib/pkgconfig), into
# the given folder: consumer, and Notes with its note embedded by the
# installed embedder, which vostrel.pc names:
#   build.sh <output folder>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
out=$1
mkdir -p "$out"
# The flags are a list of words: split on purpose.
# shellcheck disable=SC2046
${CXX:-c++} -std=c++20 -o "$out/consumer" "$here/../consumer_host.cpp" $(pkg-config --cflags --libs vostrel)

notes=$here/../notes
"$(pkg-config --variable=embed_resources vostrel)" --symbol NotesResources --base-dir "$notes" \
    --output "$out/NotesResources.cpp" --header "$out/NotesResources.h" "$notes/texts/first-note.txt"
# shellcheck disable=SC2046
${CXX:-c++} -std=c++20 -I"$out" -o "$out/notes" "$notes/notes_host.cpp" "$notes/notes_bar.cpp" \
    "$out/NotesResources.cpp" $(pkg-config --cflags --libs vostrel)

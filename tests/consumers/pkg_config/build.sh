#!/bin/sh
# A host built with one compiler command line and pkg-config (PKG_CONFIG_PATH
# pointing into the installed prefix's lib/pkgconfig):
#   build.sh <output>
set -eu
here=$(cd "$(dirname "$0")" && pwd)
# The flags are a list of words: split on purpose.
# shellcheck disable=SC2046
${CXX:-c++} -std=c++20 -o "$1" "$here/../consumer_host.cpp" $(pkg-config --cflags --libs vostrel)

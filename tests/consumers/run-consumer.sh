#!/usr/bin/env bash
# Builds and runs one consumer of the libraries (tests/consumers/<way>):
#
#   run-consumer.sh install       <test build> <work dir>  # cmake --install into <work dir>/prefix
#   run-consumer.sh find_package  <test build> <work dir>  # find_package(Vostrel) from that prefix
#   run-consumer.sh pkg_config    <test build> <work dir>  # pkg-config from that prefix, one c++ line
#   run-consumer.sh subdirectory  <source dir> <work dir>  # add_subdirectory of the source tree
#
# Each way builds two hosts: consumer (consumer_host.cpp, offscreen, run
# here) and Notes (notes/, a real window, run by notes_e2e.sh under Xvfb;
# its screenshot is kept as <work dir>/notes-<way>.png). The find_package
# host asks for accessibility (COMPONENTS atk); the pkg-config host does
# not; the subdirectory build has none (VOSTREL_ATK=OFF) and builds the
# program too, to show that neither links ATK.
#
# The installed libraries carry the sanitizers' link flags when the test
# build has them (Vostrel::core's link options, vostrel.pc's Libs); the
# subdirectory consumer builds the libraries itself, plain, at -O0.
set -euo pipefail

way=$1 from=$(cd "$2" && pwd) work=$3
here=$(cd "$(dirname "$0")" && pwd)
prefix=$work/prefix
mkdir -p "$work"

run() {
    echo "+ $*"
    "$@"
}
# The Debian packages docs/using-the-library.md lists after its marker
# "<!-- packages: build|run -->", one a word, comments left out.
documented_packages() {
    awk -v marker="<!-- packages: $1 -->" '$0 == marker {on = 1; next}
        on && /^```/ {if (++fences == 2) exit; next}
        on && fences == 1 {sub(/#.*/, ""); print}' "$here/../../docs/using-the-library.md" |
        tr ' \\' '\n\n' | grep -Ev '^(sudo|apt-get|install|)$' | sort -u
}
# The package a file belongs to, by its path or its real path (/lib and
# /usr/lib are one folder, dpkg knows one of them); empty when none.
package_of() {
    { dpkg -S "$1" 2>/dev/null || dpkg -S "$(readlink -f "$1")" 2>/dev/null || true; } | head -n 1 | cut -d: -f1
}
# Every package the libraries need is listed: to build, the owners of the
# .pc files vostrel.pc and vostrel-atk.pc require; to run, the owners of
# the libraries the built host links (but the compiler's own).
check_documented_packages() {  # check_documented_packages <built host>
    local build run missing="" module pc lib path pkg
    build=$(documented_packages build) run=$(documented_packages run)
    for module in $(pkg-config --print-requires vostrel vostrel-atk | awk '{print $1}' | sort -u); do
        [ "$module" = vostrel ] && continue
        pc=$(pkg-config --variable=pcfiledir "$module")/$module.pc
        pkg=$(package_of "$pc")
        grep -qx "$pkg" <<<"$build" || missing+=" $pkg (build, for $module)"
    done
    for lib in $(readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        path=$(ldd "$1" | awk -v l="$lib" '$1 == l {print $3}')
        pkg=$(package_of "$path")
        case $pkg in libc6 | libstdc++6 | libgcc-s1 | libasan* | libubsan*) continue ;; esac
        grep -qx "$pkg" <<<"$run" || missing+=" ${pkg:-?} (run, for $lib)"
    done
    if [ -n "$missing" ]; then
        echo "run-consumer.sh: docs/using-the-library.md does not list:$missing" >&2
        exit 1
    fi
    echo "docs/using-the-library.md lists the packages: $(wc -l <<<"$build") to build, $(wc -l <<<"$run") to run"
}
# Notes on the virtual display; 77 (no Xvfb, xdotool, ...) is passed on.
run_notes() {  # run_notes <program> <way> [atk]
    local status=0
    VOSTREL_E2E_KEEP=$work run "$here/notes_e2e.sh" "$1" "notes-$2" ${3:+"$3"} || status=$?
    [ "$status" -eq 0 ] || exit "$status"
}

case $way in
install)
    rm -rf "$prefix"
    run cmake --install "$from" --prefix "$prefix" --component Development >/dev/null
    find "$prefix" -name '*.a' -o -name '*.pc' -o -name 'Vostrel*.cmake' | sed "s|^$prefix/||" | sort
    # Both ways of finding the package give the project's version.
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$from/CMakeCache.txt")
    cmake_version=$(sed -n 's/^set(PACKAGE_VERSION "\(.*\)")$/\1/p' "$prefix"/lib*/cmake/Vostrel/VostrelConfigVersion.cmake)
    pc_version=$(PKG_CONFIG_PATH=$(echo "$prefix"/lib*/pkgconfig) pkg-config --modversion vostrel)
    echo "version: project $version, VostrelConfigVersion.cmake $cmake_version, vostrel.pc $pc_version"
    if [ -z "$version" ] || [ "$cmake_version" != "$version" ] || [ "$pc_version" != "$version" ]; then
        echo "run-consumer.sh: the installed package's versions are not the project's" >&2
        exit 1
    fi
    ;;
find_package)
    rm -rf "$work/find_package"
    run cmake -S "$here/find_package" -B "$work/find_package" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
    run cmake --build "$work/find_package"
    run "$work/find_package/consumer"
    run_notes "$work/find_package/notes" find_package atk
    ;;
pkg_config)
    rm -rf "$work/pkg_config"
    export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
    echo "+ pkg-config --cflags --libs vostrel: $(pkg-config --cflags --libs vostrel)"
    echo "+ pkg-config --libs vostrel-atk: $(pkg-config --libs vostrel-atk)"
    # Accessibility is its own module: vostrel alone requires nothing of ATK.
    requires=$(pkg-config --print-requires vostrel) atk_libs=$(pkg-config --libs vostrel-atk)
    if [[ $requires == *atk* || $atk_libs != *-lvostrel_atk* ]]; then
        echo "run-consumer.sh: ATK belongs in vostrel-atk.pc alone" >&2
        exit 1
    fi
    run "$here/pkg_config/build.sh" "$work/pkg_config"
    run "$work/pkg_config/consumer"
    check_documented_packages "$work/pkg_config/notes"
    run_notes "$work/pkg_config/notes" pkg_config
    ;;
subdirectory)
    # Kept between runs: only what changed in the source tree is rebuilt.
    run cmake -S "$here/subdirectory" -B "$work/subdirectory" -G Ninja -DCMAKE_BUILD_TYPE= \
        -DCMAKE_CXX_FLAGS=-O0 -DVOSTREL_SOURCE_DIR="$from" -DVOSTREL_ATK=OFF -DVOSTREL_PROGRAM=ON >/dev/null
    run cmake --build "$work/subdirectory" --target consumer notes vostrel -j "${CONSUMER_JOBS:-2}"
    run "$work/subdirectory/consumer"
    # Built without accessibility, the program links nothing of ATK either.
    program=$work/subdirectory/vostrel/vostrel
    needed=$(readelf -d "$program" | grep NEEDED) undefined=$(nm -u "$program")
    if [[ -z $needed || $needed == *atk* || $undefined == *" atk_"* ]]; then
        echo "run-consumer.sh: the program built with VOSTREL_ATK=OFF links ATK:" >&2
        echo "$needed" >&2
        exit 1
    fi
    echo "the program built with VOSTREL_ATK=OFF links no ATK: $(wc -l <<<"$needed") libraries, none of ATK"
    run_notes "$work/subdirectory/notes" subdirectory
    ;;
*)
    echo "run-consumer.sh: unknown way '$way'" >&2
    exit 2
    ;;
esac

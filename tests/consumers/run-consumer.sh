#!/usr/bin/env bash
# Builds and runs one consumer of the libraries (tests/consumers/<way>):
#
#   run-consumer.sh install       <test build> <work dir>  # cmake --install into <work dir>/prefix
#   run-consumer.sh find_package  <test build> <work dir>  # find_package(Vostrel) from that prefix
#   run-consumer.sh pkg_config    <test build> <work dir>  # pkg-config from that prefix, one c++ line
#   run-consumer.sh subdirectory  <source dir> <work dir>  # add_subdirectory of the source tree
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
    ;;
pkg_config)
    rm -f "$work/pkg_config_consumer"
    export PKG_CONFIG_PATH=$prefix/lib/pkgconfig
    echo "+ pkg-config --cflags --libs vostrel: $(pkg-config --cflags --libs vostrel)"
    run "$here/pkg_config/build.sh" "$work/pkg_config_consumer"
    run "$work/pkg_config_consumer"
    ;;
subdirectory)
    # Kept between runs: only what changed in the source tree is rebuilt.
    run cmake -S "$here/subdirectory" -B "$work/subdirectory" -G Ninja -DCMAKE_BUILD_TYPE= \
        -DCMAKE_CXX_FLAGS=-O0 -DVOSTREL_SOURCE_DIR="$from" >/dev/null
    run cmake --build "$work/subdirectory" --target consumer -j "${CONSUMER_JOBS:-2}"
    run "$work/subdirectory/consumer"
    ;;
*)
    echo "run-consumer.sh: unknown way '$way'" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Sets up a Debian machine for Vexlo, builds it, and then starts it or tests it.
#   ./dev.sh run    install what is missing, build, start vexlo
#   ./dev.sh test   install what is missing, build, run every test
# Packages are installed with apt-get, through sudo when not run as root.
set -euo pipefail
cd "$(dirname "$0")"

# Qt's CMake files want OpenGL (libgl-dev); xcb (libxcb1-dev, found through pkg-config) is
# for the window manager hints; qt6-qpa-plugins has the xcb and offscreen platforms. The
# program and the pictures' generator use Liberation Sans, the text area DejaVu Sans.
build_packages=(cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev
                fonts-liberation2 fonts-dejavu-core)
# The end-to-end test runs Xvfb, openbox, xdotool, wmctrl, xprop and xwininfo (x11-utils),
# xclip and import (imagemagick); the start-up benchmark Xvfb, openbox and xprop. The
# sanitizer and fuzz build needs clang and its runtimes (libclang-rt-14-dev); the resource
# check needs the 32-bit MinGW windres (binutils) and gcc.
test_packages=(xvfb xdotool x11-utils xclip imagemagick openbox wmctrl
               clang libclang-rt-14-dev binutils-mingw-w64-i686 gcc-mingw-w64-i686)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

install_missing() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}

build() { # build-dir, extra cmake arguments...
    local dir=$1; shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)" -- --quiet
}

case "${1:-}" in
run)
    install_missing "${build_packages[@]}"
    build build
    exec ./build/vexlo
    ;;
test)
    install_missing "${build_packages[@]}" "${test_packages[@]}"
    # Once under AddressSanitizer and UndefinedBehaviorSanitizer, fuzz target included;
    # leaks are not checked, since Qt and fontconfig keep their caches until exit.
    CC=clang CXX=clang++ build build-sanitize -DVEXLO_SANITIZE=ON -DVEXLO_FUZZ=ON
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir build-sanitize --output-on-failure --timeout 600
    build build
    ctest --test-dir build --output-on-failure --timeout 600
    ;;
*)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Sets up a Debian machine for Vexlo, builds it, and then starts it or tests it.
#   ./dev.sh run    install what is missing, build, start vexlo
#   ./dev.sh test   install what is missing, build, run every test
# Packages are installed with apt-get, through sudo when not run as root.
set -euo pipefail
cd "$(dirname "$0")"

build_packages=(cmake g++ make pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev libxcb1-dev
                fonts-liberation2 fonts-dejavu-core)
# The end-to-end test needs a real X server, a window manager and X tools; the sanitizer
# and fuzz builds need clang; the resource check needs the 32-bit Windows toolchain.
test_packages=(xvfb xauth xdotool x11-utils xclip imagemagick openbox wmctrl
               clang libclang-rt-14-dev binutils-mingw-w64-i686 gcc-mingw-w64-i686 icoutils)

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

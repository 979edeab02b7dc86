#!/usr/bin/env bash
# Compares the start-up of vexlo with that of a bare Qt window holding the same three text
# boxes: the time from process start to the window mapped on the X server, and the peak
# resident memory, each over RUNS starts, under an X server of its own: first with no
# window manager, then under openbox (skipped without openbox and xprop).
#
#   bench/startup/run.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR is a Release build of the project (default: build-release next to this repo):
#   cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release
#   cmake --build build-release --target vexlo bench_bare_window bench_startup_probe
set -euo pipefail

repo=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$repo/build-release}" && pwd)
runs=${2:-20}
settle_ms=500
goal=1.25

vexlo=$build/vexlo
bare=$build/bench/startup/bench_bare_window
probe=$build/bench/startup/bench_startup_probe
for f in "$vexlo" "$bare" "$probe"; do
    [ -x "$f" ] || { echo "missing $f: build vexlo, bench_bare_window and bench_startup_probe" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "Xvfb is needed (package xvfb)" >&2; exit 1; }
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
[ "$build_type" = Release ] || echo "warning: $build is a '${build_type:-unknown}' build, not Release" >&2

work=$(mktemp -d)
xvfb_pid=
wm_pid=
cleanup() {
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null && wait "$wm_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# -displayfd picks a free display and writes its number once the server is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR

measure() { # file name program
    "$probe" "$settle_ms" "$3" | sed -n "s/^map_ms=\([0-9.]*\) hwm_kib=\([0-9]*\)$/$2 \1 \2/p" >>"$1"
}

stats() { # file name column -> "median min max"
    awk -v n="$2" -v c="$3" '$1 == n { print $c }' "$1" | sort -g |
        awk '{ v[NR] = $1 } END {
            if (NR == 0) { print "nan nan nan"; exit }
            m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
            print m, v[1], v[NR] }'
}

bench() { # title
    local file=$work/runs.$RANDOM
    # One start of each first, uncounted, so both meet warm file and font caches.
    measure "$file" warmup "$bare"
    measure "$file" warmup "$vexlo"
    # Interleaved, so a drift of the machine's load touches both alike.
    for _ in $(seq "$runs"); do
        measure "$file" bare "$bare"
        measure "$file" vexlo "$vexlo"
    done

    local bt_med bt_min bt_max vt_med vt_min vt_max bm_med bm_min bm_max vm_med vm_min vm_max
    read -r bt_med bt_min bt_max < <(stats "$file" bare 2)
    read -r vt_med vt_min vt_max < <(stats "$file" vexlo 2)
    read -r bm_med bm_min bm_max < <(stats "$file" bare 3)
    read -r vm_med vm_min vm_max < <(stats "$file" vexlo 3)
    echo
    echo "$1: $(awk '$1 == "bare"' "$file" | wc -l)/$(awk '$1 == "vexlo"' "$file" | wc -l) runs (bare/vexlo)"
    printf '%-22s %26s %26s %8s\n' "" "bare window" "vexlo" "ratio"
    printf '%-22s %8.1f (%6.1f - %6.1f) %8.1f (%6.1f - %6.1f) %8.2f\n' "map time ms, median" \
        "$bt_med" "$bt_min" "$bt_max" "$vt_med" "$vt_min" "$vt_max" "$(awk -v a="$vt_med" -v b="$bt_med" 'BEGIN { print a / b }')"
    printf '%-22s %8.0f (%6.0f - %6.0f) %8.0f (%6.0f - %6.0f) %8.2f\n' "peak RSS KiB, median" \
        "$bm_med" "$bm_min" "$bm_max" "$vm_med" "$vm_min" "$vm_max" "$(awk -v a="$vm_med" -v b="$bm_med" 'BEGIN { print a / b }')"
    awk -v t="$vt_med" -v bt="$bt_med" -v m="$vm_med" -v bm="$bm_med" -v g="$goal" 'BEGIN {
        printf "goal: within %.2f times the bare window: time %s, memory %s\n", g,
            (t <= g * bt ? "met" : "missed"), (m <= g * bm ? "met" : "missed") }'
}

echo "Start-up of vexlo against a bare window, build type ${build_type:-unknown}, display $DISPLAY"
# The probe watches the root window, so without a window manager it sees the program's
# own window mapped; under one, the frame that the manager maps around it.
bench "No window manager"

if command -v openbox >/dev/null && command -v xprop >/dev/null; then
    mkdir -p "$work/config" "$work/cache"
    XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.05
    done
    bench "Under openbox"
fi

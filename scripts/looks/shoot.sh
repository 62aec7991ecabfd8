#!/bin/sh
# Takes the screenshot of each look script into OUT (default /tmp/looks), each run on a fresh
# data folder: scripts/looks/shoot.sh [OUT]. Needs the release build.
set -e
here=$(dirname "$0")
game="$here/../../build/release/app/frostpaw"
out=${1:-/tmp/looks}
mkdir -p "$out"
for script in "$here"/*.txt; do
    name=$(basename "$script" .txt)
    at=$(sed -n 's/^# shoot at //p' "$script")
    platform=desktop
    case "$name" in *_android) platform=android ;; esac
    data=$(mktemp -d)
    xvfb-run -a -s "-screen 0 1280x720x24" "$game" --data-dir "$data" --seed 3 \
        --platform "$platform" --script "$script" --screenshot "$out/$name.png" --at "$at" \
        >/dev/null 2>&1 || echo "$name: failed" >&2
    rm -rf "$data"
done

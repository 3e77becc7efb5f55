#!/usr/bin/env bash
# Installs the dependencies, builds the game and runs it; extra arguments go to the game.
# With a display it opens the game window. Without one it plays the shipped demo run headless on a
# fresh data folder (the simulated SDK's videos watched), printing the run as it goes.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release
cmake --build --preset release --target tidewall
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/release/tidewall "$@"
fi
data="$(mktemp -d "${TMPDIR:-/tmp}/tidewall-demo-XXXXXX")"
trap 'rm -rf "$data"' EXIT
echo "No display: playing the demo run headless (saves in $data)"
build/release/tidewall --headless --seconds 200 --sdk-video watched --input assets/Demo/demo_run.txt \
    --data-dir "$data" "$@"

#!/usr/bin/env bash
# Installs the dependencies, builds the game and runs it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cmake --preset release
cmake --build --preset release --target tidewall
exec build/release/tidewall "$@"

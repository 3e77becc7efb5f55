#!/usr/bin/env bash
# Installs the dependencies, builds with warnings as errors, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/check-format.sh
cmake --preset ci
cmake --build --preset ci
ctest --preset ci

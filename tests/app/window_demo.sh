#!/bin/sh
# Plays the demo run in a window under Xvfb from a fresh data folder: window_demo.sh TIDEWALL DATA SCRIPT.
# Exits 77 (skipped) where xvfb-run is missing.
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run not found (the xvfb package): skipped"
    exit 77
fi
rm -rf "$2"
exec xvfb-run -a "$1" --seconds 185 --sdk-video watched --input "$3" --data-dir "$2"

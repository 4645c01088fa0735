#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds the game and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target tolvane
exec build/release/tolvane "$@"

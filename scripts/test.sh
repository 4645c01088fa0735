#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
cmake --preset release -DTOLVANE_WERROR=ON >/dev/null
cmake --build --preset release
ctest --preset release
# A skipped browser test says why (the toolchain it misses).
grep -h "^SKIPPED:" build/release/Testing/Temporary/LastTest.log || true
# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer: any report fails it.
cmake --preset asan -DTOLVANE_WERROR=ON >/dev/null
cmake --build --preset asan
ctest --preset asan
if [ -x scripts/fuzz.sh ]; then scripts/fuzz.sh; fi

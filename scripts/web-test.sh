#!/usr/bin/env bash
# Builds the web version and plays a new player's first minutes in it, in headless Chromium
# (web/test/journey.mjs). Exits 77, which the suite counts as skipped, where the web toolchain
# is not installed (scripts/setup.sh installs it).
set -euo pipefail
cd "$(dirname "$0")/.."
skip() {
  echo "SKIPPED: $*"
  exit 77
}
[ -f scripts/build-web.sh ] || skip "web build script missing (scripts/build-web.sh)"
missing=()
command -v emcc >/dev/null || missing+=("emcc (package emscripten)")
if [ -z "${CHROMIUM:-}" ] && ! command -v chromium >/dev/null && ! command -v chromium-browser >/dev/null; then
  missing+=("chromium (package chromium, or set CHROMIUM)")
fi
if ! command -v node >/dev/null; then
  missing+=("node (package nodejs)")
elif [ "$(node -p 'parseInt(process.versions.node)')" -lt 20 ]; then
  missing+=("node 20 or later (this is $(node --version))")
fi
[ -f web/node_modules/playwright-core/package.json ] || missing+=("web/node_modules (npm ci --ignore-scripts in web/)")
if [ ${#missing[@]} -gt 0 ]; then
  skip "the web toolchain is not installed, missing: ${missing[*]}; scripts/setup.sh installs it"
fi

# Emscripten builds its libraries into its cache on first use. Where the system's cache cannot be
# written (not root), use one in the build folder that starts from the system's prebuilt libraries.
if [ -z "${EM_CACHE:-}" ] && [ ! -w "$(em-config CACHE)" ]; then
  export EM_CACHE="$PWD/build/web/em-cache"
  if [ ! -d "$EM_CACHE" ]; then
    mkdir -p "$EM_CACHE"
    cp -rs "$(em-config CACHE)/." "$EM_CACHE/"
    rm -f "$EM_CACHE/cache.lock"
  fi
fi

echo "== building the web version (scripts/build-web.sh)"
start=$SECONDS
bash scripts/build-web.sh
echo "== built in $((SECONDS - start)) s"
export TOLVANE_WEB_SHOTS="${TOLVANE_WEB_SHOTS:-$PWD/build/web/journey}"
start=$SECONDS
node web/test/journey.mjs
echo "== the browser journey took $((SECONDS - start)) s"

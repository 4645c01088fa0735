#!/usr/bin/env bash
# Builds the game for web browsers (WebAssembly and WebGL 2) with Debian's emscripten into build/web and
# leaves the static files any web server can host in build/web/site/: index.html, tolvane.js,
# tolvane.wasm and tolvane.data. Serve them with scripts/serve-web.sh (or any static server).
# Needs: emscripten, the header-only glm, nlohmann-json and stb packages, the game's font (all from
# scripts/setup.sh), and SQLite's amalgamation: `npm ci --ignore-scripts` in web/ fetches it, or
# TOLVANE_SQLITE_SRC names a folder holding sqlite3.c and sqlite3.h.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/web"
sqlite="${TOLVANE_SQLITE_SRC:-$root/web/node_modules/better-sqlite3/deps/sqlite3}"

if ! command -v emcc >/dev/null || ! command -v emcmake >/dev/null; then
  echo "build-web: emcc and emcmake are missing: install Debian's emscripten (scripts/setup.sh does)" >&2
  exit 1
fi
if [[ ! -f "$sqlite/sqlite3.c" || ! -f "$sqlite/sqlite3.h" ]]; then
  echo "build-web: SQLite's sources are not in $sqlite: run \`npm ci --ignore-scripts\` in web/," \
       "or set TOLVANE_SQLITE_SRC to a folder with sqlite3.c and sqlite3.h" >&2
  exit 1
fi
# Debian's emscripten runs its JavaScript tools on Debian's node modules, offline.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs:/usr/lib/nodejs}"

launcher=()
if [[ -n "${CCACHE_DIR:-}" ]] && command -v ccache >/dev/null; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
# The game's own warnings are errors here too, as in CI's native build.
emcmake cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTOLVANE_TESTS=OFF -DTOLVANE_BENCH=OFF \
  -DTOLVANE_FUZZ=OFF -DTOLVANE_WERROR=ON -DTOLVANE_SQLITE_SRC="$sqlite" "${launcher[@]}" >/dev/null
cmake --build "$build" --target tolvane -j"${TOLVANE_WEB_JOBS:-4}"

site="$build/site"
rm -rf "$site"
mkdir -p "$site"
cp "$build/tolvane.html" "$site/index.html"
cp "$build/tolvane.js" "$build/tolvane.wasm" "$build/tolvane.data" "$site/"
echo "build-web: $site ($(du -sh "$site" | cut -f1))"

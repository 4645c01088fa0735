#!/usr/bin/env bash
# Serves the web version on this machine for a look: scripts/serve-web.sh [port] (default 8080).
# Builds it first if there is no build yet (scripts/build-web.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/web/site/index.html ]; then
  bash scripts/build-web.sh
fi
exec node web/serve.mjs build/web/site "${1:-8080}"

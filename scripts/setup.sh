#!/usr/bin/env bash
# Installs every Debian package the game needs to build, run and be tested. Idempotent.
set -euo pipefail
PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  clang clang-format libclang-rt-14-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
  libsqlite3-dev sqlite3 libglm-dev libfreetype-dev libpng-dev zlib1g-dev nlohmann-json3-dev libicu-dev libmeshoptimizer-dev
  libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libglx-mesa0
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-noto-color-emoji fonts-comfortaa fonts-quicksand fonts-dejavu-core
  xvfb xauth
)
# The web build and its browser test: Emscripten, headless Chromium and node with npm. Apart, so
# that a machine without them still builds and tests the game natively (the browser test skips).
WEB_PACKAGES=(emscripten chromium libstb-dev)
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
updated=""

# Installs whichever of the named packages are missing; fails as apt-get does.
install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -eq 0 ]; then return 0; fi
  echo "Installing: ${missing[*]}"
  if [ -z "$updated" ]; then
    $SUDO apt-get update -qq
    updated=1
  fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing "${PACKAGES[@]}"

# node and npm may come from elsewhere than Debian (their packages then conflict): asked for only
# when the commands are missing.
command -v node >/dev/null || WEB_PACKAGES+=(nodejs)
command -v npm >/dev/null || WEB_PACKAGES+=(npm)
if ! install_missing "${WEB_PACKAGES[@]}"; then
  echo "setup: WARNING: could not install the web toolchain (${WEB_PACKAGES[*]}): the web build cannot be made" \
    "and the browser test will be skipped" >&2
fi

# The browser test's npm packages, pinned by web/package-lock.json; installed again when the lock changes.
# Nothing of them is built or run at install time (the SQLite sources are only compiled by the web build).
cd "$(dirname "$0")/../web"
if command -v npm >/dev/null && { [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; }; then
  echo "Installing web/node_modules (npm ci)"
  if ! npm ci --ignore-scripts --no-audit --no-fund --loglevel=error; then
    echo "setup: WARNING: npm ci failed in web/: the browser test will be skipped" >&2
  fi
fi

#!/usr/bin/env bash
# Regenerates assets/textures/mtg_symbols/*.png from the glyphs of the npm package mana-font.
# Needs node/npm (the npm registry), cmake, a C++ compiler and Qt 6 with Qt SVG.
# The PNGs are checked in, so the app build never needs this.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ROOT="$(cd "$HERE/../.." && pwd)"
VERSION="${MANA_FONT_VERSION:-1.18.0}"
WORK="$ROOT/build/mana_icons"
mkdir -p "$WORK"
if [ ! -d "$WORK/node_modules/mana-font/svg" ]; then
  (cd "$WORK" && npm install --no-save --no-audit --no-fund --prefix "$WORK" "mana-font@$VERSION" >/dev/null)
fi
cmake -S "$HERE" -B "$WORK/cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$WORK/cmake" >/dev/null
QT_QPA_PLATFORM=offscreen "$WORK/cmake/mana_icons" "$WORK/node_modules/mana-font/svg" "$ROOT/assets/textures/mtg_symbols" "${ICON_SIZE:-128}"

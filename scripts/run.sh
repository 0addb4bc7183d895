#!/usr/bin/env bash
# Installs what is missing, builds QuilloryZozadiz and its companions translator, Patchwell
# and Probelet into one program folder (build/release/app) and starts QuilloryZozadiz.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQZ_TESTS=OFF >/dev/null
cmake --build build/release --target QuilloryZozadiz translator Patchwell Probelet

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "QuilloryZozadiz, translator, Patchwell and Probelet are built (in build/release/app), but this"
  echo "machine has no display to show their windows on. Start them from a desktop session, or set"
  echo "DISPLAY to a running X server."
  exit 1
fi
exec build/release/app/QuilloryZozadiz "$@"

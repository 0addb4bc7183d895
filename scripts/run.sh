#!/usr/bin/env bash
# Installs what is missing, builds QuilloryZozadiz and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQZ_TESTS=OFF >/dev/null
cmake --build build/release --target QuilloryZozadiz

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "QuilloryZozadiz is built (build/release/app/QuilloryZozadiz), but this machine has no display"
  echo "to show its window on. Start it from a desktop session, or set DISPLAY to a running X server."
  exit 1
fi
exec build/release/app/QuilloryZozadiz "$@"

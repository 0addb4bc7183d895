#!/usr/bin/env bash
# Fails when a C++ source file does not follow .clang-format; lists the files that do not.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -d '' files < <(find base app language import ledger charts reports platform tools tests bench \
  \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)
bad=()
for f in "${files[@]}"; do
  if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then bad+=("$f"); fi
done
if [ ${#bad[@]} -gt 0 ]; then
  echo "Not formatted (run: clang-format -i FILE):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "All ${#files[@]} source files are formatted."

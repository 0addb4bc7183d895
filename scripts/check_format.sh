#!/usr/bin/env bash
# Fails when a C++ source file does not follow .clang-format; lists the files that do not.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -d '' files < <(find base app language import ledger charts reports platform tools tests bench \
  \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

# The files are checked in batches, one clang-format per batch and as many batches at a time as there
# are processors. A batch that fails is checked again file by file, to name the files that are off.
check_batch() {
  clang-format --dry-run --Werror "$@" >/dev/null 2>&1 && return 0
  for f in "$@"; do
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || printf '%s\0' "$f"
  done
}
export -f check_batch
jobs=$(nproc 2>/dev/null || echo 2)
batch=$(((${#files[@]} + jobs * 4 - 1) / (jobs * 4)))
[ "$batch" -ge 1 ] || batch=1
mapfile -d '' bad < <(printf '%s\0' "${files[@]}" |
  xargs -0 -r -n "$batch" -P "$jobs" bash -c 'check_batch "$@"' check_batch | sort -z)
if [ ${#bad[@]} -gt 0 ]; then
  echo "Not formatted (run: clang-format -i FILE):"
  printf '  %s\n' "${bad[@]}"
  exit 1
fi
echo "All ${#files[@]} source files are formatted."

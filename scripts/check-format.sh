#!/usr/bin/env bash
# Fails when a tracked C++ file differs from what clang-format makes of it with the project's
# .clang-format, and names the files that differ.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 -P "$(nproc)" -n 16 clang-format --dry-run -Werror 2>/tmp/check-format.$$; then
  echo "check-format: not formatted (run clang-format -i on these):" >&2
  grep -oE '^[^:]+\.(cpp|h)' /tmp/check-format.$$ | sort -u | sed 's/^/  /' >&2
  rm -f /tmp/check-format.$$
  exit 1
fi
rm -f /tmp/check-format.$$

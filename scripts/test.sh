#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the normal build and once under
# AddressSanitizer and UndefinedBehaviorSanitizer. Tests that need a display get an Xvfb server.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/check-format.sh"
jobs=$(nproc)

xvfb_pid=""
if [[ -z "${DISPLAY:-}" ]]; then
  for n in $(seq 91 120); do
    [[ -e /tmp/.X11-unix/X$n || -e /tmp/.X$n-lock ]] && continue
    Xvfb ":$n" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    break
  done
  trap '[[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true' EXIT
fi
export WEBKIT_DISABLE_COMPOSITING_MODE=1

"$root/scripts/build.sh" release
KESTROVA_SHEET="$root/build/tools/kestrova-sheet" "$root/scripts/check-art.sh"
(cd "$root/build" && ctest --output-on-failure -j "$jobs" --timeout 300)

"$root/scripts/build.sh" asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
(cd "$root/build-asan" && ctest --output-on-failure -j "$jobs" --timeout 600 -LE no-sanitizer)

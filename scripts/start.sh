#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the sample content.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" release
exec "$root/build/app/kestrova" --app "$root/content" "$@"

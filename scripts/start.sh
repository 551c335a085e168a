#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on the sample content (the build
# assembles it in build/content, with the module bundles and settings).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" release
exec "$root/build/app/kestrova" "$@"

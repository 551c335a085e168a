#!/usr/bin/env bash
# Configures and builds one build tree: build.sh [release|asan]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-release}
case "$kind" in
  release) dir="$root/build"; opts=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTROVA_WERROR=ON) ;;
  asan) dir="$root/build-asan"; opts=(-DCMAKE_BUILD_TYPE=Debug -DKESTROVA_WERROR=ON -DKESTROVA_SANITIZE=ON -DKESTROVA_BENCH=OFF) ;;
  *) echo "usage: build.sh [release|asan]" >&2; exit 2 ;;
esac
cmake -S "$root" -B "$dir" -G Ninja "${opts[@]}" >/dev/null
cmake --build "$dir" -- -k 0

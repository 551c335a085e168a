#!/usr/bin/env bash
# Art never drifts from its source: every generator (a tracked make_*.py) is run into a scratch
# folder, each file it writes must equal the committed one byte for byte, and each library it writes
# must load in the runtime (kestrova-sheet loads it and draws its contact sheet).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
sheet=${KESTROVA_SHEET:-$root/build/tools/kestrova-sheet}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
cd "$root"
for generator in $(git ls-files '*make_*.py'); do
  out="$scratch/$(echo "$generator" | tr / _)"
  mkdir -p "$out"
  if ! python3 "$generator" "$out" >"$out.log" 2>&1; then
    echo "art: $generator failed:"; cat "$out.log"; failures=$((failures + 1)); continue
  fi
  while IFS= read -r -d '' file; do
    rel=${file#"$out"/}
    if ! cmp -s "$file" "$root/$rel"; then
      echo "art: $rel is not what $generator writes; change the generator, run python3 $generator and commit both"
      failures=$((failures + 1))
    fi
    if [[ "$rel" == *.xml ]] && ! "$sheet" "$file" "$scratch/sheet.png" 2>"$out.sheet"; then
      echo "art: $rel does not load:"; grep -v '^debug:' "$out.sheet" || true; failures=$((failures + 1))
    fi
  done < <(find "$out" -type f -print0 | sort -z)
done
if ((failures > 0)); then
  echo "art: $failures problem(s)"; exit 1
fi
echo "art: every generated file matches its generator"

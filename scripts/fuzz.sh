#!/usr/bin/env bash
# Fuzzes every harness of fuzz/ with libFuzzer: fuzz.sh [SECONDS] [HARNESS...]
# Builds build-fuzz with clang (coverage, AddressSanitizer, UndefinedBehaviorSanitizer), then runs
# each harness (all of them by default) for SECONDS (default 60), one process per harness in
# parallel, starting from its seed corpus and reproducers. Inputs that find new coverage are kept in
# build-fuzz/corpus/<harness>/; crashes, leaks, timeouts and out-of-memory inputs land in
# build-fuzz/findings/<harness>/ (emptied at the start of a run) and make the script exit non-zero. Logs: build-fuzz/logs/.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
shift || true
dir="$root/build-fuzz"
all=(catalogue asset_library svg_path html_text utf8 bundle manifest settings store image_decode
     sound_decode invocation_text qr_text expansion_archive)
if (($#)); then harnesses=("$@"); else harnesses=("${all[@]}"); fi

# The largest input each harness is given: a few times its largest real file.
declare -A max_len=([catalogue]=32768 [asset_library]=32768 [svg_path]=4096 [html_text]=16384
                    [utf8]=4096 [bundle]=65536 [manifest]=4096 [settings]=4096 [store]=8192
                    [image_decode]=65536 [sound_decode]=65536 [invocation_text]=4096 [qr_text]=4096
                    [expansion_archive]=65536)

"$root/scripts/setup.sh"
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKESTROVA_FUZZ=ON -DKESTROVA_TESTS=OFF -DKESTROVA_BENCH=OFF \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$dir" --target "${harnesses[@]/#/fuzz_}"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$dir/logs"
pids=()
for h in "${harnesses[@]}"; do
  rm -rf "$dir/findings/$h"
  mkdir -p "$dir/corpus/$h" "$dir/findings/$h"
  seeds=("$root/fuzz/corpus/$h")
  [[ -d "$root/fuzz/reproducers/$h" ]] && seeds+=("$root/fuzz/reproducers/$h")
  "$dir/fuzz/fuzz_$h" -max_total_time="$seconds" -max_len="${max_len[$h]}" -rss_limit_mb=2048 \
    -timeout=10 -print_final_stats=1 -artifact_prefix="$dir/findings/$h/" \
    "$dir/corpus/$h" "${seeds[@]}" >"$dir/logs/$h.log" 2>&1 &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || true; done

found=0
printf '%-18s %12s %8s %s\n' harness execs corpus findings
for h in "${harnesses[@]}"; do
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$dir/logs/$h.log" | grep -o '[0-9]*$' || echo "?")
  units=$(find "$dir/corpus/$h" -type f | wc -l)
  findings=$(find "$dir/findings/$h" -type f | wc -l)
  printf '%-18s %12s %8s %s\n' "$h" "$execs" "$units" "$findings"
  if ((findings)); then
    found=1
    find "$dir/findings/$h" -type f | sed 's/^/  /'
  fi
done
if ((found)); then
  echo "fuzz: findings above (logs in $dir/logs)" >&2
  exit 1
fi

#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, build-fuzz/) and runs each on its corpus for SECONDS, at
# most JOBS at a time (default: 10 s each, 6 at a time: CI's minute in all). The working corpora
# grow in build-fuzz/corpus/<target> from the seeds in fuzz/corpus/<target>; a finding is written
# to build-fuzz/findings/<target>/ and fails the run. Prints one line of figures per target.
#   tools/fuzz.sh                  # CI: a short run of every target
#   tools/fuzz.sh 900 6            # a long run: 15 minutes each, 6 cores
#   tools/fuzz.sh 600 1 manifest   # only the named targets
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
jobs=${2:-6}
shift $(( $# > 2 ? 2 : $# ))
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(level_file level_script manifest config play_script widget_tree anim_graph)

tools/deps.sh
tools/deps.sh clang-14 libclang-rt-14-dev
CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DVESKA_FUZZ=ON -DVESKA_BENCH=OFF -DVESKA_WERROR=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --parallel "$(nproc)" --target fuzzers

dict_of() { case $1 in play_script) echo fuzz/dict/play.dict ;; anim_graph) echo fuzz/dict/anim.dict ;; *) echo fuzz/dict/json.dict ;; esac; }

run_one() {
  local t=$1 corpus=build-fuzz/corpus/$1 findings=build-fuzz/findings/$1
  mkdir -p "$corpus" "$findings"
  cp -n fuzz/corpus/"$t"/* "$corpus"/ 2>/dev/null || true
  # Inputs larger than the real files only slow the search; the manifest is the largest file.
  ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1 \
    build-fuzz/fuzz/fuzz_"$t" "$corpus" -dict="$(dict_of "$t")" -max_total_time="$seconds" -max_len=65536 \
    -timeout=10 -rss_limit_mb=2048 -artifact_prefix="$findings"/ -print_final_stats=1 >build-fuzz/fuzz_"$t".log 2>&1
}

pids=()
status=0
for t in "${targets[@]}"; do
  run_one "$t" & pids+=($!)
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || status=1; done
done
for p in "${pids[@]}"; do wait "$p" || status=1; done

for t in "${targets[@]}"; do
  log=build-fuzz/fuzz_$t.log
  execs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{print $2}' || true)
  cov=$(grep -oE 'cov: [0-9]+ ft: [0-9]+' "$log" | tail -1 || true)
  printf '%-13s %10s runs  %4s inputs in corpus  %s  %s\n' "$t" "${execs:-?}" "$(ls build-fuzz/corpus/"$t" | wc -l)" "${cov:-?}" \
    "$(ls build-fuzz/findings/"$t" | wc -l) findings"
  if ls build-fuzz/findings/"$t"/* >/dev/null 2>&1; then status=1; grep -m3 -E 'ERROR|broken promise|runtime error' "$log" || true; fi
done
exit $status

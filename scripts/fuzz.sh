#!/usr/bin/env bash
# Builds the fuzzing harnesses of tests/fuzz (one per reader of outside
# input) with AFL++ and runs each for a bounded time. Crashes are replayed
# with the sanitizers, told apart by the sanitizer's summary, minimised and
# saved with the report's first lines; the corpus is replayed once for leaks.
#
#   scripts/fuzz.sh [-t SECONDS] [-j JOBS] [-l] [HARNESS...]
#
#   -t SECONDS  time per harness (default 60, or FUZZ_SECONDS)
#   -j JOBS     harnesses fuzzed at the same time, each taking one CPU
#               (default 1, or FUZZ_JOBS: the rest of the machine stays free)
#   -l          list the harnesses and end (builds and installs nothing)
#   HARNESS     run only these (default all)
#
# Folders: build FUZZ_BUILD (build-fuzz), work FUZZ_WORK (build-fuzz/work,
# corpora kept between runs), findings FUZZ_FINDINGS (FUZZ_WORK/findings).
# FUZZ_TIMEOUT_MS is the time one input may take (default 2000);
# TRELIX_JOBS the build's parallel compilers (default the number of CPUs).
# Installs the build dependencies (scripts/install-deps.sh) and Debian's
# afl++ when it is missing and the script runs as root.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD:-$top/build-fuzz}
work=${FUZZ_WORK:-$build/work}
findings=${FUZZ_FINDINGS:-$work/findings}
seconds=${FUZZ_SECONDS:-60}
fuzz_jobs=${FUZZ_JOBS:-1}
timeout_ms=${FUZZ_TIMEOUT_MS:-2000}
list_only=0

usage() {
  sed -n '7,14p' "$0" | sed 's/^# \{0,1\}//'
  exit "${1:-2}"
}
while getopts "t:j:lh" option; do
  case $option in
  t) seconds=$OPTARG ;;
  j) fuzz_jobs=$OPTARG ;;
  l) list_only=1 ;;
  h) usage 0 ;;
  *) usage ;;
  esac
done
shift $((OPTIND - 1))
if ! [[ $fuzz_jobs =~ ^[1-9][0-9]*$ ]]; then
  echo "fuzz.sh: -j needs a number of harnesses (1 or more), not '$fuzz_jobs'" >&2
  exit 2
fi
. "$top/scripts/jobs.sh"

# The harnesses as tests/fuzz/CMakeLists.txt declares them, in its order.
mapfile -t all < <(sed -n -E 's/^trelix_fuzz\(([A-Za-z0-9_]+)[ )].*/\1/p' "$top/tests/fuzz/CMakeLists.txt")
if [ "$list_only" = 1 ]; then
  printf '%s\n' "${all[@]}"
  exit 0
fi
harnesses=("$@")
[ ${#harnesses[@]} -gt 0 ] || harnesses=("${all[@]}")
for h in "${harnesses[@]}"; do
  if ! printf '%s\n' "${all[@]}" | grep -qxF -- "$h"; then
    echo "fuzz.sh: no harness $h (scripts/fuzz.sh -l lists them)" >&2
    exit 2
  fi
done

# ---- What the build needs -----------------------------------------------------
"$top/scripts/install-deps.sh"
if ! command -v afl-fuzz >/dev/null || [ ! -f /usr/lib/afl/libAFLDriver.a ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "fuzz.sh: AFL++ is missing; install Debian's afl++ (apt-get install afl++) as root" >&2
    exit 2
  fi
  echo "installing: afl++"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends afl++
fi

# ---- Build --------------------------------------------------------------------
# Debian's AFL++ GCC plug-in refuses the GCC it was not built with, so the
# code is instrumented by GCC's own trace-pc and trace-cmp coverage, which
# tests/fuzz/afl_coverage.cpp hands to AFL++ (see tests/fuzz/CMakeLists.txt).
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DTRELIX_SANITIZE=ON -DTRELIX_TESTS=OFF -DTRELIX_FUZZ=ON -DTRELIX_FUZZ_ENGINE=afl >/dev/null
# Only the harnesses asked for are built.
targets=(bundled_env)
for h in "${harnesses[@]}"; do targets+=("${h}_fuzz" "${h}_replay"); done
cmake --build "$build" -j "$jobs" --target "${targets[@]}"
if ! cmp -s <(printf '%s\n' "${all[@]}") "$build/fuzz_harnesses.txt"; then
  echo "fuzz.sh: the harnesses read from tests/fuzz/CMakeLists.txt differ from the build's list" >&2
  exit 2
fi

export AFL_SKIP_CPUFREQ=1 AFL_NO_AFFINITY=1 AFL_NO_UI=1 AFL_AUTORESUME=1
export AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1
# What the fuzzer needs of the sanitizers: the persistent loop runs without
# leak detection, and leaks are looked for afterwards. Every replay (seeds,
# crashes, the corpus) runs with leak detection on.
fuzz_asan=abort_on_error=1:symbolize=0:detect_leaks=0:hard_rss_limit_mb=2048
fuzz_ubsan=halt_on_error=1:abort_on_error=1:print_stacktrace=1:symbolize=0
replay_asan=abort_on_error=1:symbolize=1:detect_leaks=1
replay_ubsan=halt_on_error=1:abort_on_error=1:print_stacktrace=1

# The first lines that tell a finding: the sanitizer's summary, else a
# failed check of the harness, else the first error line.
finding_key() {
  local key
  key=$(grep -a -m1 -E '^SUMMARY: ' "$1" || true)
  if [ -z "$key" ]; then
    key=$(grep -a -m1 -E 'fuzz check failed' "$1" || true)
    # Writer outputs that differ: also the line where they part.
    case $key in *differ) key="$key, $(grep -a -m1 -o '^first, *line [0-9]*' "$1" || true)" ;; esac
  fi
  [ -n "$key" ] || key=$(grep -a -m1 -E 'ERROR|runtime error|Abort' "$1" || true)
  [ -n "$key" ] || key="no report"
  echo "$key" | sed -e "s|$top/||g" -e 's/0x[0-9a-f]*/0x?/g'
}

# Runs a command of AFL++ in a process group of its own and, when it has
# ended, ends what it leaves behind: its helpers, and the harness runs
# stopped under their fork servers (in sessions of their own), found by the
# private folder they were given (TRELIX_FUZZ_TMP, set by the caller).
in_own_group() {
  setsid "$@" &
  local leader=$! p
  wait "$leader" || true
  kill -KILL -- "-$leader" 2>/dev/null || true
  for p in /proc/[0-9]*; do
    if tr '\0' '\n' <"$p/environ" 2>/dev/null | grep -qxF "TRELIX_FUZZ_TMP=$TRELIX_FUZZ_TMP"; then
      kill -KILL "${p#/proc/}" 2>/dev/null || true
    fi
  done
}

# Runs the replay program on one input, its report into a file (in a
# subshell, so that the shell's own note of the abort stays out).
replay() {
  (ASAN_OPTIONS=$replay_asan UBSAN_OPTIONS=$replay_ubsan TRELIX_FUZZ_TMP=$2/env-replay \
    timeout 60 "$build/bin/${1}_replay" "$3" >/dev/null 2>"$4" || true) 2>/dev/null
}

# Replays a crash, minimises it when its kind is new and saves it.
save_crash() {
  local h=$1 input=$2 dir=$3 report key name count
  report=$(mktemp "$dir/report.XXXXXX")
  replay "$h" "$dir" "$input" "$report"
  key=$(finding_key "$report")
  mkdir -p "$findings/$h"
  touch "$findings/$h/keys"
  if grep -qxF "$key" "$findings/$h/keys"; then
    rm -f "$report"
    return 1
  fi
  echo "$key" >>"$findings/$h/keys"
  count=$(wc -l <"$findings/$h/keys")
  name=$(printf '%s/%s/%02d' "$findings" "$h" "$count")
  cp "$input" "$name.orig"
  ASAN_OPTIONS=$fuzz_asan UBSAN_OPTIONS=$fuzz_ubsan TRELIX_FUZZ_TMP=$dir/env-tmin \
    in_own_group timeout 300 afl-tmin -q -m none -t "$timeout_ms" -i "$input" -o "$name.bin" \
    -- "$build/bin/${h}_fuzz" >/dev/null 2>&1
  [ -s "$name.bin" ] || cp "$input" "$name.bin"
  replay "$h" "$dir" "$name.bin" "$report"
  {
    echo "harness: $h"
    echo "key: $key"
    echo "replay: $build/bin/${h}_replay $name.bin"
    echo
    grep -a -v '^replay: ' "$report" | head -40
  } >"$name.txt"
  rm -f "$report"
  return 0
}

run_harness() {
  local h=$1 dir=$work/$1 bin=$build/bin/${1}_fuzz dict=() stats
  mkdir -p "$dir"
  if ! mkdir "$dir/running" 2>/dev/null; then
    echo "$h: already running (or $dir/running left by a run that was stopped)"
    return
  fi
  rm -rf "$dir/seeds"
  TRELIX_FUZZ_SEEDS=$dir/seeds TRELIX_FUZZ_TMP=$dir/env-seeds ASAN_OPTIONS=$replay_asan \
    "$build/bin/${h}_replay" >/dev/null 2>"$dir/seeds.log"
  [ -f "$top/tests/fuzz/dict/$h.dict" ] && dict=(-x "$top/tests/fuzz/dict/$h.dict")
  ASAN_OPTIONS=$fuzz_asan UBSAN_OPTIONS=$fuzz_ubsan TRELIX_FUZZ_TMP=$dir/env \
    in_own_group afl-fuzz -i "$dir/seeds" -o "$dir/out" -m none -t "$timeout_ms" \
    -V "$seconds" "${dict[@]}" -c "$bin" -- "$bin" >"$dir/afl.log" 2>&1
  stats=$dir/out/default/fuzzer_stats
  if [ ! -f "$stats" ]; then
    echo "$h: afl-fuzz did not run, see $dir/afl.log"
    tail -5 "$dir/afl.log" | sed "s/^/  $h: /"
    rm -rf "$dir/running"
    return
  fi
  local execs corpus crashes hangs new=0 leaks=0
  execs=$(awk -F' *: *' '$1=="execs_done"{print $2}' "$stats")
  corpus=$(awk -F' *: *' '$1=="corpus_count"{print $2}' "$stats")
  crashes=$(find "$dir/out/default/crashes" -name 'id:*' | wc -l)
  hangs=$(find "$dir/out/default/hangs" -name 'id:*' | wc -l)
  for input in "$dir"/out/default/crashes/id:*; do
    [ -f "$input" ] || continue
    if save_crash "$h" "$input" "$dir"; then new=$((new + 1)); fi
  done
  # Leaks: every input of the corpus once, each checked on its own.
  ASAN_OPTIONS=$replay_asan UBSAN_OPTIONS=$replay_ubsan \
    TRELIX_FUZZ_LEAKS=1 TRELIX_FUZZ_TMP=$dir/env-replay \
    timeout 600 "$build/bin/${h}_replay" "$dir/out/default/queue" >/dev/null \
    2>"$dir/leaks.log" || true
  leaks=$(grep -c '^replay: leak after' "$dir/leaks.log" || true)
  if [ "$leaks" -gt 0 ]; then
    mkdir -p "$findings/$h"
    grep '^replay: leak after' "$dir/leaks.log" | sed 's/^replay: leak after //' |
      head -3 | while read -r input; do cp "$input" "$findings/$h/leak-$(basename "$input" |
        cut -c1-9 | tr ':' '_').bin"; done
    grep -A12 -m1 'LeakSanitizer' "$dir/leaks.log" >"$findings/$h/leaks.txt" || true
  fi
  echo "$h: $execs executions, corpus $corpus, crashes $crashes ($new new kinds)," \
    "hangs $hangs, leak reports $leaks"
  rm -rf "$dir/env" "$dir/env.cmplog" "$dir/env-seeds" "$dir/env-replay" "$dir/env-tmin" \
    "$dir/running"
}

mkdir -p "$work" "$findings"
echo "fuzzing ${#harnesses[@]} harnesses for $seconds s each ($fuzz_jobs at a time); work in $work"
pids=()
for h in "${harnesses[@]}"; do
  if [ "$fuzz_jobs" -le 1 ]; then
    run_harness "$h"
    continue
  fi
  # At most jobs harnesses at a time: wait for a free place.
  while :; do
    alive=()
    for pid in "${pids[@]}"; do
      if kill -0 "$pid" 2>/dev/null; then alive+=("$pid"); fi
    done
    pids=("${alive[@]}")
    [ ${#pids[@]} -lt "$fuzz_jobs" ] && break
    sleep 2
  done
  run_harness "$h" &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || true; done
echo "findings: $findings"

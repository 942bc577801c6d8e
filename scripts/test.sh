#!/usr/bin/env bash
# Builds the Debug configuration with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every test, with leak detection on:
# memory still allocated and unreachable when a test program (or a program
# it starts) ends fails the test. TRELIX_JOBS is the number of parallel
# compilers and tests (default the number of CPUs); TRELIX_WERROR=ON makes a
# compiler warning stop the build.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build-debug"
. "$top/scripts/jobs.sh"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DTRELIX_SANITIZE=ON -DTRELIX_TESTS=ON \
  -DTRELIX_WERROR="${TRELIX_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" --output-on-failure -j "$jobs"

# Sourced by the run scripts: builds the programs and the environment they
# need and sets EXEC, DATA and DRAM (default the build's environment,
# <build>/share/trelix/env) and TEMP (default a private folder of the user,
# removed again when the script ends). Expects $top, the source folder.
#
# The build folder is build/ (TRELIX_BUILD names another). A folder that is
# not configured yet is configured as a Release build without the tests; a
# configured one is built as it is, its options never changed. TRELIX_JOBS
# is the number of parallel jobs (default the number of CPUs).
. "$top/scripts/jobs.sh"
build="${TRELIX_BUILD:-$top/build}"
if [ -f "$build/CMakeCache.txt" ]; then
  home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt")
  if [ "$(realpath "$home")" != "$(realpath "$top")" ]; then
    echo "$build is the build folder of $home, not of $top" >&2
    exit 2
  fi
  type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")
  echo "building in $build (${type:-no build type}, as configured)" >&2
else
  echo "configuring $build: Release, without the tests" >&2
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTRELIX_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j "$jobs" --target trelix oliview scenex

env_dir="$build/share/trelix/env"
export EXEC="${EXEC:-$env_dir/EXEC}"
export DATA="${DATA:-$env_dir/DATA}"
export DRAM="${DRAM:-$env_dir/DRAM}"
if [ -z "${TEMP:-}" ]; then
  TEMP=$(mktemp -d "${TMPDIR:-/tmp}/trelix-XXXXXX")
  chmod 700 "$TEMP"
  export TEMP
  made_temp=$TEMP
  trap 'rm -rf "$made_temp"' EXIT
fi

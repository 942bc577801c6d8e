# Sourced by the run scripts: builds the programs and the environment they
# need in build/ (Release; TRELIX_BUILD names another folder) and sets EXEC,
# DATA and DRAM (default the build's environment, build/share/trelix/env)
# and TEMP (default a private folder of the user). Expects $top, the source
# folder.
build="${TRELIX_BUILD:-$top/build}"
jobs=$(nproc 2>/dev/null || echo 4)
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTRELIX_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target trelix oliview scenex

env_dir="$build/share/trelix/env"
export EXEC="${EXEC:-$env_dir/EXEC}"
export DATA="${DATA:-$env_dir/DATA}"
export DRAM="${DRAM:-$env_dir/DRAM}"
if [ -z "${TEMP:-}" ]; then
  TEMP=$(mktemp -d "${TMPDIR:-/tmp}/trelix-XXXXXX")
  chmod 700 "$TEMP"
  export TEMP
fi

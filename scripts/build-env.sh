# Sourced by the run scripts: builds the programs and the data they need in
# build/ (Release) and sets EXEC, DATA and DRAM (default data/env) and TEMP
# (default a private folder of the user). Expects $top, the source folder.
build="$top/build"
jobs=$(nproc 2>/dev/null || echo 4)
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTRELIX_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target trelix oliview profile_data nad_data symbol_data

export EXEC="${EXEC:-$top/data/env/EXEC}"
export DATA="${DATA:-$top/data/env/DATA}"
export DRAM="${DRAM:-$top/data/env/DRAM}"
if [ -z "${TEMP:-}" ]; then
  TEMP=$(mktemp -d "${TMPDIR:-/tmp}/trelix-XXXXXX")
  chmod 700 "$TEMP"
  export TEMP
fi

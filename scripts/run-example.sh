#!/usr/bin/env bash
# Builds Trelix and runs it on the bundled example position the way the
# project manager starts it. EXEC, DATA and DRAM default to data/env, TEMP
# to a private folder of the user.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build"
jobs=$(nproc 2>/dev/null || echo 4)
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTRELIX_TESTS=OFF >/dev/null
cmake --build "$build" -j "$jobs" --target trelix profile_data

export EXEC="${EXEC:-$top/data/env/EXEC}"
export DATA="${DATA:-$top/data/env/DATA}"
export DRAM="${DRAM:-$top/data/env/DRAM}"
if [ -z "${TEMP:-}" ]; then
  TEMP=$(mktemp -d "${TMPDIR:-/tmp}/trelix-XXXXXX")
  chmod 700 "$TEMP"
  export TEMP
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/trelix-pos-XXXXXX")
cp -r "$top/examples/." "$work/"
set +e
cd "$work"
"$build/bin/trelix" POS1 0 1 1 -refresh
rc=$?
set -e
echo "trelix ended with exit code $rc; position files in $work:"
ls -l "$work"
# A finished refresh run ends with 1.
[ "$rc" -eq 1 ]

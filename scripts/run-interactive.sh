#!/usr/bin/env bash
# Builds Trelix and opens one bundled example position (POS1 unless named:
# POS1 ... POS5) in the interactive program on the display of $DISPLAY, in
# its product mode, in a fresh folder whose files stay for a look
# afterwards. EXEC, DATA and DRAM default to data/env, TEMP to a private
# folder of the user. Ends with the program's exit code.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
pos=${1:-POS1}
case "$pos" in
  POS1|POS2|POS3) mode=153 ;;
  POS4) mode=154 ;;
  POS5) mode=165 ;;
  *) echo "usage: $0 [POS1|POS2|POS3|POS4|POS5]" >&2; exit 2 ;;
esac
if [ -z "${DISPLAY:-}" ]; then
  echo "DISPLAY is not set: the interactive program needs an X display" >&2
  exit 2
fi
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
work=$(mktemp -d "${TMPDIR:-/tmp}/trelix-$pos-XXXXXX")
cp "$top/examples/${pos}_01.INP" "$top/examples/${pos}_01.TXT" "$work/"
echo "$pos (mode $mode) in $work"
set +e
(cd "$work" && ZEK_APPLICATION_NUMBER=$mode "$build/bin/trelix" "$pos" 0 1 1)
rc=$?
set -e
echo "exit code $rc; the position's files are in $work"
exit "$rc"

#!/usr/bin/env bash
# Builds Trelix and opens one bundled example position (POS1 unless named:
# POS1 ... POS5) in the interactive program on the display of $DISPLAY, in
# its product mode, in a fresh folder whose files stay for a look
# afterwards. EXEC, DATA and DRAM default to the build's environment, TEMP
# to a private folder of the user. Ends with the program's exit code.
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
. "$top/scripts/build-env.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/trelix-$pos-XXXXXX")
cp "$top/examples/${pos}_01.INP" "$top/examples/${pos}_01.TXT" "$work/"
echo "$pos (mode $mode) in $work"
set +e
(cd "$work" && ZEK_APPLICATION_NUMBER=$mode "$build/bin/trelix" "$pos" 0 1 1)
rc=$?
set -e
echo "exit code $rc; the position's files are in $work"
exit "$rc"

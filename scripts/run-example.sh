#!/usr/bin/env bash
# Builds Trelix and runs it on the bundled example positions the way the
# project manager refreshes a position: each in its product mode in a fresh
# folder, its output list rendered to PDF by the list viewer. EXEC, DATA
# and DRAM default to the build's environment, TEMP to a private folder of
# the user.
# Fails when a position's list is missing.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
. "$top/scripts/build-env.sh"

# Position and product mode of each example.
examples="POS1:153 POS2:153 POS3:153 POS4:154 POS5:165"
out=$(mktemp -d "${TMPDIR:-/tmp}/trelix-examples-XXXXXX")
missing=0
for entry in $examples; do
  pos=${entry%%:*}
  mode=${entry##*:}
  work="$out/$pos"
  mkdir -p "$work"
  cp "$top/examples/${pos}_01.INP" "$top/examples/${pos}_01.TXT" "$work/"
  set +e
  (cd "$work" && ZEK_APPLICATION_NUMBER=$mode "$build/bin/trelix" "$pos" 0 1 1 -refresh)
  rc=$?
  set -e
  # A finished refresh run ends with 1.
  if [ "$rc" -ne 1 ] || [ ! -s "$work/${pos}_01.OLI" ]; then
    echo "$pos: no output list (exit code $rc)" >&2
    missing=1
    continue
  fi
  "$build/bin/oliview" "$work/${pos}_01.OLI" -o "$work/${pos}_01.pdf"
  echo "$pos (mode $mode): $work/${pos}_01.pdf"
done
exit "$missing"

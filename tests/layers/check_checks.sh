#!/usr/bin/env bash
# The layer and map checks fail on planted faults and name their places:
# an archive that is missing or unreadable, an upward include in either
# form, a program's entry including a library it does not link itself, and
# false paths of the map in "./" spans, command lines, code blocks and links.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=${1:?usage: check_checks.sh source-root}
work=$(mktemp -d "${TMPDIR:-/tmp}/layer-checks-XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

# expect NAME STATUS PATTERN... -- COMMAND...: the command ends with STATUS
# and its standard error holds every pattern.
expect() {
  local name=$1 status=$2 patterns=() pattern
  shift 2
  while [ "$1" != -- ]; do
    patterns+=("$1")
    shift
  done
  shift
  "$@" >"$work/out" 2>"$work/err"
  local got=$?
  if [ "$got" != "$status" ]; then
    echo "$name: ended with $got, not $status" >&2
    cat "$work/err" >&2
    failures=$((failures + 1))
    return
  fi
  for pattern in "${patterns[@]}"; do
    grep -qF -- "$pattern" "$work/err" && continue
    echo "$name: standard error lacks \"$pattern\"" >&2
    cat "$work/err" >&2
    failures=$((failures + 1))
  done
}

# The symbol check: an archive that is not built, one nm cannot read.
printf 'garbage\n' >"$work/broken.a"
printf 'low %s/missing/liblow.a\nhigh %s/broken.a low\n' "$work" "$work" >"$work/layers.txt"
expect "library_layers on missing archives" 1 \
  "low: its archive $work/missing/liblow.a is missing" "high: nm cannot read its archive $work/broken.a" -- \
  bash "$here/check_layers.sh" "$work/layers.txt"
expect "library_layers without a layers file" 1 "cannot read the layers file" -- \
  bash "$here/check_layers.sh" "$work/none.txt"

# The include check on a tree of three libraries and a program: mid links
# low, top links mid; the program links top alone.
tree=$work/tree
mkdir -p "$tree/low" "$tree/mid" "$tree/top" "$tree/prog"
printf '#include <mid/mid.h>\n' >"$tree/low/low.h"
printf '#include "low/low.h"\n' >"$tree/mid/mid.h"
printf '#include "mid/mid.h"\n  #  include <top/top.h>\n' >"$tree/top/top.h"
printf '#include "top/top.h"\n#include "mid/mid.h"\n#include <string>\n' >"$tree/prog/main.cpp"
printf 'low low\nmid mid low\ntop top mid low\nprog prog top\n' >"$work/folders.txt"
expect "layer_includes on upward includes" 1 \
  "low/low.h:1: low includes mid/mid.h of mid, which it does not link" \
  "prog/main.cpp:2: prog includes mid/mid.h of mid, which it does not link" -- \
  bash "$here/check_includes.sh" "$work/folders.txt" "$tree"
if grep -q "top/top.h:2" "$work/err"; then
  echo "layer_includes: a library's include of its own header was reported" >&2
  failures=$((failures + 1))
fi

# The map check on a document of false paths, next to true ones.
mkdir -p "$work/docs"
cat >"$work/docs/MAP.md" <<'MAP'
# A map

`./shell/trelix_main.cpp` is true, `./shell/no_such_main.cpp` false; `.ci/run` is true.
Run `scripts/layer-graph.sh --check`, not `scripts/layer-grph.sh --check`.

    scripts/install-deps.sh && scripts/no-such-test.sh

The [picture](../docs/layers.svg) is not there, but [here](../layers.svg).
MAP
cp "$root/docs/layers.svg" "$work/layers.svg"
expect "map_paths on false paths" 1 \
  "MAP.md:3: the path \`shell/no_such_main.cpp\` names no file" \
  "MAP.md:4: the command names \`scripts/layer-grph.sh\`" \
  "MAP.md:6: the command names \`scripts/no-such-test.sh\`" \
  "MAP.md:8: the link to \`../docs/layers.svg\` names no file" -- \
  bash "$here/check_map.sh" "$root" "$work/docs/MAP.md"
for true_one in trelix_main.cpp '`.ci/run`' layer-graph.sh install-deps.sh '`../layers.svg`'; do
  if grep -qF -- "$true_one" "$work/err"; then
    echo "map_paths: reported the true \"$true_one\"" >&2
    failures=$((failures + 1))
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) passed a planted fault" >&2
  exit 1
fi
echo "every layer and map check fails on its planted faults"

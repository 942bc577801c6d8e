#!/usr/bin/env bash
# The map a newcomer reads names only what exists: every path in backticks
# in the given documents is a file or folder of the sources (written whole,
# or as the tail of a path, as the map names files inside the folder it is
# describing), and every code name in backticks is a word of the sources.
# A path without its extension names the module of a header and its source.
# Placeholders (<build>, base_NN, %s, *), command lines and the folders of
# the running environment (EXEC/..., TEMP/...) or of a build are not checked.
set -uo pipefail
root=${1:?usage: check_map.sh source-root document...}
shift
cd "$root" || exit 2
[ $# -gt 0 ] || set -- docs/ARCHITECTURE.md CONTRIBUTING.md

code_roots=(platform zeklib priv widgets nad orvantextr material stahl_ec3 shell viewer tools tests bench
            scripts CMakeLists.txt)
all_paths=$(find . -path ./.git -prune -o -path './build*' -prune -o -print | sed 's|^\./||')

faults=0
for doc in "$@"; do
  # Backticked spans, one per line, with the line they stand on.
  while IFS=: read -r line token; do
    case "$token" in
    *'<'* | *'>'* | *'%'* | *'*'* | *NN* | *' '* | *'"'* | *'\'* | '' | [-._0-9]* | *'='*) continue ;;
    # Folders of the running environment and of a build, not of the sources.
    EXEC/* | DATA/* | DRAM/* | TEMP/* | build*/*) continue ;;
    esac
    token=${token%(*}  # a call written with its brackets
    if [[ "$token" == */* || "$token" =~ \.(cpp|h|sh|txt|svg|md|ini|cmake|json|py)$ ]]; then
      path=${token#./}
      path=${path%/}
      if [ -e "$path" ] || [ -e "$path.h" ] || [ -e "$path.cpp" ] || grep -qE "(^|/)$(printf '%s' "$path" | sed 's/[.[\]^$]/\\&/g')(\.h|\.cpp)?$" <<<"$all_paths"; then
        continue
      fi
      echo "$doc:$line: the path \`$token\` names no file or folder of the sources" >&2
      faults=$((faults + 1))
    elif [[ "$token" =~ ^[A-Za-z_][A-Za-z0-9_]*$ ]]; then
      grep -rqw --include='*.cpp' --include='*.h' --include='*.sh' --include='*.txt' --include='*.cmake' \
        -- "$token" "${code_roots[@]}" 2>/dev/null && continue
      echo "$doc:$line: the name \`$token\` is no word of the sources" >&2
      faults=$((faults + 1))
    fi
  done < <(grep -n -o '`[^`]*`' "$doc" | sed 's/^\([0-9]*\):`\(.*\)`$/\1:\2/')
done
if [ "$faults" -gt 0 ]; then
  echo "$faults name(s) of the map do not exist" >&2
  exit 1
fi
echo "every path and name the map gives exists"

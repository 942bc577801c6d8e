#!/usr/bin/env bash
# Every symbol a library takes from another of the program's libraries must
# come from one it links (directly or through the layers below it). Reads
# the layers file the configuration writes: "name archive allowed...".
# A library whose archive is missing or cannot be read fails the check: a
# check that reads nothing would pass anything.
set -uo pipefail
layers=${1:?usage: check_layers.sh layers.txt}
if [ ! -r "$layers" ]; then
  echo "cannot read the layers file $layers (configure the build first)" >&2
  exit 1
fi
declare -A archive allowed owner defined undefined
while read -r name file deps; do
  [ -n "$name" ] || continue
  archive[$name]=$file
  allowed[$name]=" $deps "
done <"$layers"
if [ ${#archive[@]} -eq 0 ]; then
  echo "the layers file $layers names no library" >&2
  exit 1
fi

# Each archive's defined and undefined symbols, read once; an archive that
# is missing or that nm cannot read is a fault of its own.
faults=0
for name in "${!archive[@]}"; do
  file=${archive[$name]}
  if [ ! -f "$file" ]; then
    echo "$name: its archive $file is missing (build the libraries first)" >&2
    faults=$((faults + 1))
    continue
  fi
  if ! symbols=$(nm -g "$file" 2>&1); then
    echo "$name: nm cannot read its archive $file: $(tail -1 <<<"$symbols")" >&2
    faults=$((faults + 1))
    continue
  fi
  defined[$name]=$(awk 'NF == 3 && $2 ~ /[TDBRVW]/ {print $3}' <<<"$symbols")
  undefined[$name]=$(awk 'NF == 2 && $1 == "U" {print $2}' <<<"$symbols" | sort -u)
done
if [ "$faults" -gt 0 ]; then
  echo "$faults of ${#archive[@]} archives could not be read: nothing checked" >&2
  exit 1
fi

# Which library defines each global symbol.
for name in "${!archive[@]}"; do
  while read -r sym; do
    [ -n "$sym" ] && owner[$sym]=$name
  done <<<"${defined[$name]}"
done

for name in "${!archive[@]}"; do
  while read -r sym; do
    [ -n "$sym" ] || continue
    lib=${owner[$sym]:-}
    [ -n "$lib" ] && [ "$lib" != "$name" ] || continue
    case "${allowed[$name]}" in
    *" $lib "*) ;;
    *)
      echo "$name uses $(c++filt "$sym") of $lib, which it does not link" >&2
      faults=$((faults + 1))
      ;;
    esac
  done <<<"${undefined[$name]}"
done
if [ "$faults" -gt 0 ]; then
  echo "$faults symbol(s) cross the layers upward" >&2
  exit 1
fi
echo "every library takes symbols only from the libraries it links (${#archive[@]} archives read)"

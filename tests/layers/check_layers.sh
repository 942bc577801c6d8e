#!/usr/bin/env bash
# Every symbol a library takes from another of the program's libraries must
# come from one it links (directly or through the layers below it). Reads
# the layers file the configuration writes: "name archive allowed...".
set -uo pipefail
layers=${1:?usage: check_layers.sh layers.txt}
declare -A archive allowed owner
while read -r name file deps; do
  [ -n "$name" ] || continue
  archive[$name]=$file
  allowed[$name]=" $deps "
done <"$layers"

# Which library defines each global symbol.
for name in "${!archive[@]}"; do
  while read -r sym; do
    owner[$sym]=$name
  done < <(nm --defined-only -g "${archive[$name]}" 2>/dev/null | awk 'NF == 3 && $2 ~ /[TDBRVW]/ {print $3}')
done

faults=0
for name in "${!archive[@]}"; do
  while read -r sym; do
    lib=${owner[$sym]:-}
    [ -n "$lib" ] && [ "$lib" != "$name" ] || continue
    case "${allowed[$name]}" in
    *" $lib "*) ;;
    *)
      echo "$name uses $(c++filt "$sym") of $lib, which it does not link" >&2
      faults=$((faults + 1))
      ;;
    esac
  done < <(nm -u "${archive[$name]}" 2>/dev/null | awk '$1 == "U" {print $2}' | sort -u)
done
if [ "$faults" -gt 0 ]; then
  echo "$faults symbol(s) cross the layers upward" >&2
  exit 1
fi
echo "every library takes symbols only from the libraries it links"

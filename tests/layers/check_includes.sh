#!/usr/bin/env bash
# Every header a library's sources and headers include must belong to the
# library itself or to one it links (directly or through the layers below
# it); a program's entry to one of the libraries it links itself. Both
# forms count: "name" (beside the file or from the source root) and <name>
# (from the source root, which is on every include path). Reads the folders
# file the configuration writes: "name folder allowed..." per library and
# program. Includes of files outside the libraries' folders (system headers,
# generated files) are not checked.
set -uo pipefail
folders=${1:?usage: check_includes.sh layer_folders.txt source-root}
root=${2:?usage: check_includes.sh layer_folders.txt source-root}
cd "$root" || exit 2

names=()
declare -A dir_of allowed
while read -r name dir deps; do
  [ -n "$name" ] || continue
  names+=("$name")
  dir_of[$name]=$dir
  allowed[$name]=" $deps "
done <"$folders"

# The library (or program) a file belongs to: the one whose folder is the
# longest prefix of the file's path.
owner_of() {
  local file=$1 best="" best_len=-1 name d
  for name in "${names[@]}"; do
    d=${dir_of[$name]}
    case "$file" in
    "$d"/*)
      if [ ${#d} -gt $best_len ]; then
        best=$name
        best_len=${#d}
      fi
      ;;
    esac
  done
  printf '%s' "$best"
}

declare -A owner_cache
faults=0
roots=$(for name in "${names[@]}"; do printf '%s\n' "${dir_of[$name]%%/*}"; done | sort -u)
while read -r file; do
  self=$(owner_of "$file")
  [ -n "$self" ] || continue
  here=$(dirname "$file")
  while IFS=: read -r line form target; do
    # "name" is looked for beside the file, then from the root; <name> only
    # from the root, which is on the include path of every target.
    if [ "$form" = q ] && [ -f "$here/$target" ]; then
      path=$(realpath -m --relative-to=. "$here/$target")
    elif [ -f "$target" ]; then
      path=$target
    else
      continue
    fi
    lib=${owner_cache[$path]:-}
    if [ -z "$lib" ]; then
      lib=$(owner_of "$path")
      owner_cache[$path]=${lib:--}
    fi
    [ "$lib" != "-" ] && [ -n "$lib" ] && [ "$lib" != "$self" ] || continue
    case "${allowed[$self]}" in
    *" $lib "*) ;;
    *)
      echo "$file:$line: $self includes $path of $lib, which it does not link" >&2
      faults=$((faults + 1))
      ;;
    esac
  done < <(awk '/^[ \t]*#[ \t]*include[ \t]*"/ { s = $0; sub(/^[^"]*"/, "", s); sub(/".*/, "", s); print FNR ":q:" s }
                /^[ \t]*#[ \t]*include[ \t]*</ { s = $0; sub(/^[^<]*</, "", s); sub(/>.*/, "", s); print FNR ":a:" s }' "$file")
done < <(find $roots -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
if [ "$faults" -gt 0 ]; then
  echo "$faults include(s) cross the layers upward" >&2
  exit 1
fi
echo "every library includes only its own headers and those of the libraries it links"

#!/usr/bin/env bash
# The installed programs carry no path of the machine that built them:
# installed into a temporary prefix (nothing is built), no program holds the
# source folder or the build folder, as given or with links resolved.
# A Debug build keeps the paths in its debug information for the debugger;
# there the debug sections are left out, as the package strips them. The
# sanitizers of a sanitized build name each source file they check by its
# full path (GCC does not map those names); there those names alone pass,
# and the script says how many.
#   check_paths.sh <cmake> <build folder> <source folder> <build type> <sanitized 1|0>
set -euo pipefail
cmake=$1
build=$2
source=$3
build_type=$4
sanitized=$5
tmp=$(mktemp -d "${TMPDIR:-/tmp}/trelix-paths-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "check_paths: $*" >&2
  exit 1
}

. "$(dirname "$0")/install_build.sh"
install_build "$cmake" "$build" "$tmp/prefix" "$tmp"
folders=("$source" "$build" "$(realpath "$source")" "$(realpath "$build")")
programs=()
for p in "$tmp"/prefix/bin/*; do
  [ -L "$p" ] || programs+=("$p")
done
[ ${#programs[@]} -ge 3 ] || fail "only ${#programs[@]} programs installed"

found=0
passed=0
for p in "${programs[@]}"; do
  name=${p##*/}
  file=$p
  if [ "$build_type" = Debug ]; then
    file=$tmp/$name.nodebug
    objcopy --strip-debug "$p" "$file"
  fi
  strings -a "$file" >"$tmp/$name.strings"
  : >"$tmp/$name.hits"
  for f in "${folders[@]}"; do
    grep -F -e "$f" "$tmp/$name.strings" >>"$tmp/$name.hits" || true
  done
  sort -u -o "$tmp/$name.hits" "$tmp/$name.hits"
  while IFS= read -r line; do
    if [ "$sanitized" = 1 ]; then
      rel=
      # strings may join a name to a printable byte before it.
      for f in "${folders[@]}"; do
        case $line in *"$f"/*) rel=${line##*"$f"/} ;; esac
      done
      if [ -n "$rel" ] && [[ $rel =~ \.(cpp|h)$ ]] && [ -f "$source/$rel" ]; then
        passed=$((passed + 1))
        continue
      fi
    fi
    echo "$name: $line" >&2
    found=$((found + 1))
  done <"$tmp/$name.hits"
done
[ "$found" -eq 0 ] || fail "$found strings of the installed programs name the source or build folder"
if [ "$sanitized" = 1 ]; then
  echo "check_paths: $passed source file names of the sanitizers' records passed"
fi
echo "check_paths: ${#programs[@]} programs hold no path of $source or $build"

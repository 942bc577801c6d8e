#!/usr/bin/env bash
# The prefix maps of the build name the source and build folders "." for
# every pair of folders: a build folder whose path begins the source
# folder's as a string (/x/trelix and /x/trelix-src), given in either
# order, and a build folder inside the sources. A file of each folder is
# compiled with the maps and debug information: neither __FILE__ nor the
# debug information may name a folder, and __FILE__ is "./" and the file's
# path in its folder.
#   check_prefix_maps.sh <cmake> <prefix_maps.cmake> <c++ compiler>
set -uo pipefail
cmake=$1
maps=$2
cxx=$3
tmp=$(mktemp -d "${TMPDIR:-/tmp}/trelix-maps-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
failures=0

# try SOURCE BUILD (given in that order)
try() {
  local source=$1 build=$2 options folder file name
  options=$("$cmake" -DFOLDERS="$source;$build" -P "$maps" 2>&1) || {
    echo "prefix_maps.cmake failed: $options" >&2
    failures=$((failures + 1))
    return
  }
  mkdir -p "$source" "$build"
  for folder in "$source/stahl_ec3" "$build/generated"; do
    mkdir -p "$folder"
    name=${folder##*/}
    file=$folder/$name.cpp
    printf 'const char *where = __FILE__;\nint f(int x) { return x + 1; }\n' >"$file"
    # shellcheck disable=SC2086
    (cd "$build" && "$cxx" -g -c $options "$file" -o "$tmp/$name.o") || {
      failures=$((failures + 1))
      continue
    }
    strings -a "$tmp/$name.o" >"$tmp/strings"
    local relative=${file#"$source/"}
    [ "$folder" = "$build/generated" ] && relative=${file#"$build/"}
    if ! grep -qxF "./$relative" "$tmp/strings"; then
      echo "source $source, build $build: __FILE__ of $file is not ./$relative:" >&2
      grep -F "$name.cpp" "$tmp/strings" >&2
      failures=$((failures + 1))
    fi
    if grep -F -e "$tmp" "$tmp/strings" >&2; then
      echo "source $source, build $build: $name.o names a folder (above)" >&2
      failures=$((failures + 1))
    fi
    rm -rf "$folder"
  done
}

try "$tmp/x/trelix-src" "$tmp/x/trelix"
try "$tmp/y/trelix" "$tmp/y/trelix-src"
try "$tmp/z/trelix" "$tmp/z/trelix/build"
try "$tmp/w/trelix/build-src" "$tmp/w/trelix"
if [ "$failures" -gt 0 ]; then
  echo "$failures compile(s) kept a folder's name" >&2
  exit 1
fi
echo "the source and build folders are '.' for every pair"

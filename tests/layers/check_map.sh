#!/usr/bin/env bash
# The map a newcomer reads names only what exists: every path in backticks
# in the given documents is a file or folder of the sources (written whole,
# or as the tail of a path, as the map names files inside the folder it is
# describing), and every code name in backticks is a word of the sources.
# A path without its extension names the module of a header and its source.
# A span of several words (a command line) and the command lines of an
# indented code block have each word checked that is a relative path; the
# targets of Markdown links are checked from the document's folder.
# Placeholders (<build>, base_NN, %s, *), absolute paths and the folders of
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
# Reports the fault of one span: place, what it is, the span.
fault() {
  echo "$1: $2" >&2
  faults=$((faults + 1))
}

# True when the path is a file or folder of the sources, whole or as the
# tail of a path, with or without the extension of a module.
path_exists() {
  local path=${1#./}
  path=${path%/}
  [ -e "$path" ] || [ -e "$path.h" ] || [ -e "$path.cpp" ] ||
    grep -qE "(^|/)$(printf '%s' "$path" | sed 's/[.[\]^$+?(){}|]/\\&/g')(\.h|\.cpp)?$" <<<"$all_paths"
}

# A word of a command line that names a path of the sources: relative, with
# a slash, no variable, option, placeholder or folder of a run or a build.
is_source_path_word() {
  case "$1" in
  /* | -* | *'$'* | *'='* | *'<'* | *'>'* | *'%'* | *'*'* | *NN* | *'"'* | *"'"* | *'\'* | *'('* | *')'*) return 1 ;;
  EXEC/* | DATA/* | DRAM/* | TEMP/* | build*/* | ./build*/* | */) return 1 ;;
  */*) return 0 ;;
  esac
  return 1
}

check_command_words() { # place, the command line
  local place=$1 word
  for word in $2; do
    is_source_path_word "$word" || continue
    path_exists "$word" || fault "$place" "the command names \`$word\`, no file or folder of the sources"
  done
}

for doc in "$@"; do
  doc_dir=$(dirname "$doc")
  # Backticked spans, one per line, with the line they stand on.
  while IFS=: read -r line token; do
    token=${token#./}
    case "$token" in
    *' '*)
      check_command_words "$doc:$line" "$token"
      continue
      ;;
    *'<'* | *'>'* | *'%'* | *'*'* | *NN* | *'"'* | *'\'* | '' | [-_0-9]* | *'='*) continue ;;
    .*/*) ;;      # a dot folder of the sources (.ci/run)
    .*) continue ;; # an extension (.OLI, .1)
    # Folders of the running environment and of a build, not of the sources.
    EXEC/* | DATA/* | DRAM/* | TEMP/* | build*/*) continue ;;
    esac
    token=${token%(*} # a call written with its brackets
    if [[ "$token" == */* || "$token" =~ \.(cpp|h|sh|txt|svg|md|ini|cmake|json|py)$ ]]; then
      path_exists "$token" && continue
      fault "$doc:$line" "the path \`$token\` names no file or folder of the sources"
    elif [[ "$token" =~ ^[A-Za-z_][A-Za-z0-9_]*$ ]]; then
      grep -rqw --include='*.cpp' --include='*.h' --include='*.sh' --include='*.txt' --include='*.cmake' \
        -- "$token" "${code_roots[@]}" 2>/dev/null && continue
      fault "$doc:$line" "the name \`$token\` is no word of the sources"
    fi
  done < <(grep -n -o '`[^`]*`' "$doc" | sed 's/^\([0-9]*\):`\(.*\)`$/\1:\2/')

  # Indented code blocks: a block opens with a line of four blanks or more
  # after an empty line that follows plain text (not a list, whose
  # continuations are indented too) and goes on while lines stay indented.
  while IFS=: read -r line text; do
    check_command_words "$doc:$line" "$text"
  done < <(awk '
    /^[ \t]*$/ { blank = 1; next }
    /^    / && (code || (blank && !in_list)) { code = 1; blank = 0; print FNR ":" $0; next }
    { code = 0; blank = 0; in_list = ($0 ~ /^[ \t]*([-*+]|[0-9]+\.)[ \t]/) || (in_list && $0 ~ /^[ \t]/) }
  ' "$doc")

  # Markdown links to files: their targets from the document's folder.
  while IFS=: read -r line target; do
    target=${target%%#*}
    case "$target" in
    '' | http:* | https:* | mailto:*) continue ;;
    esac
    [ -e "$doc_dir/$target" ] ||
      fault "$doc:$line" "the link to \`$target\` names no file of the sources (from $doc_dir)"
  done < <(grep -n -o '\]([^)]*)' "$doc" | sed 's/^\([0-9]*\):](\(.*\))$/\1:\2/')
done
if [ "$faults" -gt 0 ]; then
  echo "$faults name(s) of the map do not exist" >&2
  exit 1
fi
echo "every path and name the map gives exists"

#!/usr/bin/env bash
# The picture of the libraries and their links, docs/layers.svg, drawn from
# the build itself: CMake configures the sources into a scratch folder with
# --graphviz, the graph keeps our libraries and the three commands (no tests,
# benchmarks, tools or system libraries) and is normalised to sorted lines;
# dot draws it with the links that other links imply left out.
#
# The SVG carries the normalised graph and its SHA-256 in a comment, so the
# check needs neither dot nor a byte-stable drawing:
#   scripts/layer-graph.sh           redraw docs/layers.svg (needs dot and tred)
#   scripts/layer-graph.sh --check   fail when docs/layers.svg is stale
#   scripts/layer-graph.sh --print   print the normalised graph
# TRELIX_LAYER_SVG names another SVG, CMAKE another cmake.
set -euo pipefail
export LC_ALL=C
top=$(cd "$(dirname "$0")/.." && pwd)
svg=${TRELIX_LAYER_SVG:-$top/docs/layers.svg}
mode=${1:-write}
case "$mode" in
  write | --check | --print) ;;
  *)
    echo "usage: $0 [--check|--print]" >&2
    exit 2
    ;;
esac

scratch=$(mktemp -d "${TMPDIR:-/tmp}/trelix-layers-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# Read from the build folder: one graph, no external libraries.
cat >"$scratch/CMakeGraphVizOptions.cmake" <<'EOF'
set(GRAPHVIZ_EXTERNAL_LIBS FALSE)
set(GRAPHVIZ_GENERATE_PER_TARGET FALSE)
set(GRAPHVIZ_GENERATE_DEPENDERS FALSE)
EOF
if ! "${CMAKE:-cmake}" -S "$top" -B "$scratch" -DTRELIX_TESTS=OFF -DTRELIX_BENCH=OFF -DTRELIX_FUZZ=OFF \
  --graphviz="$scratch/graph/trelix.dot" >"$scratch/configure.log" 2>&1; then
  cat "$scratch/configure.log" >&2
  exit 1
fi

# The normalised graph: "library <name> <folder>", "command <name> <folder>",
# "link <user> -> <used>" and "back <user> -> <used>" for the named back
# edges of the layers, each kind sorted.
normalise() {
  local folders
  folders=$(sed -n -E 's/^trelix_library\(([A-Za-z0-9_]+) +([^ )]+).*/\1 \2/p' "$top/CMakeLists.txt"
    sed -n -E 's/^add_executable\(([A-Za-z0-9_]+) +([^ )]+)\/[^/ )]+\.cpp.*/\1 \2/p' "$top/CMakeLists.txt")
  local programs back
  programs=$(sed -n -E 's/^set\(TRELIX_PROGRAMS (.*)\)/\1/p' "$top/CMakeLists.txt")
  back=$(sed -n -E 's/^set\(TRELIX_LAYER_BACK_EDGES "(.*)"\)/\1/p' "$top/CMakeLists.txt")
  awk -v folders="$folders" -v programs="$programs" -v back="$back" '
    BEGIN {
      n = split(folders, f, "\n")
      for (i = 1; i <= n; i++) { split(f[i], p, " "); dir[p[1]] = p[2] }
      n = split(programs, f, " ")
      for (i = 1; i <= n; i++) program[f[i]] = 1
      n = split(back, f, ";")
      for (i = 1; i <= n; i++) backedge[f[i]] = 1
    }
    /^ *"node[0-9]+" \[ label = / {
      id = $1; gsub(/"/, "", id)
      match($0, /label = "[^"]*"/); name = substr($0, RSTART + 9, RLENGTH - 10)
      if ($0 ~ /shape = octagon/) kind = "library"
      else if ($0 ~ /shape = egg/ && (name in program)) kind = "command"
      else next
      node[id] = name
      print kind " " name " " (name in dir ? dir[name] : "?") | "sort"
      next
    }
    /^ *"node[0-9]+" -> "node[0-9]+"/ {
      a = $1; b = $3; gsub(/"/, "", a); gsub(/"/, "", b)
      edge[a " " b] = 1
    }
    END {
      close("sort")
      for (e in edge) {
        split(e, p, " ")
        if (!(p[1] in node) || !(p[2] in node)) continue
        key = node[p[1]] ">" node[p[2]]
        print ((key in backedge) ? "back " : "link ") node[p[1]] " -> " node[p[2]] | "sort"
      }
    }' "$scratch/graph/trelix.dot"
}

graph=$(normalise)
hash=$(printf '%s\n' "$graph" | sha256sum | cut -d' ' -f1)

case "$mode" in
  --print)
    printf '%s\n' "$graph"
    exit 0
    ;;
  --check)
    stored=$(sed -n -E 's/^<!-- trelix layer graph sha256 ([0-9a-f]{64})$/\1/p' "$svg" 2>/dev/null || true)
    if [ "$stored" = "$hash" ]; then
      echo "layer picture up to date ($hash)"
      exit 0
    fi
    echo "$svg is stale: the libraries or their links changed; run scripts/layer-graph.sh" >&2
    echo "stored graph hash: ${stored:-none}" >&2
    echo "current graph hash: $hash" >&2
    sed -n '/^<!-- trelix layer graph sha256 /,/^-->$/p' "$svg" 2>/dev/null | sed '1d;$d' >"$scratch/stored.txt" || true
    printf '%s\n' "$graph" >"$scratch/current.txt"
    diff -u --label stored --label current "$scratch/stored.txt" "$scratch/current.txt" >&2 || true
    exit 1
    ;;
esac

# The drawing: libraries as boxes with their folders, commands as ellipses,
# the links that others imply left out (tred), a back edge dashed and left
# out of the ranking.
{
  echo 'digraph layers {'
  echo '  graph [ranksep=0.35, nodesep=0.15, fontname="DejaVu Sans"];'
  echo '  node [shape=box, style="rounded,filled", fillcolor="#eef3fa", fontname="DejaVu Sans", fontsize=10];'
  echo '  edge [color="#667788", arrowsize=0.6];'
  printf '%s\n' "$graph" | awk '
    $1 == "library" { printf "  \"%s\" [label=\"%s\\n%s/\"];\n", $2, $2, $3 }
    $1 == "command" { printf "  \"%s\" [shape=ellipse, fillcolor=\"#fbeed5\", label=\"%s\\n(%s/)\"];\n", $2, $2, $3 }
    $1 == "link" { printf "  \"%s\" -> \"%s\";\n", $2, $4 }'
  echo '}'
} >"$scratch/layers.dot"
tred "$scratch/layers.dot" >"$scratch/reduced.dot"
# The back edges go in after the reduction, so that they take no link away.
printf '%s\n' "$graph" | awk '$1 == "back" {
    printf "  \"%s\" -> \"%s\" [style=dashed, color=\"#c0392b\", constraint=false];\n", $2, $4 }' \
  >"$scratch/back.dot"
sed '$d' "$scratch/reduced.dot" >"$scratch/final.dot"
cat "$scratch/back.dot" >>"$scratch/final.dot"
echo '}' >>"$scratch/final.dot"
dot -Tsvg "$scratch/final.dot" >"$scratch/layers.svg"

{
  sed -n '1{/^<?xml/p}' "$scratch/layers.svg"
  echo "<!-- trelix layer graph sha256 $hash"
  printf '%s\n' "$graph"
  echo '-->'
  sed '1{/^<?xml/d}' "$scratch/layers.svg"
} >"$scratch/out.svg"
mv "$scratch/out.svg" "$svg"
echo "wrote $svg ($hash)"

#!/usr/bin/env bash
# The committed example positions must be what the generator writes:
#   check_examples.sh <make_examples> <environment folder> <examples folder>
set -euo pipefail
generator=$1
environment=$2
examples=$3
out=$(mktemp -d "${TMPDIR:-/tmp}/trelix-examples-XXXXXX")
trap 'rm -rf "$out"' EXIT
"$generator" "$environment" "$out"
status=0
for pos in POS1 POS2 POS3 POS4 POS5; do
  for suffix in _01.INP _01.TXT; do
    if ! cmp "$out/$pos$suffix" "$examples/$pos$suffix"; then
      echo "$pos$suffix differs from the generator's output" >&2
      status=1
    fi
  done
done
# Nothing else is written.
extra=$(cd "$out" && ls | grep -v -E '^POS[1-5]_01\.(INP|TXT)$' || true)
if [ -n "$extra" ]; then
  echo "unexpected files: $extra" >&2
  status=1
fi
exit "$status"

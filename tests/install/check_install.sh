#!/usr/bin/env bash
# The installed tree works on its own. Installed into a temporary prefix and
# moved from there, Trelix refreshes the example POS1 with EXEC and DATA
# alone set to the installed environment, writes the golden list byte for
# byte and nothing into the tree; the installed oliview renders every page of
# it without EXEC, the list font's pictures from the installed environment,
# as the build's viewer renders it with the build's EXEC.
#   check_install.sh <cmake> <build folder> <golden list POS1_01.OLI>
set -euo pipefail
cmake=$1
build=$2
golden=$3
tmp=$(mktemp -d "${TMPDIR:-/tmp}/trelix-install-XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "check_install: $*" >&2
  exit 1
}
# Only the variables named, the sanitizer settings of the test run kept.
run_bare() {
  env -i PATH=/usr/bin:/bin ${ASAN_OPTIONS:+ASAN_OPTIONS=$ASAN_OPTIONS} \
    ${UBSAN_OPTIONS:+UBSAN_OPTIONS=$UBSAN_OPTIONS} "$@"
}

. "$(dirname "$0")/install_build.sh"
install_build "$cmake" "$build" "$tmp/installed" "$tmp"
mv "$tmp/installed" "$tmp/prefix"
prefix=$tmp/prefix
env=$prefix/share/trelix/env

for p in trelix oliview scenex; do
  [ -x "$prefix/bin/$p" ] && [ ! -L "$prefix/bin/$p" ] || fail "no program bin/$p"
done
for a in 153 154 161 165 166 181; do
  [ "$(readlink "$prefix/bin/scenex_$a")" = scenex ] || fail "bin/scenex_$a is no link to scenex"
done
# Every command has its manual page, scenex's links share scenex's; the
# copyright and the changelog are where Debian wants them.
man=$prefix/share/man/man1
for p in "$prefix"/bin/*; do
  name=${p##*/}
  if [ -L "$p" ]; then
    [ "$(readlink "$man/$name.1.gz")" = "$(readlink "$p").1.gz" ] || fail "no manual page link of $name"
    gzip -dc "$man/$name.1.gz" >"$tmp/page"
    sed -n '/^\.SH NAME/{n;p;q}' "$tmp/page" | grep -qw -e "$name" ||
      fail "the manual page of $(readlink "$p") does not name $name"
  else
    gzip -dc "$man/$name.1.gz" >"$tmp/page" || fail "no manual page of $name"
    grep -q "^\.TH ${name^^} 1 " "$tmp/page" || fail "the manual page of $name is not $name(1)"
  fi
done
# The changelog's latest entry is the version of the package.
gzip -dc "$prefix/share/doc/trelix/changelog.gz" >"$tmp/changelog" || fail "no changelog"
version=$(grep -o -m1 '[0-9][0-9A-Za-z.]*' "$env/EXEC/Trelix53/VERSION")
[ "$(head -1 "$tmp/changelog")" = "trelix ($version) unstable; urgency=medium" ] ||
  fail "the changelog does not begin with version $version"
grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/$' \
  "$prefix/share/doc/trelix/copyright" || fail "no copyright file in Debian's format"
for f in EXEC/Trelix53/VERSION EXEC/Trelix65/APP0165.DEF EXEC/FONT/kos_lasten1_0.ocm \
  DATA/PROFIL DATA/ProfilData.bin DATA/NAD/Deutschland.NAD DATA/Buttons.bmp DRAM/ZAVU_153.HLP; do
  [ -s "$env/$f" ] || fail "no share/trelix/env/$f"
done
for pos in POS1 POS2 POS3 POS4 POS5; do
  [ -s "$prefix/share/trelix/examples/${pos}_01.INP" ] || fail "no example $pos"
done
# What runs leave in the build's DRAM is no part of the installed tree.
[ ! -e "$env/DRAM/NADS" ] && [ ! -e "$env/DRAM/ZekUser.ini" ] || fail "run files in DRAM"

work=$tmp/work
mkdir "$work"
cp "$prefix/share/trelix/examples/POS1_01.INP" "$prefix/share/trelix/examples/POS1_01.TXT" "$work/"
touch "$tmp/stamp"
sleep 0.01
set +e
(cd "$work" && run_bare EXEC="$env/EXEC" DATA="$env/DATA" "$prefix/bin/trelix" POS1 0 1 1 -refresh) \
  >"$tmp/out" 2>"$tmp/err"
rc=$?
set -e
[ "$rc" -eq 1 ] || fail "the refresh ended with $rc: $(cat "$tmp/err")"
[ ! -s "$tmp/err" ] || fail "the refresh said: $(cat "$tmp/err")"
cmp "$work/POS1_01.OLI" "$golden" || fail "the list differs from $golden"
written=$(find "$prefix" -newer "$tmp/stamp")
[ -z "$written" ] || fail "the refresh wrote into the installed tree: $written"

grep -q '%FONT%' "$work/POS1_01.OLI" || fail "the list shows no picture of the list font"
page=1
while :; do
  set +e
  run_bare "$prefix/bin/oliview" "$work/POS1_01.OLI" --png "$page" -O "$tmp/installed.png" \
    --dpi 40 2>"$tmp/err"
  rc=$?
  set -e
  if [ "$rc" -eq 2 ] && grep -q "page $page is not there" "$tmp/err"; then break; fi
  [ "$rc" -eq 0 ] || fail "oliview ended with $rc on page $page: $(cat "$tmp/err")"
  [ ! -s "$tmp/err" ] || fail "oliview on page $page said: $(cat "$tmp/err")"
  run_bare EXEC="$build/share/trelix/env/EXEC" "$build/bin/oliview" "$work/POS1_01.OLI" \
    --png "$page" -O "$tmp/built.png" --dpi 40
  cmp -s "$tmp/installed.png" "$tmp/built.png" || fail "page $page differs from the build's render"
  page=$((page + 1))
done
[ "$page" -gt 2 ] || fail "the list has $((page - 1)) page"

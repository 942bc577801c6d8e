# Sourced by the install tests: install_build <cmake> <build folder> <prefix>
# <scratch folder> installs the build folder into the prefix as
# "cmake --install" does, but writes the install manifest into the scratch
# folder: the build folder stays as it was (it may be another user's and
# read-only, and two tests may install at the same time).
install_build() {
  local cmake=$1 build=$2 prefix=$3 scratch=$4 dir
  dir=$(sed -n 's/^CMAKE_CACHEFILE_DIR:INTERNAL=//p' "$build/CMakeCache.txt")
  sed "s|\"$dir/\${CMAKE_INSTALL_MANIFEST}\"|\"$scratch/\${CMAKE_INSTALL_MANIFEST}\"|" \
    "$build/cmake_install.cmake" >"$scratch/cmake_install.cmake"
  if ! grep -qF "\"$scratch/\${CMAKE_INSTALL_MANIFEST}\"" "$scratch/cmake_install.cmake"; then
    echo "install_build: $build/cmake_install.cmake writes no install manifest into $dir" >&2
    return 1
  fi
  "$cmake" -DCMAKE_INSTALL_PREFIX="$prefix" -P "$scratch/cmake_install.cmake" >/dev/null
}

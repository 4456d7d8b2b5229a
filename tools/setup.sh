# Shared by run.sh and test.sh: installs the Debian packages a fresh machine lacks, then
# configures and builds the suite in the given folder with the given CMake options.

need_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# build_suite FOLDER [CMAKE_OPTION...] [--target TARGET...]: configures, then builds the
# targets named (all of them when none is).
build_suite() {
  local dir=$1
  shift
  local options=() targets=()
  while [ $# -gt 0 ] && [ "$1" != --target ]; do
    options+=("$1")
    shift
  done
  if [ $# -gt 0 ]; then
    shift
    targets=(--target "$@")
  fi
  cmake -S . -B "$dir" -G Ninja "${options[@]}" >/dev/null || return
  cmake --build "$dir" "${targets[@]}"
}

# How run.sh and test.sh configure their one build folder, build: with the same flags, so
# that either after the other builds only what changed.
SUITE_BUILD_FLAGS=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_WERROR=ON)

BUILD_PACKAGES=(cmake ninja-build g++ libncurses-dev)
TEST_PACKAGES=(libgtest-dev nlohmann-json3-dev tmux locales groff-base dpkg-dev file lintian
  clang-format)
FUZZ_PACKAGES=(clang libclang-rt-dev)
BENCH_PACKAGES=(valgrind)  # the output benchmark counts instructions under callgrind

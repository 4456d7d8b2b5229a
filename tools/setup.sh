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

# CLI11 reads the command lines and nlohmann's json writes their JSON; cairo draws the
# pictures and PLplot the plots' axes on it, through its cairo driver; the pictures' text is
# set in DejaVu Sans.
BUILD_PACKAGES=(cmake ninja-build g++ libncurses-dev libcli11-dev nlohmann-json3-dev pkg-config
  libcairo2-dev libplplot-dev plplot-driver-cairo fonts-dejavu-core)
# poppler-utils and chromium measure the drawings as printed; xmllint reads their SVG.
TEST_PACKAGES=(libgtest-dev tmux locales groff-base dpkg-dev file lintian clang-format
  poppler-utils chromium libxml2-utils nec2c)
FUZZ_PACKAGES=(clang libclang-rt-dev)
BENCH_PACKAGES=(valgrind nec2c)  # the output benchmark counts instructions under callgrind
# The README's polar plot is nec2c's simulation; poppler-utils makes the template's first
# page a picture.
PICTURES_PACKAGES=(nec2c poppler-utils)

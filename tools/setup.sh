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

build_suite() {
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir"
}

BUILD_PACKAGES=(cmake ninja-build g++ libncurses-dev)
TEST_PACKAGES=(libgtest-dev tmux locales groff-base dpkg-dev file)
FUZZ_PACKAGES=(clang libclang-rt-dev)
BENCH_PACKAGES=(valgrind)  # the output benchmark counts instructions under callgrind

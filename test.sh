#!/usr/bin/env bash
# Builds the suite and runs every test: ./test.sh
#   --sanitize  the same under AddressSanitizer and UndefinedBehaviorSanitizer
#   --fuzz      builds the key and line-editor fuzz target with clang and runs it briefly
#   --clang     builds the suite with clang++ and runs every test again
#   --bench     builds the benchmarks and runs them (bench/output_bench.cpp, sweep_bench.cpp,
#               tavik_sweep_bench.cpp, nec_bench.cpp)
set -euo pipefail
cd "$(dirname "$0")"
source tools/whole_run.sh  # interrupted, nothing of the run goes on
source tools/setup.sh
mode=${1:-}
need_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
case "$mode" in
  "")
    build_suite build "${SUITE_BUILD_FLAGS[@]}" -DSUITE_TESTS=ON
    (cd build && ctest --no-tests=error --output-on-failure -j "$(nproc)")
    ;;
  --sanitize)
    build_suite build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSUITE_TESTS=ON -DSUITE_WERROR=ON -DSUITE_SANITIZE=ON
    (cd build-sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --no-tests=error --output-on-failure -j "$(nproc)")
    ;;
  --clang)
    need_packages "${FUZZ_PACKAGES[@]}"
    build_suite build-clang "${SUITE_BUILD_FLAGS[@]}" -DSUITE_TESTS=ON -DCMAKE_CXX_COMPILER=clang++
    (cd build-clang && ctest --no-tests=error --output-on-failure -j "$(nproc)")
    ;;
  --fuzz)
    need_packages "${FUZZ_PACKAGES[@]}"
    build_suite build-fuzz -DSUITE_TESTS=OFF -DSUITE_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
    for target in build-fuzz/bin/*_fuzz; do
      mkdir -p "build-fuzz/corpus/$(basename "$target")"
      "$target" -max_total_time="${FUZZ_SECONDS:-25}" "build-fuzz/corpus/$(basename "$target")"
    done
    ;;
  --bench)
    need_packages "${BENCH_PACKAGES[@]}"
    build_suite build-bench -DSUITE_TESTS=OFF -DSUITE_BENCH=ON
    build-bench/bin/output_bench "${@:2}"
    build-bench/bin/sweep_bench "${@:2}"
    build-bench/bin/nec_bench "${@:2}"
    build-bench/bin/tavik_sweep_bench "${@:2}"
    ;;
  *)
    echo "usage: ./test.sh [--sanitize|--clang|--fuzz|--bench [--repeat N]]" >&2
    exit 2
    ;;
esac

#!/usr/bin/env bash
# Builds everything with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# in build-sanitize/ and runs every test through CTest; a sanitizer report
# fails the test it comes from. Not part of test.sh, whose tests it runs three
# times slower. Extra arguments go to ctest, e.g. tools/sanitize.sh -R Aiguillage
# The build and ctest run CMAKE_BUILD_PARALLEL_LEVEL jobs, or as many as a
# -j N (or --parallel N) among the arguments, or one per core; set it lower
# on a shared machine.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh
tobrik_install_missing clang libclang-rt-14-dev
# Configured once; set CMAKE_CXX_COMPILER_LAUNCHER=ccache in the environment
# to cache the compiles.
if [ ! -f build-sanitize/build.ninja ]; then
  CXX=clang++ CXXFLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer -gline-tables-only" \
    LDFLAGS="-fsanitize=address,undefined" \
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
# A number of jobs is a whole number from 1.
jobs_from() {
  case $2 in
    '' | *[!0-9]* | 0*) echo "tools/sanitize.sh: $1 needs a number of jobs (a whole number from 1), as in $1 4" >&2; exit 2 ;;
  esac
  jobs=$2
}
ctest_args=()
while [ $# -gt 0 ]; do
  case $1 in
    -j | --parallel) jobs_from "$1" "${2-}"; shift 2 ;;
    -j*) jobs_from -j "${1#-j}"; shift ;;
    --parallel=*) jobs_from --parallel "${1#--parallel=}"; shift ;;
    *) ctest_args+=("$1"); shift ;;
  esac
done
cmake --build build-sanitize -j "$jobs"
UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions="$PWD/tools/lsan-suppressions.txt" \
  ctest --test-dir build-sanitize --output-on-failure -j "$jobs" "${ctest_args[@]}"

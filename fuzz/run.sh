#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs one of them.
#   fuzz/run.sh NAME [SECONDS]     e.g. fuzz/run.sh LecteurItems 300
# Crashers land in the current folder; make each one a fixture in tests/data/.
set -euo pipefail
cd "$(dirname "$0")/.."
name=$1
seconds=${2:-120}
CC=clang CXX=clang++ CXXFLAGS="-fsanitize=fuzzer-no-link,address,undefined -g" \
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOBRIK_FUZZ=ON >/dev/null
cmake --build build-fuzz --target "fuzz_$name"
mkdir -p "fuzz/corpus-$name"
seeds=()
[ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
build-fuzz/bin/fuzz_"$name" -max_total_time="$seconds" "fuzz/corpus-$name" "${seeds[@]}"

#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs one of them.
#   fuzz/run.sh NAME [SECONDS]     e.g. fuzz/run.sh LecteurItems 300
# Inputs go up to 256 KiB, enough for a text or a list at the 32767 limit of
# the files; an input that runs longer than 20 s counts as a hang.
# Crashers land in the current folder; make each one a fixture in
# tests/data/fuzz/NAME/ (replayed by CTest) and a test.
set -euo pipefail
cd "$(dirname "$0")/.."
name=$1
seconds=${2:-120}
# Configured once: later runs, several of them at the same time included,
# leave the configuration to Ninja.
if [ ! -f build-fuzz/build.ninja ]; then
  CC=clang CXX=clang++ CXXFLAGS="-fsanitize=fuzzer-no-link,address,undefined -g" \
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOBRIK_FUZZ=ON >/dev/null
fi
cmake --build build-fuzz --target "fuzz_$name"
mkdir -p "fuzz/corpus-$name"
seeds=()
[ -d "fuzz/seeds/$name" ] && seeds=("fuzz/seeds/$name")
build-fuzz/bin/fuzz_"$name" -max_total_time="$seconds" -max_len=262144 -timeout=20 \
  "fuzz/corpus-$name" "${seeds[@]}"

#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
tobrik_install_missing
tobrik_build build Release
ctest --test-dir build --output-on-failure -j "$(nproc)"

#!/usr/bin/env bash
# Installs what is missing, builds Tobrik in Release and starts the editor.
# Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh
tobrik_install_missing
tobrik_build build-release Release --target tobrik
exec build-release/bin/tobrik "$@"

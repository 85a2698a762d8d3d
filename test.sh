#!/usr/bin/env bash
# Installs what is missing, builds, checks the formatting and runs every test.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

case "$*" in
    "") preset=release ;;
    --sanitize) preset=sanitize ;;
    *) echo "usage: ./test.sh [--sanitize]" >&2; exit 2 ;;
esac

install_missing_packages
build "$preset"
say "Checking the formatting"
cpp_files | xargs -0 -n 50 -P "$(nproc)" clang-format-19 --dry-run --Werror
say "Running the tests ($preset)"
ctest --preset "$preset" --parallel "$(nproc)"

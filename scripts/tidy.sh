#!/usr/bin/env bash
# Runs clang-tidy over every .cpp file of the project, in parallel, with the release build's compile database.
# It is slow, as each file brings in the standard library and glm, so ./test.sh leaves it out.
#   scripts/tidy.sh [REGEX]    only the files whose path matches REGEX
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

install_missing_packages
build release
say "Running clang-tidy"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
nice -n 10 run-clang-tidy-19 -quiet -p build -j "$(nproc)" "${1:-$(pwd)/(art|bench|src|tests|tools)/.*\.cpp$}" \
    >"$log" 2>&1 || status=$?
# Leaves out the progress lines and clang-tidy's counts of what it suppressed in the libraries' headers.
grep -vE '^(\[ *[0-9]+/[0-9]+\]|[0-9]+ warnings? (generated|treated as errors)\.?$|Suppressed [0-9]+ warnings|Use -header-filter)' \
    "$log" || true
((status == 0)) && say "clang-tidy is clean" || say "clang-tidy found the errors above"
exit "$status"

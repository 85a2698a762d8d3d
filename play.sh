#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it. Options are passed on to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
    cd "$root"
    source scripts/common.sh
    install_missing_packages
    build release shimra
    say "Starting Shimra"
)
exec "$root/build/shimra" "$@"

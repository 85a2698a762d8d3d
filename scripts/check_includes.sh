#!/usr/bin/env bash
# check_includes.sh FOLDER 'a|b' [PATTERN]: files in FOLDER (those matching PATTERN, all by default) may include
# project headers from src/a and src/b only.
if grep -rn --include="${3:-*}" '^#include "' "$1" | grep -vE "#include \"($2)/"; then
    echo "error: $(basename "$1")/${3:+ ($3)} may include only from: $2" >&2
    exit 1
fi

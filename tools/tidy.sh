#!/usr/bin/env bash
# Runs clang-tidy, as .clang-tidy sets it up, over the named folders of src/ or over all of them.
# Usage: [JOBS=N] tools/tidy.sh [FOLDER]...   (after ./check, which configures build/)
#
# Nearly all of clang-tidy's time goes on the standard headers, so each folder is checked as one
# translation unit. Two files under one folder therefore cannot use the same private name.
set -euo pipefail
cd "$(dirname "$0")/.."

units=$(mktemp -d)
trap 'rm -r "$units"' EXIT
(($#)) || set -- src/*/ src/main.cpp
for folder; do
  find "$folder" -name '*.cpp' | sort | sed 's|.*|#include "&"|' >"$units/$(basename "$folder").cpp"
done

read -ra libraries < <(pkg-config --cflags sdl2 | sed 's/-I/-isystem /g')
find "$units" -name '*.cpp' | xargs -P "${JOBS:-$(nproc)}" -I{} \
  clang-tidy --quiet --config-file=.clang-tidy {} -- \
  -std=c++20 -I. -Isrc -Ibuild/generated "${libraries[@]}"

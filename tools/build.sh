#!/usr/bin/env bash
# Installs whichever of tools/packages.txt are missing, then builds a preset.
# Usage: tools/build.sh PRESET [TARGET]...
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
while read -r package; do
  status=$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null || true)
  [[ $status == installed* ]] || missing+=("$package")
done < <(grep -vE '^(#|$)' tools/packages.txt)

if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake --preset "$1" --log-level=WARNING >/dev/null
targets=("${@:2}")
cmake --build --preset "$1" --target "${targets[@]:-all}"

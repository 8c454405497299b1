#!/usr/bin/env bash
# package_build.sh CPACK CONFIG DIR: builds the .deb of this build tree into
# DIR (emptied first, so that exactly one package is there afterwards).
set -euo pipefail
cpack=$1 config=$2 dir=$3
rm -rf "$dir"
mkdir -p "$dir"
"$cpack" -G DEB --config "$config" -B "$dir"
shopt -s nullglob
debs=("$dir"/*.deb)
if ((${#debs[@]} != 1)); then
  echo "package_build: expected one .deb in $dir, found ${#debs[@]}" >&2
  exit 1
fi
echo "package_build: ${debs[0]}"

#!/usr/bin/env bash
# The README's first command, as a newcomer runs it: scripts/demo --headless
# on a tree that is already built, but for the programs the demo builds. Passes when the demo exits 0, its table
# lists every printer of the demo fleet (MAC, IPv4 address and name on one
# row), and both main-window screenshots were saved as PNG images.
#
#   tests/readme/first_command.sh [--build-dir DIR]
#
# Needs root (the demo's virtual LAN); exits 77 when not root.
set -uo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build_dir=build
case ${1:-} in
  --build-dir) build_dir=${2:?--build-dir needs a folder} ;;
  "") ;;
  *) echo "usage: tests/readme/first_command.sh [--build-dir DIR]" >&2; exit 2 ;;
esac
fleet=$ROOT/tests/lan/fleets/demo.json

if [[ $EUID -ne 0 ]]; then
  echo "first command: skipped, the demo needs root" >&2
  exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/qolmax-first-command.XXXXXX")
trap 'rm -rf "$work"' EXIT
shots=$work/shots
failures=0
fail() { echo "first command: FAIL: $*" >&2; failures=$((failures + 1)); }

# As on a fresh clone, the demo has to build its three programs itself: with
# them left in the stage folder by the build before, a demo that forgets to
# build one would still find it there. Only their links are redone.
if stage=$(cd "$ROOT" && cd "$build_dir" 2>/dev/null && pwd)/stage; then
  rm -f -- "$stage/qolmax" "$stage/qolmax-cli" "$stage/qolmax-printer-sim"
fi

# Without a display, as on CI; the demo's output is shown as it comes and
# kept for the checks below.
status=0
(cd "$ROOT" && env -u DISPLAY scripts/demo --headless --build-dir "$build_dir" --shots "$shots") \
  2>&1 | tee "$work/demo.out"
status=${PIPESTATUS[0]}
((status == 0)) || fail "scripts/demo --headless exited with status $status"

# One row per printer: its MAC, then its IPv4 address, then (after the IPv6
# column) its name. Case-insensitive for the MAC's hex digits.
while IFS=$'\t' read -r mac ipv4 name; do
  row_pattern="^${mac}[[:space:]]+${ipv4//./\\.}[[:space:]].*[[:space:]]${name}([[:space:]]|$)"
  grep -qiE "$row_pattern" "$work/demo.out" || fail "the table has no row for $name ($mac, $ipv4)"
done < <(jq -r '.printers[] | [.mac, .ipv4.address, .name] | @tsv' "$fleet")

for view in ipv4 ipv6; do
  shot=$shots/main-window-$view.png
  if [[ ! -s $shot ]]; then
    fail "no screenshot of the $view view ($shot)"
  elif [[ $(head -c 8 "$shot" | od -An -tx1 | tr -d ' \n') != 89504e470d0a1a0a ]]; then
    fail "$shot is not a PNG image"
  fi
done

if ((failures)); then
  echo "first command: $failures check(s) failed" >&2
  exit 1
fi
echo "first command: passed ($(jq '.printers | length' "$fleet") printers in the table, two screenshots)"

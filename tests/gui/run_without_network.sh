#!/usr/bin/env bash
# Runs a command in a network namespace of its own, created for it and gone
# when it ends: only lo is in it, and it is down. Exit 77 (skipped) when no
# namespace can be made here (not root, no unshare).
set -uo pipefail
(($# > 0)) || { echo "usage: run_without_network.sh COMMAND [ARGS...]" >&2; exit 2; }
if [[ $EUID -ne 0 ]] || ! command -v unshare >/dev/null; then
  echo "run_without_network: needs root and unshare; skipped" >&2
  exit 77
fi
if ! unshare --net true 2>/dev/null; then
  echo "run_without_network: cannot create a network namespace here; skipped" >&2
  exit 77
fi
exec unshare --net -- env QOLMAX_TEST_ONLY_LOOPBACK=1 "$@"

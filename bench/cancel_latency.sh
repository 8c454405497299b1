#!/usr/bin/env bash
# Cancel latency of the search in the test LAN (scripts/lan: own namespaces,
# test ranges only) against the simulated fleet of
# tests/lan/fleets/lossy_fleet.json, here without loss: its printers that
# one method alone reaches give the gap requests, its SLP printers without
# SNMP silent completions, its v1.1 printers without SNMP silent checks, so
# every phase waits on silence at some point.
#
#   sudo bench/cancel_latency.sh [cancel_latency options]   (see bench/cancel_latency.cpp)
#
# QOLMAX_BUILD_DIR names the build (default build/), QOLMAX_STAGE_DIR its
# stage (default build/stage).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${QOLMAX_BUILD_DIR:-$root/build}
# The search finds qolmax.ini next to the program; scripts/lan the simulator there.
export QOLMAX_STAGE_DIR=${QOLMAX_STAGE_DIR:-$build/stage}
stage=$QOLMAX_STAGE_DIR
[[ -x $stage/cancel_latency ]] || { echo "cancel_latency: not built in $stage" >&2; exit 2; }
exec "$root/scripts/lan" --fleet "$root/tests/lan/fleets/lossy_fleet.json" -- nice -n 10 "$stage/cancel_latency" "$@"

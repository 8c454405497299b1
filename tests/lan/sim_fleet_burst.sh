#!/usr/bin/env bash
# The simulator holds a fleet of thousands: it starts within the LAN's ready
# time, every printer address is reachable without address resolution, and a
# request sent to every printer at once is answered by every printer, from
# the address asked.
# Runs inside the LAN: scripts/lan --static-neighbours --fleet FLEET -- sim_fleet_burst.sh FLEET COMMUNITY
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

fleet=${1:?usage: sim_fleet_burst.sh FLEET.json COMMUNITY}
community=${2:?usage: sim_fleet_burst.sh FLEET.json COMMUNITY}
[[ -n ${QOLMAX_SIM_PID:-} ]] || { echo "needs a simulator (scripts/lan without --no-sim)" >&2; exit 1; }

printers=$(jq '[.printers[] | .count // 1] | add' "$fleet")
expect_eq "printers the simulator serves" "$printers" "$(jq -r '.printers' "$QOLMAX_LAN_DIR/ready")"

# One entry per simulated address (and the printers' own end).
addresses=$(jq -r '.addresses' "$QOLMAX_LAN_DIR/ready")
permanent=$(ip neigh show dev "$QOLMAX_LAN_CLIENT_IF" nud permanent | wc -l)
_checks=$((_checks + 1))
((permanent >= addresses)) || fail "permanent neighbour entries: $permanent for $addresses addresses"

while read -r line; do
  family=$(jq -r '.family' <<<"$line")
  note "IPv$family burst: $line"
  expect_eq "IPv$family printers answering the burst" "$(jq -r '.asked' <<<"$line")" "$(jq -r '.answered' <<<"$line")"
  expect_eq "IPv$family replies from an address not asked or to another request" 0 "$(jq -r '.wrong' <<<"$line")"
done < <("$QOLMAX_PYTHON" "$QOLMAX_LAN_LIB/snmp_burst.py" --fleet "$fleet" --community "$community")
expect_ok "simulator still running" kill -0 "$QOLMAX_SIM_PID"
finish

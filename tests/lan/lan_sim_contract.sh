#!/usr/bin/env bash
# What every network test relies on from the simulator run by scripts/lan:
# each printer's addresses answer on the LAN, every datagram it receives is
# logged as one JSON line, and SIGUSR1 dumps the fleet's state.
# Runs inside the LAN: scripts/lan --fleet FLEET -- lan_sim_contract.sh FLEET
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

fleet=${1:?usage: lan_sim_contract.sh FLEET.json}
[[ -n ${QOLMAX_SIM_PID:-} ]] || { echo "needs a simulator (scripts/lan without --no-sim)" >&2; exit 1; }

expect_ok "simulator running" kill -0 "$QOLMAX_SIM_PID"

note "state dump on SIGUSR1"
expect_ok "state written after SIGUSR1" sim_dump_state
first_seq=$(jq -r '.dump_seq' "$QOLMAX_SIM_STATE" 2>/dev/null)
expect_eq "printers in the state" "$(jq -c '[.printers[].mac | ascii_upcase]' "$fleet")" \
  "$(jq -c '[.printers[].mac | ascii_upcase]' "$QOLMAX_SIM_STATE" 2>/dev/null)"
expect_ok "second dump" sim_dump_state
expect_eq "dump_seq counts up" "$((first_seq + 1))" "$(jq -r '.dump_seq' "$QOLMAX_SIM_STATE" 2>/dev/null)"

note "every printer address answers"
mapfile -t v4 < <(jq -r '.printers[].ipv4.address // empty' "$fleet")
mapfile -t v6 < <(jq -r '.printers[].ipv6 // empty | select(.enabled != false)
  | ((if .manual_enabled then [.manual_address] else [] end)
     + (if .stateless_enabled then .stateless_addresses else [] end))[]
  | select(. != "")' "$fleet")
((${#v4[@]} > 0)) || fail "fleet has no IPv4 printer"
for addr in "${v4[@]}"; do
  expect_ok "ping $addr" ping -n -q -c1 -W2 "$addr" >/dev/null
done
for addr in "${v6[@]}"; do
  expect_ok "ping $addr" ping -n -q -6 -c1 -W2 "$addr" >/dev/null
done

# logged HEX PROTO PORT: the log holds that datagram from the client.
logged() {
  jq -e --arg hex "$1" --arg proto "$2" --argjson port "$3" \
    'select(.hex == $hex and .proto == $proto and .src == "198.18.0.1"
            and .dport == $port and (.t | type) == "number")' \
    "$QOLMAX_SIM_LOG" >/dev/null 2>&1
}

note "every received datagram is logged"
first_v4=${v4[0]:-198.18.1.1}
cases=(
  "p33717 255.255.255.255 33717 --broadcast"
  "snmp $first_v4 161 -"
  "slp 239.255.255.253 427 --ttl=5"
)
n=0
marker=$$
for entry in "${cases[@]}"; do
  read -r proto to port opt <<<"$entry"
  n=$((n + 1))
  payload=$(printf 'ee%02x%s' "$n" "$(printf '%s' "$marker$n" | od -An -tx1 | tr -d ' \n')")
  send_args=(send --to "$to" --port "$port" --hex "$payload")
  [[ $opt == - ]] || send_args+=("$opt")
  "$QOLMAX_PYTHON" "$QOLMAX_LAN_LIB/udp_peer.py" "${send_args[@]}"
  expect_ok "$proto datagram to $to:$port logged" wait_for 10 logged "$payload" "$proto" "$port"
done

finish

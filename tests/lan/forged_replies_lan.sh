#!/usr/bin/env bash
# What a host can forge without holding the addresses it speaks for, sent
# through a raw socket of the third host:
# - a flood of made-up port-33717 finds from 0.0.0.0, more than a method's
#   list keeps: the search says so (stderr and the JSON limits) and still
#   lists every printer of the fleet;
# - an "unreachable" from a third address for an echo to an address that does
#   answer, a moment later: the echo still counts as answered, over IPv4 (the
#   address check before a write) and IPv6 (the check of an IPv6 write).
# Runs inside scripts/lan --third-host; the third host plays the forger.
set -u
. "$(dirname "$0")/lib/common.sh"
require_root
[[ -n ${QOLMAX_LAN_THIRD_NS:-} ]] || skip "needs scripts/lan --third-host"

CLI=$QOLMAX_STAGE_DIR/qolmax-cli
PEER=$QOLMAX_LAN_LIB/hostile_peer.py
WORK=$(mktemp -d)
trap 'lan_peers_stop; rm -rf "$WORK"' EXIT
SHORT=(--wake-wait 3 --reply-wait 1 --slp-wait 1 --passes 1)

peer_pid=""
peer_start() {  # CLASSES
  rm -f "$WORK/ready"
  ip netns exec "$QOLMAX_LAN_THIRD_NS" "$QOLMAX_PYTHON" "$PEER" --classes "$1" \
    --raw-if "$QOLMAX_LAN_THIRD_IF" --reply-wait 1 --ready "$WORK/ready" &
  peer_pid=$!
  _peer_pids+=("$peer_pid")
  wait_for 10 test -e "$WORK/ready" || fail "peer with $1 not ready"
}
peer_stop() {
  [[ -n $peer_pid ]] || return 0
  kill -TERM "$peer_pid" 2>/dev/null
  wait "$peer_pid" 2>/dev/null
  peer_pid=""
}

note "a flood of made-up finds from 0.0.0.0"
peer_start findflood
"$CLI" search "${SHORT[@]}" --json > "$WORK/search.json" 2> "$WORK/err"
status=$?
expect_eq "flood: search exit status ($(head -c 300 "$WORK/err"))" 0 "$status"
peer_stop
expect_ok "flood: the cap is told on stderr" grep -q "heard more than 8192 printers" "$WORK/err"
expect_eq "flood: and in the JSON" "true 8192" \
  "$(jq -r '"\(.limits.find_cap_reached) \(.limits.finds_per_method)"' "$WORK/search.json")"
# Every printer of the fleet, found by the method that finds it in a quiet
# search, its address answering: MAC found_by address_status
expect_eq "flood: every printer of the fleet is listed as without the flood" \
  "02:80:92:30:00:01 1 2 02:80:92:30:00:02 2 2 02:80:92:30:00:03 3 2 02:80:92:30:00:04 1 2" \
  "$(jq -r '.devices[] | select(.mac_address | startswith("02:80:92:30:")) |
      "\(.mac_address) \(.found_by) \(.address_status)"' "$WORK/search.json" | sort | tr '\n' ' ' | sed 's/ $//')"

peer_start icmpforge
# address, what the echo must come to despite the forged error
while read -r address expected; do
  note "a forged unreachable for $address"
  "$CLI" ping "$address" --timeout 3 --retry-wait 0 > "$WORK/out" 2> "$WORK/err"
  status=$?
  expect_eq "$address: exit status ($(cat "$WORK/err"))" 0 "$status"
  expect_eq "$address: answered" "$address $expected" "$(cat "$WORK/out")"
done <<'TABLE'
198.18.30.77 answers
2001:db8::30:77 answers
TABLE
peer_stop

finish

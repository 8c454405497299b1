#!/usr/bin/env bash
# A real printer's MAC claimed by a second host, then writes to that printer.
# The search shows the conflict, and a settings write, a name write, a reset
# and a password change all end with "not that printer" (exit status 3) in
# both families: through the search and from a record that still names the
# printer's IPv4 or IPv6 address. Nothing is sent to the printer or to the
# claimant: no SET, no port-33717 exchange, no password read. A claim made
# over a method the printer does not speak (SLP, from another address) is a
# conflict too. Runs inside scripts/lan --third-host.
set -u
. "$(dirname "$0")/lib/common.sh"
require_root
[[ -n ${QOLMAX_LAN_THIRD_NS:-} ]] || skip "needs scripts/lan --third-host"

CLI=$QOLMAX_STAGE_DIR/qolmax-cli
PEER=$QOLMAX_LAN_LIB/hostile_peer.py
WORK=$(mktemp -d)
trap 'lan_peers_stop; rm -rf "$WORK"' EXIT
SHORT=(--wake-wait 3 --reply-wait 1 --slp-wait 1 --passes 1)
CLAIMED=02:80:92:30:00:01   # IPv6 on: 2001:db8::30:1 answers
SLP_ONLY=02:80:92:30:00:04  # speaks no SLP
echo 1234 > "$WORK/current"
echo 5678 > "$WORK/new"

peer_pid=""
peer_start() {  # CLASSES MAC
  rm -f "$WORK/ready"
  : > "$WORK/peer.log"
  ip netns exec "$QOLMAX_LAN_THIRD_NS" "$QOLMAX_PYTHON" "$PEER" --classes "$1" --mac "$2" \
    --reply-wait 1 --log "$WORK/peer.log" --ready "$WORK/ready" &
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

mark() { wc -l < "$QOLMAX_SIM_LOG"; }
# What reached the printers since MARK beyond discovery and the search's
# checks: SETs, password reads, and port-33717 requests other than discover.
writes_since() {
  tail -n +"$(($1 + 1))" "$QOLMAX_SIM_LOG" | jq -r '
    select((.proto == "snmp" and .decoded.community == "write") or
           (.proto == "snmp" and ((.decoded.oids // []) | map(test("^1\\.3\\.6\\.1\\.4\\.1\\.1602\\.1\\.2\\.2\\.4\\.")) | any)) or
           (.proto == "p33717" and .hex[6:8] != "04")) | "\(.proto) \(.dst)"'
}
peer_writes() { grep -c -E '"snmp-set"|"p33717-[012]"' "$WORK/peer.log" || true; }

# refused WHAT COMMAND...: exit status 3 and the message that says why.
refused() {
  local what=$1; shift
  "$@" > "$WORK/out" 2> "$WORK/err"
  local status=$?
  expect_eq "$what: exit status ($(tr '\n' ' ' < "$WORK/err"))" 3 "$status"
  expect_ok "$what: says it is not that printer" grep -q "not that printer" "$WORK/err"
}

# record JSON MAC JQ-EDIT: the record of MAC from a search's JSON, edited.
record() {
  jq --arg m "$2" "{devices: [.devices[] | select(.mac_address == \$m) | $3]}" "$1" > "$WORK/record.json"
  echo "$WORK/record.json"
}

note "a second host claims $CLAIMED over every method"
peer_start impostor "$CLAIMED"
m=$(mark)
"$CLI" search "${SHORT[@]}" --json > "$WORK/search.json" 2> "$WORK/err"
expect_eq "search exit status" 0 $?
claimed() { jq -r --arg m "$CLAIMED" ".devices[] | select(.mac_address==\$m) | $1" "$WORK/search.json"; }
expect_eq "the conflict is marked" 1 "$(claimed .mac_conflict)"
expect_eq "IPv4: shared" 1 "$(claimed .address_status)"
expect_eq "IPv6: shared, no address chosen" "1 " "$(claimed '"\(.ipv6_reach) \(.ipv6_access_address)"')"
expect_eq "the other printers are not marked" 0 \
  "$(jq --arg m "$CLAIMED" '[.devices[] | select(.mac_address != $m and .mac_conflict != 0)] | length' "$WORK/search.json")"

refused "settings through a search" "$CLI" set "$CLAIMED" "${SHORT[@]}" --location Moved
refused "name through a search" "$CLI" set "$CLAIMED" "${SHORT[@]}" --name Claimed
refused "reset through a search" "$CLI" reset "$CLAIMED" "${SHORT[@]}" --yes
refused "password change through a search" "$CLI" passwd "$CLAIMED" "${SHORT[@]}" \
  --password-file "$WORK/current" --new-password-file "$WORK/new"

# The record as a search would have left it before a conflict kept the
# writes away: the printer's own addresses, one family answering each time.
over_v4=$(record "$WORK/search.json" "$CLAIMED" '.address_status = 2 | .ipv6_reach = 0')
refused "IPv4: settings" "$CLI" set "$CLAIMED" --from "$over_v4" --name Claimed-4
refused "IPv4: reset" "$CLI" reset "$CLAIMED" --from "$over_v4" --yes
over_v6=$(record "$WORK/search.json" "$CLAIMED" '.ipv6_reach = 2 | .ipv6_access_address = "2001:db8::30:1"')
refused "IPv6: settings" "$CLI" set "$CLAIMED" --from "$over_v6" --name Claimed-6
refused "IPv6: reset" "$CLI" reset "$CLAIMED" --from "$over_v6" --yes
refused "IPv6: password change" "$CLI" passwd "$CLAIMED" --from "$over_v6" \
  --password-file "$WORK/current" --new-password-file "$WORK/new"
peer_stop
expect_eq "nothing but discovery and checks reached the printers" "" "$(writes_since "$m")"
expect_eq "nothing reached the claimant" 0 "$(peer_writes)"
sim_dump_state
expect_eq "the claimed printer keeps its name" Good-A \
  "$(jq -r --arg m "$CLAIMED" '.printers[] | select(.mac==$m) | .name' "$QOLMAX_SIM_STATE")"

note "a second host claims $SLP_ONLY over SLP alone"
peer_start impostor-slp "$SLP_ONLY"
m=$(mark)
"$CLI" search "${SHORT[@]}" --json > "$WORK/slp.json" 2> "$WORK/err"
expect_eq "search exit status" 0 $?
expect_eq "the methods disagree: a conflict" "1 1 198.18.30.4" \
  "$(jq -r --arg m "$SLP_ONLY" '.devices[] | select(.mac_address==$m) | "\(.mac_conflict) \(.address_status) \(.ipv4_address)"' "$WORK/slp.json")"
refused "settings after the SLP claim" "$CLI" set "$SLP_ONLY" "${SHORT[@]}" --name Claimed-D
peer_stop
expect_eq "nothing but discovery and checks reached the printers" "" "$(writes_since "$m")"

note "without a claimant the printer is written as ever"
"$CLI" set "$SLP_ONLY" "${SHORT[@]}" --name Written-D > "$WORK/out" 2> "$WORK/err"
status=$?
expect_eq "set exit status ($(tr '\n' ' ' < "$WORK/err"))" 0 "$status"
sim_dump_state
expect_eq "the name arrived" Written-D \
  "$(jq -r --arg m "$SLP_ONLY" '.printers[] | select(.mac==$m) | .name' "$QOLMAX_SIM_STATE")"

finish

#!/usr/bin/env bash
# Claims of a printer's MAC that only the whole sender address, every
# method's finds or the settings read itself can show:
# - a printer without an IPv4 address answers from 0.0.0.0 and a host claims
#   its MAC from its own address, after it and before it: listed as a
#   conflict naming the other sender, an address write and a password change
#   refused, and no request sent to the claiming host alone;
# - an SLP claim of a real printer's MAC from another address, for a printer
#   that speaks SLP itself and for one that does not;
# - a second answer to the port-33717 settings read: the write is refused and
#   the printer keeps its settings;
# and a search, which holds the communities, leaves no core dump.
# Runs inside scripts/lan --third-host; the third host plays the claimant.
set -u
. "$(dirname "$0")/lib/common.sh"
require_root
[[ -n ${QOLMAX_LAN_THIRD_NS:-} ]] || skip "needs scripts/lan --third-host"

CLI=$QOLMAX_STAGE_DIR/qolmax-cli
PEER=$QOLMAX_LAN_LIB/hostile_peer.py
CLAIMANT=198.18.0.3
WORK=$(mktemp -d)
trap 'lan_peers_stop; rm -rf "$WORK"' EXIT
SHORT=(--wake-wait 3 --reply-wait 1 --slp-wait 1 --passes 1)
UNADDRESSED=02:80:92:30:00:0A  # played by the peer: no printer of the fleet has it
echo 1234 > "$WORK/current"
echo 5678 > "$WORK/new"

peer_pid=""
peer_start() {  # CLASSES MAC
  rm -f "$WORK/ready"
  : > "$WORK/peer.log"
  ip netns exec "$QOLMAX_LAN_THIRD_NS" "$QOLMAX_PYTHON" "$PEER" --classes "$1" --mac "$2" \
    --raw-if "$QOLMAX_LAN_THIRD_IF" --reply-wait 1 --log "$WORK/peer.log" --ready "$WORK/ready" &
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
# What reached the claimant sent to its address alone (broadcasts and
# multicasts reach every host): a password read, a SET or a GET carrying a
# community would show here.
to_claimant() { jq -r --arg a "$CLAIMANT" 'select(.dst == $a) | "\(.kind) from \(.src)"' "$WORK/peer.log" | sort -u; }
# claim JSON MAC: "mac_conflict address_status heard_from claimed_also_by" of MAC.
claim() {
  jq -r --arg m "$2" '.devices[] | select(.mac_address == $m) |
    "\(.mac_conflict) \(.address_status) \(.heard_from) \(.claimed_also_by)"' "$1"
}
# refused WHAT COMMAND...: exit status 3, the refusal, and the other sender named.
refused() {
  local what=$1; shift
  "$@" > "$WORK/out" 2> "$WORK/err"
  local status=$?
  expect_eq "$what: exit status ($(tr '\n' ' ' < "$WORK/err"))" 3 "$status"
  expect_ok "$what: says it is not that printer" grep -q "not that printer" "$WORK/err"
}

# order (peer class), heard_from, claimed_also_by
while read -r order kept other; do
  note "a printer without an address, and a host claiming its MAC ($order)"
  peer_start "$order" "$UNADDRESSED"
  "$CLI" search "${SHORT[@]}" --json > "$WORK/search.json" 2> "$WORK/err"
  expect_eq "$order: search exit status" 0 $?
  expect_eq "$order: a conflict naming both senders" "1 1 $kept $other" "$(claim "$WORK/search.json" "$UNADDRESSED")"
  refused "$order: address write" "$CLI" set "$UNADDRESSED" "${SHORT[@]}" --ipv4-method fixed --address 198.18.30.77
  expect_ok "$order: the refusal names the other sender" grep -q "also claimed by $other" "$WORK/err"
  refused "$order: password change" "$CLI" passwd "$UNADDRESSED" "${SHORT[@]}" \
    --password-file "$WORK/current" --new-password-file "$WORK/new"
  peer_stop
  expect_eq "$order: nothing sent to the claimant alone" "" "$(to_claimant)"
done <<TABLE
unaddressed 0.0.0.0 $CLAIMANT
unaddressed-first $CLAIMANT 0.0.0.0
TABLE

# MAC, what the printer speaks
while read -r mac what; do
  note "an SLP claim of $mac ($what) from another address"
  peer_start impostor-slp "$mac"
  "$CLI" search "${SHORT[@]}" --json > "$WORK/slp.json" 2> "$WORK/err"
  expect_eq "$mac: search exit status" 0 $?
  read -r conflict status kept other <<< "$(claim "$WORK/slp.json" "$mac")"
  expect_eq "$mac: a conflict" "1 1" "$conflict $status"
  expect_eq "$mac: the claimant is named" "$CLAIMANT" "$(printf '%s\n%s\n' "$kept" "$other" | grep -x "$CLAIMANT")"
  refused "$mac: settings" "$CLI" set "$mac" "${SHORT[@]}" --name Claimed
  peer_stop
  expect_eq "$mac: nothing sent to the claimant alone" "" "$(to_claimant)"
done <<'TABLE'
02:80:92:30:00:01 SLP,port-33717-v1.1,SNMP
02:80:92:30:00:02 port-33717-v1.0,SNMP
TABLE

note "a search can leave no core dump from its start (it holds the communities)"
"$CLI" search "${SHORT[@]}" > /dev/null 2>&1 &
search_pid=$!
sleep 0.5
expect_eq "core size limit of a running search" "0 0" \
  "$(awk '/^Max core file size/ {print $5, $6}' "/proc/$search_pid/limits" 2>/dev/null)"
wait "$search_pid"

READ_CLAIMED=02:80:92:30:00:04
note "a second answer to the port-33717 settings read of $READ_CLAIMED"
peer_start readclaim "$READ_CLAIMED"
m=$(wc -l < "$QOLMAX_SIM_LOG")
refused "settings" "$CLI" set "$READ_CLAIMED" "${SHORT[@]}" --name Claimed-D
peer_stop
expect_ok "the read reached the claimant too" grep -q '"p33717-1"' "$WORK/peer.log"
expect_eq "no port-33717 write reached the printers" "" \
  "$(tail -n +"$((m + 1))" "$QOLMAX_SIM_LOG" | jq -r 'select(.proto == "p33717" and .hex[6:8] == "00") | .dst')"
sim_dump_state
expect_eq "the printer keeps its name" Good-D \
  "$(jq -r --arg m "$READ_CLAIMED" '.printers[] | select(.mac==$m) | .name' "$QOLMAX_SIM_STATE")"

finish

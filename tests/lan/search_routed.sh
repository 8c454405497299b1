#!/usr/bin/env bash
# qolmax-cli search --address against printers beyond a router (scripts/lan
# --routed-printers fleets/routed_fleet.json, the LAN's own fleet
# fleets/search_fleet.json): the broadcasts and multicasts never reach them,
# the identification sent to their addresses does, through the router and
# through the stateful firewall of a desktop, and what answers is merged with
# the LAN's finds by MAC, filtered by model and checked. Runs inside
# scripts/lan (client namespace); the firewall rules live in that namespace.
set -u
. "$(dirname "$0")/lib/common.sh"
require_root

CLI=$QOLMAX_STAGE_DIR/qolmax-cli
WORK=$(mktemp -d)
TABLE=routed_desktop_firewall
cleanup() {
  nft delete table inet "$TABLE" 2>/dev/null
  rm -rf "$WORK"
}
trap cleanup EXIT
SHORT=(--wake-wait 3 --reply-wait 1 --slp-wait 1)
LAN_PRINTERS=7  # search_fleet.json: what a search lists without addresses

[[ -n ${QOLMAX_LAN_CLIENT_NS:-} && $(ip netns identify $$) == "$QOLMAX_LAN_CLIENT_NS" ]] ||
  { echo "not inside the test LAN's client namespace" >&2; exit 1; }
[[ -n ${QOLMAX_ROUTED_SIM_LOG:-} ]] || { echo "run with scripts/lan --routed-printers" >&2; exit 1; }

search() {  # NAME ARGS...: the JSON on NAME.json, stderr on NAME.err, the status on NAME.rc
  local name=$1
  shift
  "$CLI" search "${SHORT[@]}" --json "$@" > "$WORK/$name.json" 2> "$WORK/$name.err"
  echo $? > "$WORK/$name.rc"
}
count() { jq '.devices | length' "$WORK/$1.json"; }
field() {  # SEARCH NAME KEY
  jq -r --arg n "$2" "[.devices[] | select(.machine_name == \$n) | .$3] | join(\",\")" "$WORK/$1.json"
}
routed_datagrams() { wc -l < "$QOLMAX_ROUTED_SIM_LOG" | tr -d ' '; }

note "broadcast only: the routed printers are neither reached nor listed"
before=$(routed_datagrams)
search plain
expect_eq "exit status" 0 "$(cat "$WORK/plain.rc")"
expect_eq "printers of the LAN" "$LAN_PRINTERS" "$(count plain)"
expect_eq "routed printer absent" "" "$(field plain Routed-All mac_address)"
sleep 1
expect_eq "nothing reached the routed printers" "$before" "$(routed_datagrams)"

# Small prefixes: every address without a host costs the router a neighbour
# entry while it resolves, and that table is shared by every test LAN running
# on the machine (see --static-neighbours in scripts/lan).
note "--address with a prefix: the routed printers join the LAN's"
search prefix --address 198.19.129.0/26
expect_eq "exit status" 0 "$(cat "$WORK/prefix.rc")"
expect_eq "printers" $((LAN_PRINTERS + 2)) "$(count prefix)"
# name found_by address_status ipv4
while read -r name found_by status ipv4; do
  expect_eq "$name found_by" "$found_by" "$(field prefix "$name" found_by)"
  expect_eq "$name address_status" "$status" "$(field prefix "$name" address_status)"
  expect_eq "$name ipv4_address" "$ipv4" "$(field prefix "$name" ipv4_address)"
done <<'TABLE'
Routed-All 3 2 198.19.129.1
Routed-Snmp-Only 4 2 198.19.129.2
All-Methods 1 2 198.18.20.1
TABLE
expect_eq "unsupported model filtered" "" "$(field prefix Routed-Unsupported mac_address)"
expect_eq "routed printer completed over SNMP" "255.255.240.0" "$(field prefix Routed-Snmp-Only subnet_mask)"

note "the table names the way a routed printer was found"
"$CLI" search "${SHORT[@]}" --passes 1 --address 198.19.129.2 > "$WORK/table" 2>&1
expect_eq "table exit status" 0 $?
expect_eq "table row" 1 "$(grep -c '^02:80:92:40:00:02 .*198.19.129.2 .*Routed-Snmp-Only .* address ' "$WORK/table")"

note "--address of a printer the broadcast hears too: listed once"
search both --address 198.18.20.1 --address 2001:db8:1:128::40:1
expect_eq "printers" $((LAN_PRINTERS + 1)) "$(count both)"
expect_eq "LAN printer once, as the broadcast found it" 1 "$(field both All-Methods found_by)"
expect_eq "routed printer by its IPv6 address" "02:80:92:40:00:01" "$(field both Routed-All mac_address)"

note "refused addresses send nothing"
before=$(routed_datagrams)
search refused --address 198.19.0.0/16
expect_eq "exit status" 2 "$(cat "$WORK/refused.rc")"
expect_ok "the message names the limit" grep -q "/20" "$WORK/refused.err"
sleep 1
expect_eq "nothing sent" "$before" "$(routed_datagrams)"

note "behind a stateful firewall the replies to unicast requests are let back"
add_desktop_firewall "$TABLE" || { echo "cannot add the firewall" >&2; exit 1; }
search walled --address 198.19.129.0/28
expect_eq "exit status" 0 "$(cat "$WORK/walled.rc")"
expect_eq "routed printers only (the broadcast replies are dropped)" 2 "$(count walled)"
expect_eq "routed printer checked" 2 "$(field walled Routed-Snmp-Only address_status)"
expect_eq "SLP-speaking routed printer" "198.19.129.1" "$(field walled Routed-All ipv4_address)"

note "set finds a routed printer through --search-address and writes it, behind the firewall"
"$CLI" set 02:80:92:40:00:01 "${SHORT[@]}" --search-address 198.19.129.1 --location "Renamed behind the router" \
  < /dev/null > "$WORK/set.out" 2>&1
rc=$?
expect_eq "set exit status" 0 "$rc"
((rc == 0)) || cat "$WORK/set.out" >&2
expect_fail "without it the printer is not found" "$CLI" set 02:80:92:40:00:01 "${SHORT[@]}" --passes 1 \
  --location "Not reached" < /dev/null
search after_set --address 198.19.129.1
expect_eq "location written" "Renamed behind the router" "$(field after_set Routed-All location)"

note "a routed printer without IPv6 is listed so, and a write leaves IPv6 alone"
expect_eq "no IPv6 settings" 3 "$(field walled Routed-Snmp-Only ipv6_enabled)"
expect_ok "set without IPv6" "$CLI" set 02:80:92:40:00:02 "${SHORT[@]}" --search-address 198.19.129.2 \
  --location "No IPv6 here" < /dev/null
search after_set2 --address 198.19.129.2
expect_eq "location written" "No IPv6 here" "$(field after_set2 Routed-Snmp-Only location)"

finish

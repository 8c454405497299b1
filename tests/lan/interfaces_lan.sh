#!/usr/bin/env bash
# A client with three interfaces, as a laptop with a wired port and Wi-Fi:
# printers on the first two links, the default routes on the third. The
# search finds every printer once and names the interface it was heard on;
# --interface limits it; a port-33717 write to a printer on the second link
# reaches it and leaves through that link only; a link-local address is used
# with the zone of the printer's link. Runs inside scripts/lan with
# --fleet fleets/interfaces_a.json --second-fleet fleets/interfaces_b.json.
set -u
. "$(dirname "$0")/lib/common.sh"
require_root

CLI=$QOLMAX_STAGE_DIR/qolmax-cli
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
SHORT=(--wake-wait 3 --reply-wait 1 --slp-wait 1)
FIRST=$QOLMAX_LAN_CLIENT_IF
SECOND=$QOLMAX_LAN_SECOND_IF
: "${SECOND:?run with scripts/lan --second-fleet}"

heard_on() {  # FILE MAC -> heard_on of that printer (one line per listing)
  jq -r --arg m "$2" '.devices[] | select(.mac_address==$m) | .heard_on' "$1"
}

note "the default routes leave by the uplink, not by a printers' link"
expect_eq "default route" "$QOLMAX_LAN_UPLINK_IF" "$(ip -4 route show default | awk '{for (i = 1; i < NF; i++) if ($i == "dev") print $(i + 1)}')"

note "search on every interface"
"$CLI" search "${SHORT[@]}" --json > "$WORK/all.json" 2> "$WORK/err"
expect_eq "exit status ($(cat "$WORK/err"))" 0 $?
expect_eq "six printers" 6 "$(jq '.devices | length' "$WORK/all.json")"
expect_eq "each once" 6 "$(jq -r '.devices[].mac_address' "$WORK/all.json" | sort -u | wc -l | tr -d ' ')"
while read -r mac link ipv4; do
  [[ $link == first ]] && want=$FIRST || want=$SECOND
  expect_eq "$mac heard on" "$want" "$(heard_on "$WORK/all.json" "$mac")"
  expect_eq "$mac address" "$ipv4" \
    "$(jq -r --arg m "$mac" '.devices[] | select(.mac_address==$m) | .ipv4_address' "$WORK/all.json")"
  expect_eq "$mac answers at its address" 2 \
    "$(jq -r --arg m "$mac" '.devices[] | select(.mac_address==$m) | .address_status' "$WORK/all.json")"
done <<'TABLE'
02:80:92:30:00:01 first 198.18.30.1
02:80:92:30:00:02 first 198.18.30.2
02:80:92:30:00:03 first 198.18.30.3
02:80:92:31:00:01 second 198.19.200.1
02:80:92:31:00:02 second 198.19.200.2
02:80:92:31:00:03 second 198.19.200.3
TABLE
# Its only IPv6 address is link-local: reached with the second link's zone.
expect_eq "link-local access with the zone of its link" "fe80::80:92ff:fe31:1%$SECOND" \
  "$(jq -r '.devices[] | select(.mac_address=="02:80:92:31:00:01") | .ipv6_access_address' "$WORK/all.json")"
expect_eq "link-local answers" 2 \
  "$(jq -r '.devices[] | select(.mac_address=="02:80:92:31:00:01") | .ipv6_reach' "$WORK/all.json")"

note "the table names the interface"
"$CLI" search "${SHORT[@]}" --passes 1 > "$WORK/table" 2>&1
expect_eq "table count line" "6 printers found" "$(tail -n 1 "$WORK/table")"
expect_eq "table row" 1 "$(grep -c "^02:80:92:31:00:03 .*198.19.200.3 .* $SECOND *\$" "$WORK/table")"

note "--interface limits the search"
"$CLI" search "${SHORT[@]}" --passes 1 --interface "$SECOND" --json > "$WORK/second.json" 2> "$WORK/err"
expect_eq "exit status ($(cat "$WORK/err"))" 0 $?
expect_eq "the second link's three" "02:80:92:31:00:01 02:80:92:31:00:02 02:80:92:31:00:03" \
  "$(jq -r '.devices[].mac_address' "$WORK/second.json" | sort | tr '\n' ' ' | sed 's/ $//')"
"$CLI" search "${SHORT[@]}" --passes 1 --interface "$SECOND" --interface "$FIRST" --json > "$WORK/both.json"
expect_eq "both named: all six" 6 "$(jq '.devices | length' "$WORK/both.json")"
"$CLI" search "${SHORT[@]}" --passes 1 --interface "$QOLMAX_LAN_UPLINK_IF" --json > "$WORK/uplink.json"
expect_eq "the uplink alone: none" 0 "$(jq '.devices | length' "$WORK/uplink.json")"
before=$(wc -l < "$QOLMAX_SIM_LOG")
"$CLI" search "${SHORT[@]}" --interface qznosuch0 > "$WORK/out" 2> "$WORK/err"
expect_eq "unknown interface refused" 2 $?
expect_eq "message names it" 1 "$(grep -c "qznosuch0" "$WORK/err")"
sleep 1
expect_eq "nothing sent by the refused search" "$before" "$(wc -l < "$QOLMAX_SIM_LOG")"

note "a port-33717 write to a printer on the second link"
jq '{devices: [.devices[] | select(.mac_address=="02:80:92:31:00:02")]}' "$WORK/all.json" > "$WORK/b2.json"
first_before=$(wc -l < "$QOLMAX_SIM_LOG")
second_before=$(wc -l < "$QOLMAX_SIM2_LOG")
"$CLI" set 02:80:92:31:00:02 --from "$WORK/b2.json" --location "Moved-B2" > "$WORK/out" 2> "$WORK/err"
expect_eq "set exit status ($(cat "$WORK/err"))" 0 $?
QOLMAX_SIM_PID=$QOLMAX_SIM2_PID QOLMAX_SIM_STATE=$QOLMAX_SIM2_STATE sim_dump_state
expect_eq "location written" "Moved-B2" \
  "$(jq -r '.printers[] | select(.mac=="02:80:92:31:00:02") | .location' "$QOLMAX_SIM2_STATE")"
expect_eq "port-33717 write on the second link" 1 \
  "$(tail -n +"$((second_before + 1))" "$QOLMAX_SIM2_LOG" | jq -r 'select(.proto=="p33717") | .hex[6:8]' | grep -c '^00$')"
sleep 1
expect_eq "nothing of it on the first link" 0 \
  "$(tail -n +"$((first_before + 1))" "$QOLMAX_SIM_LOG" | jq -r 'select(.proto=="p33717") | .hex' | wc -l | tr -d ' ')"

finish

#!/usr/bin/env bash
# Writes end to end: qolmax-cli set, reset and passwd against the simulated
# fleet, checked on the simulator's request log and state dump. Runs inside
# scripts/lan (client namespace).
set -u
. "$(dirname "$0")/lib/common.sh"
require_root

CLI=$QOLMAX_STAGE_DIR/qolmax-cli
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

# record MAC FOUND_BY ADDRESS_STATUS IPV4 IPV6_REACH IPV6 [JQ-EDIT]: a listed
# record as an earlier search would have written it, with the printer's
# current settings as the simulator holds them.
record() {
  sim_dump_state
  jq --arg mac "$1" --argjson found_by "$2" --argjson status "$3" --arg v4 "$4" --argjson reach "$5" \
    --arg v6 "$6" '[.printers[] | select(.mac == $mac) | {mac_address: $mac, product_name: .model,
      found_by: $found_by, address_status: $status, ipv4_address: $v4,
      subnet_mask: .ipv4.mask, default_gateway: .ipv4.gateway, machine_name: .name, location: .location,
      ipv4_bootp: (if .ipv4.bootp then 1 else 2 end), ipv4_rarp: (if .ipv4.rarp then 1 else 2 end),
      ipv4_dhcp: (if .ipv4.dhcp then 1 else 2 end),
      ipv4_method_flags: ((if .ipv4.bootp then 1 else 0 end) + (if .ipv4.rarp then 2 else 0 end) + (if .ipv4.dhcp then 4 else 0 end)),
      netware_frame_type: .netware_frame_type, appletalk_state: (if .appletalk then 2 else 0 end),
      ipv6_enabled: (if .ipv6 == null then 3 elif .ipv6.enabled then 1 else 2 end),
      ipv6_reach: $reach, ipv6_access_address: $v6,
      ipv6_manual_enabled: (if .ipv6.manual_enabled then 1 else 2 end),
      ipv6_manual_address: (.ipv6.manual_address // ""), ipv6_manual_prefix_length: (.ipv6.manual_prefix // 0),
      ipv6_stateless_enabled: (if .ipv6.stateless_enabled then 1 else 2 end),
      dhcpv6_enabled: (if .ipv6.dhcpv6_enabled then 1 else 2 end),
      ipv6_gateway: (.ipv6.gateway // ""), ipv6_gateway_prefix_length: (.ipv6.gateway_prefix // 0)}]' "$QOLMAX_SIM_STATE" > "$WORK/$1.json"
  if [[ -n ${7:-} ]]; then jq "$7" "$WORK/$1.json" > "$WORK/$1.tmp" && mv "$WORK/$1.tmp" "$WORK/$1.json"; fi
  echo "$WORK/$1.json"
}

# Log lines after a mark: the SETs (write community) sent to one address.
mark() { wc -l < "$QOLMAX_SIM_LOG"; }
sets_since() {  # MARK DST -> one line per SET: its OIDs joined by spaces
  tail -n +"$(($1 + 1))" "$QOLMAX_SIM_LOG" |
    jq -r --arg dst "$2" 'select(.proto=="snmp" and .dst==$dst and .decoded.community=="write") | .decoded.oids | join(" ")'
}
p33717_since() {  # MARK -> the command byte of every port-33717 request
  tail -n +"$(($1 + 1))" "$QOLMAX_SIM_LOG" | jq -r 'select(.proto=="p33717") | .hex[6:8]'
}
state() {  # MAC JQ-FILTER
  sim_dump_state
  jq -r --arg mac "$1" ".printers[] | select(.mac==\$mac) | $2" "$QOLMAX_SIM_STATE"
}

E=1.3.6.1.4.1.1602.1
RESTART=$E.3.1.1.1.6.1

note "port-33717 path: the printer answers only after the wake-up"
m=$(mark)
# Reached at its IPv4 address: woken by identification requests to it alone.
f2=$(record 02:80:92:10:00:02 1 2 198.18.2.2 0 "")
out=$("$CLI" set 02:80:92:10:00:02 --from "$f2" --location "Moved" --progress)
expect_eq "progress" "progress 60 progress 70 progress 80 progress 90 progress 95 progress 50" \
  "$(grep progress <<< "$out" | tr '\n' ' ' | sed 's/ $//')"
expect_eq "location written" "Moved" "$(state 02:80:92:10:00:02 .location)"
expect_eq "read, read, write, close" "01 01 00 02" "$(p33717_since "$m" | tr '\n' ' ' | sed 's/ $//')"

# First, while nothing has sent an SLP wake-up to every printer yet.
note "reset over IPv6 of a sleeping printer: wake-up and the one retry"
m=$(mark)
f7=$(record 02:80:92:10:00:07 1 0 198.18.2.7 2 2001:db8::207)
expect_ok "reset v6" "$CLI" reset 02:80:92:10:00:07 --from "$f7" --yes
# The identity check before the reset meets the sleeping printer and gets
# the retry; the reset itself goes once, to the confirmed printer.
expect_eq "one SET to the IPv6 address" "1" "$(sets_since "$m" 2001:db8::207 | wc -l)"
expect_eq "reset counted" "1" "$(state 02:80:92:10:00:07 .counters.factory_resets)"

note "SNMP path, only AppleTalk: one SET of the AppleTalk switch, then the restart"
m=$(mark)
f=$(record 02:80:92:10:00:01 3 2 198.18.2.1 2 2001:db8::201)
expect_ok "set appletalk" "$CLI" set 02:80:92:10:00:01 --from "$f" --appletalk on --progress
expect_eq "appletalk SETs" "$E.3.3.3.1.1.1.1.1
$RESTART" "$(sets_since "$m" 198.18.2.1)"
expect_eq "appletalk state" "true" "$(state 02:80:92:10:00:01 .appletalk)"

note "SNMP path, a stale list: the printer already holds it, nothing is sent"
m=$(mark)
f=$(record 02:80:92:10:00:01 3 2 198.18.2.1 2 2001:db8::201 '.[0].appletalk_state = 0')
expect_ok "set appletalk again" "$CLI" set 02:80:92:10:00:01 --from "$f" --appletalk on
expect_eq "no SET" "" "$(sets_since "$m" 198.18.2.1)"

note "SNMP path, NetWare off"
m=$(mark)
f=$(record 02:80:92:10:00:01 3 2 198.18.2.1 2 2001:db8::201)
expect_ok "set netware off" "$CLI" set 02:80:92:10:00:01 --from "$f" --netware off
expect_eq "netware SETs" "$E.3.3.2.1.1.1.1.1
$RESTART" "$(sets_since "$m" 198.18.2.1)"
expect_eq "netware state" "0" "$(state 02:80:92:10:00:01 .netware_frame_type)"

note "SNMP path, every IPv6 variable in one request"
m=$(mark)
f=$(record 02:80:92:10:00:01 3 2 198.18.2.1 2 2001:db8::201)
expect_ok "set ipv6" "$CLI" set 02:80:92:10:00:01 --from "$f" --ipv6 off --ipv6-stateless off --ipv6-manual off \
  --ipv6-address 2001:db8::2a1 --ipv6-prefix 48 --ipv6-gateway 2001:db8::fe --ipv6-gateway-prefix 56 --dhcpv6 on
sets=$(sets_since "$m" 198.18.2.1)
expect_eq "ipv6 SETs: the eight variables, then the restart" "$E.3.3.1.1.4.1.1.1 $E.3.3.1.2.3.1.4.1 $E.3.3.1.2.3.1.3.1 $E.3.3.1.2.5.1.3.1.1 $E.3.3.1.2.5.1.4.1.1 $E.3.3.1.2.3.1.5.1 $E.3.3.1.2.3.1.6.1 $E.3.3.1.10.2.1.1.1
$RESTART" "$sets"
expect_eq "ipv6 manual address" "2001:db8::2a1" "$(state 02:80:92:10:00:01 .ipv6.manual_address)"
expect_eq "ipv6 gateway prefix" "56" "$(state 02:80:92:10:00:01 .ipv6.gateway_prefix)"

note "SNMP path, the IPv4 variables in one request, in their order"
m=$(mark)
f=$(record 02:80:92:10:00:01 3 2 198.18.2.1 2 2001:db8::201)
expect_ok "set ipv4" "$CLI" set 02:80:92:10:00:01 --from "$f" --ipv4-method auto --rarp on --bootp on --dhcp on \
  --mask 255.255.0.0 --gateway 198.18.0.9
# Automatic addressing keeps the address: five of the six change.
sets=$(sets_since "$m" 198.18.2.1)
expect_eq "ipv4 SETs: in order, then the restart" "$E.3.3.1.10.1.1.1.1 $E.3.3.1.6.1.1.1.1 $E.3.3.1.5.1.1.1.1 1.3.6.1.2.1.4.21.1.7.0.0.0.0 $E.3.3.1.2.1.1.3.1
$RESTART" "$sets"

note "address in use: a fixed address that answers an echo is refused, nothing written"
m=$(mark)
f6=$(record 02:80:92:10:00:06 3 2 198.18.2.6 0 "")
expect_fail "address in use" "$CLI" set 02:80:92:10:00:06 --from "$f6" --address 198.18.0.2
expect_eq "nothing sent" "" "$(sets_since "$m" 198.18.2.6)"

note "port-33717 v1.1 write refused with 4098: no closing request"
m=$(mark)
f3=$(record 02:80:92:10:00:03 1 2 198.18.2.3 0 "")
expect_fail "refused write" "$CLI" set 02:80:92:10:00:03 --from "$f3" --location "Nowhere"
expect_eq "read, write" "01 00" "$(p33717_since "$m" | tr '\n' ' ' | sed 's/ $//')"
expect_eq "location kept" "Lab 3" "$(state 02:80:92:10:00:03 .location)"

note "name SET left silent, confirmed by reading the identity back"
f4=$(record 02:80:92:10:00:04 3 2 198.18.2.4 0 "")
expect_ok "silent name" "$CLI" set 02:80:92:10:00:04 --from "$f4" --name "Renamed-4"
expect_eq "name written" "Renamed-4" "$(state 02:80:92:10:00:04 .name)"

note "password: another printer's MAC at the address is refused"
jq '.[0].mac_address = "02:80:92:10:00:99"' "$(record 02:80:92:10:00:05 3 2 198.18.2.5 0 "")" > "$WORK/foreign.json"
printf '1234567\n7654321\n' > "$WORK/pw"
expect_fail "foreign mac" "$CLI" passwd 02:80:92:10:00:99 --from "$WORK/foreign.json" < "$WORK/pw"
expect_eq "password kept" "1234567" "$(state 02:80:92:10:00:05 .password)"

note "password: 7 digits round trip, the change over IPv6"
f5=$(record 02:80:92:10:00:05 3 0 198.18.2.5 2 2001:db8::205)
expect_ok "passwd over ipv6" "$CLI" passwd 02:80:92:10:00:05 --from "$f5" < "$WORK/pw"
f5=$(record 02:80:92:10:00:05 3 2 198.18.2.5 2 2001:db8::205)
expect_eq "password changed" "7654321" "$(state 02:80:92:10:00:05 .password)"
printf '7654321\n' > "$WORK/current"
expect_ok "set with the password" "$CLI" set 02:80:92:10:00:05 --from "$f5" --password-file "$WORK/current" \
  --location "Guarded-2"
printf '1111111\n' > "$WORK/wrong"
expect_fail "set with a wrong password" "$CLI" set 02:80:92:10:00:05 --from "$f5" --password-file "$WORK/wrong" \
  --location "Guarded-3"
expect_eq "only the right password wrote" "Guarded-2" "$(state 02:80:92:10:00:05 .location)"

note "reset over IPv4"
expect_ok "reset v4" "$CLI" reset 02:80:92:10:00:06 --from "$f6" --yes
expect_eq "reset counted" "1" "$(state 02:80:92:10:00:06 .counters.factory_resets)"

finish

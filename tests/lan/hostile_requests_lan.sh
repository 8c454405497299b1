#!/usr/bin/env bash
# Requests only where printers can be, and only a printer's own replies.
#
# Off-link printers: the hostile peer makes up printers that name loopback,
# 0.0.0.0/8, the limited and the subnet broadcast, the subnet's own address,
# multicast, this computer's own addresses and many IPv6 candidates outside
# the link's prefix. Those prefixes are routed onto the link here, so that a
# request for them would go out; a capture in the printers' namespace and a
# listener on this computer's own addresses show that nothing is sent to any
# of them, not even address resolution, while the good candidates are asked.
#
# Sprayer: the peer answers the address check of its own printer first with
# forged replies carrying every request-id it can guess, from its own address
# and port, and only then with the real reply: the search keeps the real one.
# Runs inside scripts/lan --third-host.
set -u
. "$(dirname "$0")/lib/common.sh"
require_root
[[ -n ${QOLMAX_LAN_THIRD_NS:-} ]] || skip "needs scripts/lan --third-host"
command -v tshark >/dev/null 2>&1 || skip "tshark not installed"

CLI=$QOLMAX_STAGE_DIR/qolmax-cli
PEER=$QOLMAX_LAN_LIB/hostile_peer.py
WORK=$(mktemp -d)
capture_pid=""
listener_pid=""
cleanup() {
  [[ -z $capture_pid ]] || kill -INT "$capture_pid" 2>/dev/null
  [[ -z $listener_pid ]] || kill -TERM "$listener_pid" 2>/dev/null
  lan_peers_stop
  rm -rf "$WORK"
}
trap cleanup EXIT
SHORT=(--wake-wait 3 --reply-wait 1 --slp-wait 1 --passes 1)
PEER_MAC=02:80:92:00:00:FF
GOOD='["02:80:92:30:00:01","02:80:92:30:00:02","02:80:92:30:00:03","02:80:92:30:00:04"]'

peer_start() {  # CLASSES
  rm -f "$WORK/ready" "$WORK/peer.log"
  ip netns exec "$QOLMAX_LAN_THIRD_NS" "$QOLMAX_PYTHON" "$PEER" --classes "$1" --reply-wait 1 \
    --log "$WORK/peer.log" --ready "$WORK/ready" &
  _peer_pids+=($!)
  wait_for 10 test -e "$WORK/ready" || fail "peer with $1 not ready"
}
device() {  # JSON MAC FIELD
  jq -r --arg m "$2" ".devices[] | select(.mac_address==\$m) | .$3" "$1"
}

note "off-link printers"
# Prefixes outside this computer's link, put on the link: without the check
# a request for them would leave (after neighbour solicitation).
for prefix in 2001:db8:1::/48 2001:db8:2::/48 2001:db8:3::/48; do
  ip -6 route add "$prefix" dev "$QOLMAX_LAN_CLIENT_IF" || fail "route $prefix"
done
# Anything sent to this computer's own addresses (loopback included) ends
# here; bound to each address, so the broadcasts this computer sends (and
# hears itself) do not.
"$QOLMAX_PYTHON" - "$WORK/own.log" <<'PY' &
import select, socket, sys
log = open(sys.argv[1], "a", buffering=1)
socks = []
for family, address in ((socket.AF_INET, "127.0.0.1"), (socket.AF_INET, "198.18.0.1"),
                        (socket.AF_INET6, "::1"), (socket.AF_INET6, "2001:db8::1")):
    s = socket.socket(family, socket.SOCK_DGRAM)
    s.bind((address, 161))
    socks.append(s)
open(sys.argv[1] + ".ready", "w").close()
while True:
    for s in select.select(socks, [], [])[0]:
        data, src = s.recvfrom(65535)
        log.write("%s -> %s %d\n" % (src[0], s.getsockname()[0], len(data)))
PY
listener_pid=$!
wait_for 10 test -e "$WORK/own.log.ready" || fail "listener on this computer's addresses not ready"
ip netns exec "$QOLMAX_LAN_PRINTERS_NS" tshark -n -q -i "$QOLMAX_LAN_PRINTERS_IF" -w "$WORK/cap.pcap" \
  2> "$WORK/tshark.err" &
capture_pid=$!
wait_for 15 grep -q "Capturing on" "$WORK/tshark.err" || fail "capture did not start: $(cat "$WORK/tshark.err")"
peer_start offlink
"$CLI" search "${SHORT[@]}" --json > "$WORK/offlink.json" 2> "$WORK/search.err"
expect_eq "search exit status ($(tr '\n' ' ' < "$WORK/search.err"))" 0 $?
sleep 1
kill -INT "$capture_pid"
wait "$capture_pid" 2>/dev/null
capture_pid=""
lan_peers_stop
kill -TERM "$listener_pid" 2>/dev/null
wait "$listener_pid" 2>/dev/null
listener_pid=""

# One line per packet: every destination and resolution target it names,
# then its SNMP request-id.
tshark -n -r "$WORK/cap.pcap" -T fields -E separator=' ' -E occurrence=a \
  -e ip.dst -e ipv6.dst -e arp.dst.proto_ipv4 -e icmpv6.nd.ns.target_address -e udp.dstport -e snmp.request_id \
  > "$WORK/cap.txt" 2> "$WORK/tshark-read.err"
expect_eq "capture readable" 0 $?
names() {  # ADDRESS: packets that name it
  awk -v a="$1" '{ for (i = 1; i <= 4 && i <= NF; i++) if ($i == a) { print; next } }' "$WORK/cap.txt"
}
for addr in 0.1.2.3 198.19.255.255 198.18.0.0 224.0.0.1 \
            2001:db8:1::1 2001:db8:1::7 2001:db8:2::1 2001:db8:2::7 2001:db8:3::1 2001:db8:3::7 \
            ff02::1 ::ffff:198.18.30.1; do
  expect_eq "nothing sent to $addr" 0 "$(names "$addr" | grep -c .)"
done
# The limited broadcast carries the discovery and wake-up requests (id 1)
# and nothing else.
expect_eq "only discovery to the broadcast address" 0 \
  "$(names 255.255.255.255 | awk '$NF != 1 && $(NF-1) == 161' | grep -c .)"
expect_eq "nothing sent to this computer's own addresses" "" "$(cat "$WORK/own.log" 2>/dev/null)"
# The capture does see the requests that are sent: the good printers'
# own IPv6 addresses are asked on the link.
((  $(names 2001:db8::30:1 | grep -c ' 161 ') >= 1 )) || fail "the capture saw no check of 2001:db8::30:1"
_checks=$((_checks + 1))
expect_eq "good printers found" 4 \
  "$(jq --argjson good "$GOOD" '[.devices[] | select(.mac_address as $m | $good | index($m))] | length' "$WORK/offlink.json")"
for n in 0 1 2 3 4 5 6; do
  mac=02:80:92:00:DD:0$n
  expect_eq "off-link printer $mac listed" 1 "$(device "$WORK/offlink.json" "$mac" mac_address | grep -c .)"
  expect_eq "off-link printer $mac not asked over IPv4" 0 "$(device "$WORK/offlink.json" "$mac" address_status)"
  expect_eq "off-link printer $mac has no IPv6 answer" 0 "$(device "$WORK/offlink.json" "$mac" ipv6_reach)"
done
# The peer's own printer names the peer's own IPv6 address: that one is asked.
expect_eq "the peer's IPv6 address answered" 2 "$(device "$WORK/offlink.json" "$PEER_MAC" ipv6_reach)"
expect_eq "the peer's IPv6 address chosen" 2001:db8::3 "$(device "$WORK/offlink.json" "$PEER_MAC" ipv6_access_address)"

note "request-id sprayer"
peer_start spray
"$CLI" search "${SHORT[@]}" --json > "$WORK/spray.json" 2> "$WORK/search.err"
expect_eq "search exit status ($(tr '\n' ' ' < "$WORK/search.err"))" 0 $?
lan_peers_stop
expect_eq "the check was sprayed" 1 "$(grep -c '"snmp-getnext"' "$WORK/peer.log" | sed 's/^[1-9][0-9]*$/1/')"
expect_eq "the real gateway kept" 198.18.0.1 "$(device "$WORK/spray.json" "$PEER_MAC" default_gateway)"
expect_eq "the real mask kept" 255.254.0.0 "$(device "$WORK/spray.json" "$PEER_MAC" subnet_mask)"
expect_eq "the check answered" 2 "$(device "$WORK/spray.json" "$PEER_MAC" address_status)"

finish

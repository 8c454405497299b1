#!/usr/bin/env bash
# net-snmp's command-line tools (snmpget, snmpgetnext, snmpwalk, snmpset,
# SNMPv1) against the simulator's SNMP agent: every variable of the family's
# catalogue reads back, a walk of the enterprise arc ends cleanly, SETs take
# effect (checked with a following GET and with the simulator's state dump),
# and the discovery and wake-up broadcasts are answered as the printers do.
# Runs inside the LAN:
#   scripts/lan --fleet fleets/snmp_interop_fleet.json -- snmp_interop.sh
#   scripts/lan --fleet fleets/snmp_interop_custom_fleet.json -- snmp_interop.sh custom
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/lib/common.sh"

mode=${1:-default}
[[ -n ${QOLMAX_SIM_PID:-} ]] || { echo "needs a simulator (scripts/lan without --no-sim)" >&2; exit 1; }
command -v snmpget >/dev/null || skip "net-snmp tools (package snmp) not installed"

# Keep net-snmp away from the machine's own configuration and state.
export SNMPCONFPATH=$QOLMAX_LAN_DIR/snmp-conf SNMP_PERSISTENT_DIR=$QOLMAX_LAN_DIR/snmp-state MIBS=""
mkdir -p "$SNMPCONFPATH" "$SNMP_PERSISTENT_DIR/cert_indexes"

E=1.3.6.1.4.1.1602
P1=198.18.1.1 P2=198.18.1.2 P3=198.18.1.3 P4=198.18.1.4
READ=opnrdz WRITE=mqzt_keeper SCRAMBLE=0x5A
if [[ $mode == custom ]]; then READ=r3ad-only WRITE=wr1te-only SCRAMBLE=0x11; fi

# Values as net-snmp prints them with -Onqv, octet strings in hex (-Ox),
# folded onto one line without quotes.
get() { snmpget -v1 -c "$READ" -t 2 -r 0 -Onqvx "$@" 2>&1 | tr -d '"' | tr '\n' ' ' | tr -s ' ' | sed 's/ $//'; }
getnext_oid() { snmpgetnext -v1 -c "$READ" -t 2 -r 0 -Onq "$@" 2>&1 | sed -n 1p | cut -d' ' -f1; }
set_() { snmpset -v1 -c "$WRITE" -t 2 -r 0 -On "$@" >/dev/null 2>&1; }
hex() { printf %s "$1" | od -An -tx1 -v | tr 'a-f' 'A-F' | tr '\n' ' ' | tr -s ' ' | sed 's/^ //; s/ $//'; }
scrambled_hex() {
  local out="" i c
  for ((i = 0; i < ${#1}; i++)); do
    printf -v c '%d' "'${1:i:1}"
    printf -v c '%02X' $((c ^ SCRAMBLE))
    out+="$c "
  done
  printf %s "${out% }"
}
state() { jq -r "$1" "$QOLMAX_SIM_STATE"; }

if [[ $mode == custom ]]; then
  note "communities and scramble constant from the fleet's snmp settings"
  expect_eq "default read community is refused" "Timeout: No Response from $P1." \
    "$(snmpget -v1 -c opnrdz -t 1 -r 0 -On $P1 1.3.6.1.2.1.1.6.0 2>&1 | sed -n 1p)"
  expect_eq "configured read community" "$(hex 'Lab 1')" "$(get $P1 1.3.6.1.2.1.1.6.0)"
  expect_eq "password scrambled with the configured constant" "$(scrambled_hex 1234)" "$(get $P1 $E.1.2.2.4.0)"
  quiet_set() { snmpset "$@" >/dev/null 2>&1; }
  expect_fail "default write community is refused" \
    quiet_set -v1 -c mqzt_keeper -t 1 -r 0 $P1 1.3.6.1.2.1.1.6.0 s Elsewhere
  expect_ok "configured write community" set_ $P1 1.3.6.1.2.1.1.6.0 s Elsewhere
  expect_eq "location after SET" "$(hex Elsewhere)" "$(get $P1 1.3.6.1.2.1.1.6.0)"
  expect_ok "password SET" set_ $P1 $E.1.2.2.4.0 x "$(scrambled_hex 98765 | tr -d ' ')"
  expect_ok "state dump" sim_dump_state
  expect_eq "password in the state" 98765 "$(state '.printers[0].password')"
  expect_eq "no community in the log" 0 \
    "$(grep -ci -e "$(hex r3ad-only | tr -d ' ')" -e "$(hex wr1te-only | tr -d ' ')" "$QOLMAX_SIM_LOG")"
  finish
fi

note "snmpget of every catalogue variable"
# OID, expected value (printer 1 of fleets/snmp_interop_fleet.json)
catalogue=(
  "1.3.6.1.2.1.1.2.0|.1.3.6.1.4.1.1602.4.3"
  "1.3.6.1.2.1.1.6.0|$(hex 'Lab 1')"
  "1.3.6.1.2.1.2.2.1.6.1|02 80 92 00 10 01"
  "1.3.6.1.2.1.4.21.1.7.0.0.0.0|198.18.0.1"
  "$E.1.1.1.1.0|$(hex 'Varda LP-3200')"
  "$E.1.1.1.2.0|$(hex Interop-01)"
  "$E.1.2.2.4.0|$(scrambled_hex 1234)"
  "$E.1.3.1.1.1.5.1|01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 14 15 16 17 18 19 1A 1B 1C 1D 1E 1F 20"
  "$E.1.3.3.1.1.4.1.1.1|1"
  "$E.1.3.3.1.2.1.1.2.1|198.18.1.1"
  "$E.1.3.3.1.2.1.1.3.1|255.254.0.0"
  "$E.1.3.3.1.2.3.1.3.1|1"
  "$E.1.3.3.1.2.3.1.4.1|1"
  "$E.1.3.3.1.2.3.1.5.1|20 01 0D B8 00 00 00 00 00 00 00 00 00 00 00 01"
  "$E.1.3.3.1.2.3.1.6.1|48"
  "$E.1.3.3.1.2.4.1.3.1.1|FE 80 00 00 00 00 00 00 00 80 92 FF FE 00 10 01"
  "$E.1.3.3.1.2.5.1.3.1.1|20 01 0D B8 00 00 00 00 00 00 00 00 00 00 01 01"
  "$E.1.3.3.1.2.5.1.4.1.1|64"
  "$E.1.3.3.1.2.6.1.3.1.1|20 01 0D B8 00 00 00 00 00 80 92 FF FE 00 10 01"
  "$E.1.3.3.1.2.7.1.3.1.1|20 01 0D B8 00 00 00 00 00 00 00 00 00 0D 00 01"
  "$E.1.3.3.1.5.1.1.1.1|2"
  "$E.1.3.3.1.6.1.1.1.1|2"
  "$E.1.3.3.1.10.1.1.1.1|1"
  "$E.1.3.3.1.10.2.1.1.1|2"
  "$E.1.3.3.2.1.1.1.1.1|1"
  "$E.1.3.3.2.1.1.1.2.1|4"
  "$E.1.3.3.3.1.1.1.1.1|1"
  "$E.1.3.3.3.1.1.1.2.1|1"
  "$E.1.5.1.5.2.2.1.2.1|42"
)
for row in "${catalogue[@]}"; do
  expect_eq "GET ${row%%|*}" "${row#*|}" "$(get $P1 "${row%%|*}")"
done
expect_eq "GET of six variables in one request, in request order" \
  "02 80 92 00 10 01 .1.3.6.1.4.1.1602.4.3 $(hex 'Varda LP-3200') 198.18.1.1 $(hex Interop-01) $(hex 'Lab 1')" \
  "$(get $P1 1.3.6.1.2.1.2.2.1.6.1 1.3.6.1.2.1.1.2.0 $E.1.1.1.1.0 $E.1.3.3.1.2.1.1.2.1 $E.1.1.1.2.0 1.3.6.1.2.1.1.6.0)"

note "snmpgetnext of the library's GetNext request OIDs"
# request OID (no instance) -> the variable with its instance
for arc in 1.3.3.1.2.6.1.3:1.1 1.3.3.1.2.7.1.3:1.1 1.1.1.1:0 1.3.3.1.2.3.1.4:1 1.3.3.1.10.2.1.1:1 \
  1.3.3.1.2.3.1.3:1 1.3.3.1.2.5.1.3:1.1 1.3.3.1.2.5.1.4:1.1 1.3.3.1.1.4.1.1:1 1.3.3.1.2.1.1.3:1 \
  1.3.3.3.1.1.1.2:1 1.3.3.2.1.1.1.2:1 1.3.1.1.1.5:1 1.5.1.5.2.2.1.2:1 1.3.3.1.2.4.1.3:1.1 1.3.3.1.2.3.1.5:1 \
  1.3.3.1.2.3.1.6:1 1.3.3.1.10.1.1.1:1 1.3.3.1.6.1.1.1:1 1.3.3.1.5.1.1.1:1 1.3.3.1.2.1.1.2:1 1.2.2.4:0 \
  1.3.3.3.1.1.1.1:1 1.3.3.2.1.1.1.1:1; do
  expect_eq "GETNEXT $E.${arc%%:*}" ".$E.${arc%%:*}.${arc#*:}" "$(getnext_oid $P1 "$E.${arc%%:*}")"
done
expect_eq "GETNEXT ipRouteNextHop" ".1.3.6.1.2.1.4.21.1.7.0.0.0.0" "$(getnext_oid $P1 1.3.6.1.2.1.4.21.1.7)"

note "snmpwalk of the enterprise arc"
walk_out=$QOLMAX_LAN_DIR/walk1.txt
timeout 30 snmpwalk -v1 -c "$READ" -t 2 -r 0 -On $P1 $E >"$walk_out" 2>&1
expect_eq "walk exit status" 0 $?
expect_eq "walk ends with noSuchName (End of MIB)" "End of MIB" "$(tail -n1 "$walk_out")"
expect_eq "walk reports no error" 0 "$(grep -c -i -e 'error' -e 'not increasing' -e 'timeout' "$walk_out")"
for row in "${catalogue[@]}"; do
  oid=${row%%|*}
  [[ $oid == $E.* ]] || continue
  expect_eq "walk shows $oid" 1 "$(grep -c "^\.$oid = " "$walk_out")"
done
walk2=$QOLMAX_LAN_DIR/walk2.txt
timeout 30 snmpwalk -v1 -c "$READ" -t 2 -r 0 -On $P2 $E >"$walk2" 2>&1
expect_eq "walk of printer without IPv6 exit status" 0 $?
expect_eq "walk of printer without IPv6 ends" "End of MIB" "$(tail -n1 "$walk2")"
expect_eq "no IPv6 variables without IPv6 settings" 0 \
  "$(grep -c -e "^\.$E\.1\.3\.3\.1\.1\.4\." -e "^\.$E\.1\.3\.3\.1\.2\.[3-7]\." -e "^\.$E\.1\.3\.3\.1\.10\.2\." "$walk2")"
expect_eq "walk of MIB-2 reaches the four MIB-2 variables first" \
  ".1.3.6.1.2.1.1.2.0 .1.3.6.1.2.1.1.6.0 .1.3.6.1.2.1.2.2.1.6.1 .1.3.6.1.2.1.4.21.1.7.0.0.0.0" \
  "$(timeout 30 snmpwalk -v1 -c "$READ" -t 2 -r 0 -Onq $P1 1.3.6.1.2.1 2>&1 | cut -d' ' -f1 | tr '\n' ' ' | sed 's/ $//')"

note "errors as an SNMPv1 agent reports them"
expect_eq "unknown variable" "(noSuchName)" \
  "$(snmpget -v1 -c "$READ" -t 2 -r 0 -On $P1 $E.1.9.0 2>&1 | grep -o '(noSuchName)')"
expect_eq "wrong community gets no answer" "Timeout: No Response from $P1." \
  "$(snmpget -v1 -c public -t 1 -r 0 -On $P1 1.3.6.1.2.1.1.6.0 2>&1 | sed -n 1p)"
expect_eq "SNMPv2c gets no answer" "Timeout: No Response from $P1." \
  "$(snmpget -v2c -c "$READ" -t 1 -r 0 -On $P1 1.3.6.1.2.1.1.6.0 2>&1 | sed -n 1p)"
expect_eq "printer without SNMP is silent" "Timeout: No Response from $P4." \
  "$(snmpget -v1 -c "$READ" -t 1 -r 0 -On $P4 1.3.6.1.2.1.1.6.0 2>&1 | sed -n 1p)"

note "snmpset of name and location"
expect_ok "SET name and location" set_ $P1 $E.1.1.1.2.0 s "Renamed" 1.3.6.1.2.1.1.6.0 s "Room 42"
expect_eq "name after SET" "$(hex Renamed)" "$(get $P1 $E.1.1.1.2.0)"
expect_eq "location after SET" "$(hex 'Room 42')" "$(get $P1 1.3.6.1.2.1.1.6.0)"
expect_ok "state dump" sim_dump_state
expect_eq "name in the state" Renamed "$(state '.printers[0].name')"
expect_eq "location in the state" "Room 42" "$(state '.printers[0].location')"
expect_eq "33-character name refused" "(badValue)" \
  "$(snmpset -v1 -c "$WRITE" -t 2 -r 0 -On $P1 $E.1.1.1.2.0 s 012345678901234567890123456789012 2>&1 | grep -o '(badValue)')"
expect_eq "SET with the read community gets no answer" "Timeout: No Response from $P1." \
  "$(snmpset -v1 -c "$READ" -t 1 -r 0 -On $P1 1.3.6.1.2.1.1.6.0 s Nowhere 2>&1 | sed -n 1p | sed 's/[.]*$/./')"
expect_eq "all or nothing: a bad second binding leaves the first unapplied" "(badValue)" \
  "$(snmpset -v1 -c "$WRITE" -t 2 -r 0 -On $P1 1.3.6.1.2.1.1.6.0 s Half $E.1.3.3.1.10.1.1.1.1 i 7 2>&1 | grep -o '(badValue)')"
expect_eq "location unchanged" "$(hex 'Room 42')" "$(get $P1 1.3.6.1.2.1.1.6.0)"
expect_eq "IPv6 SET on a printer without IPv6" "(noSuchName)" \
  "$(snmpset -v1 -c "$WRITE" -t 2 -r 0 -On $P2 $E.1.3.3.1.1.4.1.1.1 i 1 2>&1 | grep -o '(noSuchName)')"

note "snmpset of network settings, password and restart"
expect_ok "SET gateway, mask, switches, prefix" set_ $P1 1.3.6.1.2.1.4.21.1.7.0.0.0.0 a 198.18.0.254 \
  $E.1.3.3.1.2.1.1.3.1 a 255.255.0.0 $E.1.3.3.1.10.1.1.1.1 i 2 $E.1.3.3.1.2.5.1.4.1.1 i 128 \
  $E.1.3.3.2.1.1.1.1.1 i 1 $E.1.3.3.2.1.1.1.2.1 i 5 $E.1.3.3.3.1.1.1.1.1 i 2
# A prefix of 128 goes out as the one-byte INTEGER 80 the printers send,
# which a standard decoder shows as -128; the state holds 128.
expect_eq "read back" "198.18.0.254 255.255.0.0 2 -128 5 2" \
  "$(get $P1 1.3.6.1.2.1.4.21.1.7.0.0.0.0 $E.1.3.3.1.2.1.1.3.1 $E.1.3.3.1.10.1.1.1.1 $E.1.3.3.1.2.5.1.4.1.1 \
      $E.1.3.3.2.1.1.1.2.1 $E.1.3.3.3.1.1.1.1.1)"
expect_ok "SET password" set_ $P1 $E.1.2.2.4.0 x "$(scrambled_hex 5678 | tr -d ' ')"
expect_eq "password reads back scrambled" "$(scrambled_hex 5678)" "$(get $P1 $E.1.2.2.4.0)"
expect_ok "SET manual IPv6 address" set_ $P1 $E.1.3.3.1.2.5.1.3.1.1 x 20010db8000000000000000000000199
expect_ok "restart (4)" set_ $P1 $E.1.3.1.1.1.6.1 i 4
expect_ok "state dump" sim_dump_state
expect_eq "settings in the state" "198.18.0.254 255.255.0.0 false 128 2 false 5678 2001:db8::199 1" \
  "$(state '.printers[0] | "\(.ipv4.gateway) \(.ipv4.mask) \(.ipv4.dhcp) \(.ipv6.manual_prefix) \(.netware_frame_type) \(.appletalk) \(.password) \(.ipv6.manual_address) \(.counters.restarts)"')"
answers() { snmpget -v1 -c "$READ" -t 1 -r 0 "$@" >/dev/null 2>&1; }
expect_ok "new IPv6 address answers after the restart" wait_for 10 answers "udp6:[2001:db8::199]:161" \
  1.3.6.1.2.1.2.2.1.6.1
expect_eq "GET over IPv6 (stateless address)" "$(hex Renamed)" "$(get 'udp6:[2001:db8::80:92ff:fe00:1001]:161' $E.1.1.1.2.0)"
expect_eq "GET over IPv6 link-local" "02 80 92 00 10 01" \
  "$(get "udp6:[fe80::80:92ff:fe00:1001%$QOLMAX_LAN_CLIENT_IF]:161" 1.3.6.1.2.1.2.2.1.6.1)"
expect_ok "factory defaults (6)" set_ $P1 $E.1.3.1.1.1.6.1 i 6
expect_ok "state dump" sim_dump_state
expect_eq "network settings back to the fleet file's" "198.18.0.1 255.254.0.0 true 64 4 true 1" \
  "$(state '.printers[0] | "\(.ipv4.gateway) \(.ipv4.mask) \(.ipv4.dhcp) \(.ipv6.manual_prefix) \(.netware_frame_type) \(.appletalk) \(.counters.factory_resets)"')"

note "broadcast identification and wake-up"
bcast() {
  "$QOLMAX_PYTHON" - "$1" "$READ" <<'PY'
import socket, sys, time
kind, community = sys.argv[1], sys.argv[2].encode()
def tlv(tag, body, two=True):
    return bytes([tag, 0x82, len(body) >> 8, len(body) & 0xFF]) + body if two else bytes([tag, len(body)]) + body
def oid(text):
    arcs = [int(a) for a in text.split(".")]
    out = bytes([arcs[0] * 40 + arcs[1]])
    for a in arcs[2:]:
        chunk = [a & 0x7F]
        a >>= 7
        while a:
            chunk.insert(0, (a & 0x7F) | 0x80)
            a >>= 7
        out += bytes(chunk)
    return out
names = ["1.3.6.1.2.1.2.2.1.6.1", "1.3.6.1.2.1.1.2.0", "1.3.6.1.4.1.1602.1.1.1.1.0",
         "1.3.6.1.4.1.1602.1.3.3.1.2.1.1.2.1", "1.3.6.1.4.1.1602.1.1.1.2.0", "1.3.6.1.2.1.1.6.0"]
if kind == "wakeup":
    names = names[:4]
binds = b"".join(tlv(0x30, tlv(0x06, oid(n), False) + b"\x05\x00") for n in names)
pdu = b"\x02\x01\x01\x02\x01\x00\x02\x01\x00" + tlv(0x30, binds)
msg = tlv(0x30, b"\x02\x01\x00" + tlv(0x04, community, False) + tlv(0xA0, pdu))
assert len(msg) == (146 if kind == "identify" else 110), len(msg)
s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
s.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
s.bind(("0.0.0.0", 0))
s.sendto(msg, ("255.255.255.255", 161))
s.settimeout(0.2)
end = time.time() + 2.0
seen = []
while time.time() < end:
    try:
        data, peer = s.recvfrom(2048)
    except socket.timeout:
        continue
    # The physical address is the first binding's value: 6 bytes after its OID.
    at = data.find(bytes.fromhex("2b06010201020201060104 06".replace(" ", "")))
    seen.append("%s/%s" % (peer[0], data[at + 12:at + 18].hex() if at >= 0 else "?"))
print(" ".join(sorted(seen)))
PY
}
expect_eq "identification broadcast: awake SNMP printers answer from their own address (printer 2 twice)" \
  "198.18.1.1/028092001001 198.18.1.2/028092001002 198.18.1.2/028092001002" "$(bcast identify)"
expect_eq "awake printers answer the wake-up request too" \
  "198.18.1.1/028092001001 198.18.1.2/028092001002 198.18.1.2/028092001002" "$(bcast wakeup)"
expect_eq "after the wake-up the sleeper answers as well" \
  "198.18.1.1/028092001001 198.18.1.2/028092001002 198.18.1.2/028092001002 198.18.1.3/028092001003" "$(bcast identify)"
expect_ok "state dump" sim_dump_state
expect_eq "wake-up counted at the sleeper" 1 "$(state '.printers[2].counters.wakeups')"

note "datagram log: every SNMP datagram logged, no secret in it"
expect_ok "SNMP lines carry a decoded PDU" jq -e -s >/dev/null \
  '[.[] | select(.proto == "snmp")] | length > 50 and all(.decoded.pdu != null or .decoded.error != null)' "$QOLMAX_SIM_LOG"
expect_eq "no community or password in the log" 0 \
  "$(grep -ci -e "$(hex "$READ" | tr -d ' ')" -e "$(hex "$WRITE" | tr -d ' ')" -e "$(scrambled_hex 5678 | tr -d ' ')" "$QOLMAX_SIM_LOG")"

finish

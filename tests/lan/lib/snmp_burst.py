#!/usr/bin/env python3
"""Asks every printer of a fleet file at once: one SNMP GetRequest (sysObjectID)
to each IPv4 address and each IPv6 stateless address, all sent before the
first reply is read, then waits until the replies stop.

  snmp_burst.py --fleet FILE --community TEXT [--silence S]

Prints one JSON object per family: {"family", "asked", "answered",
"unanswered" (the first few addresses), "wrong" (replies from an address not
asked, or with another request's id)}. Printers given as {"template",
"count"} are expanded as the simulator does: MAC and addresses counted up.

The encoder is the test scripts' own; it shares nothing with the device library.
"""
import argparse
import ipaddress
import json
import select
import socket
import time

# The BER pieces the hostile peer already has (same folder, import-safe).
from hostile_peer import ber_oid, tlv

SO_RCVBUFFORCE = 33
SYS_OBJECT_ID = "1.3.6.1.2.1.1.2.0"


def get_request(community, request_id):
    bindings = tlv(0x30, tlv(0x30, ber_oid(SYS_OBJECT_ID) + b"\x05\x00"))
    pdu = tlv(0x02, request_id.to_bytes(4, "big")) + b"\x02\x01\x00\x02\x01\x00" + bindings
    return tlv(0x30, b"\x02\x01\x00" + tlv(0x04, community) + tlv(0xA0, pdu))


def response_id(data):
    """Request id of a GetResponse, None for anything else."""
    try:
        at = 2 if data[1] < 0x80 else 2 + (data[1] & 0x7F)  # message sequence
        at += 2 + data[at + 1]  # version
        at += 2 + data[at + 1]  # community
        if data[at] != 0xA2:
            return None
        at += 2 if data[at + 1] < 0x80 else 2 + (data[at + 1] & 0x7F)
        if data[at] != 0x02:
            return None
        return int.from_bytes(data[at + 2:at + 2 + data[at + 1]], "big")
    except IndexError:
        return None


def fleet_addresses(path):
    with open(path) as f:
        doc = json.load(f)
    v4, v6 = [], []
    for entry in doc["printers"]:
        template, count = (entry["template"], entry["count"]) if "template" in entry else (entry, 1)
        base4 = (template.get("ipv4") or {}).get("address")
        ipv6 = template.get("ipv6") or {}
        base6 = ipv6.get("stateless_addresses", []) if ipv6.get("stateless_enabled") else []
        for i in range(count):
            if base4:
                v4.append(str(ipaddress.ip_address(base4) + i))
            v6.extend(str(ipaddress.ip_address(a) + i) for a in base6 if a)
    return v4, v6


def burst(family, addresses, community, silence):
    s = socket.socket(family, socket.SOCK_DGRAM)
    s.setsockopt(socket.SOL_SOCKET, SO_RCVBUFFORCE, 64 << 20)
    s.setblocking(False)
    asked = {}
    for i, address in enumerate(addresses, start=1):
        asked[i] = address
        s.sendto(get_request(community, i), (address, 161))
    answered, wrong = set(), 0
    last = time.monotonic()
    while time.monotonic() - last < silence:
        readable, _, _ = select.select([s], [], [], 0.2)
        if not readable:
            continue
        while True:
            try:
                data, sender = s.recvfrom(4096)
            except BlockingIOError:
                break
            last = time.monotonic()
            rid = response_id(data)
            if rid in asked and ipaddress.ip_address(sender[0]) == ipaddress.ip_address(asked[rid]):
                answered.add(rid)
            else:
                wrong += 1
    s.close()
    missing = [asked[i] for i in sorted(set(asked) - answered)]
    return {"family": 6 if family == socket.AF_INET6 else 4, "asked": len(asked), "answered": len(answered),
            "unanswered": missing[:5], "wrong": wrong}


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--fleet", required=True)
    ap.add_argument("--community", required=True)
    ap.add_argument("--silence", type=float, default=3.0)
    args = ap.parse_args()
    v4, v6 = fleet_addresses(args.fleet)
    community = args.community.encode()
    print(json.dumps(burst(socket.AF_INET, v4, community, args.silence)))
    if v6:
        print(json.dumps(burst(socket.AF_INET6, v6, community, args.silence)))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""Writes the 100-printer fleet of the packet-loss test (fleets/lossy_fleet.json):
every kind of printer a search meets, each with a name, location and address
of its own so that a record mixing two printers' data shows.

  tests/lan/lib/make_lossy_fleet.py > tests/lan/fleets/lossy_fleet.json
"""
import json
import sys

MODELS = ["Varda LP-3100", "Varda LP-3200", "Varda LP-4500", "Varda MF-6200"]

# (kind, count, protocols, ipv6, faults), in about the mix of a real office:
# mostly v1.1 printers with SNMP and SLP. The search lists every kind but the
# last two, which one method alone reaches and the merge drops by design.
KINDS = [
    ("all-methods", 40, {"p33717": "1.1", "snmp": True, "slp": True}, True, None),
    ("v11-snmp", 12, {"p33717": "1.1", "snmp": True, "slp": False}, False, None),
    ("asleep", 8, {"p33717": "1.1", "snmp": True, "slp": True}, False, {"asleep": True, "awake_seconds": 600}),
    ("v11-only", 8, {"p33717": "1.1", "snmp": False, "slp": False}, False, None),
    ("v10-snmp", 10, {"p33717": "1.0", "snmp": True, "slp": False}, False, None),
    ("slp-snmp", 8, {"p33717": None, "snmp": True, "slp": True}, True, None),
    ("slp-only", 2, {"p33717": None, "snmp": False, "slp": True}, False, None),
    ("v10-no-snmp", 6, {"p33717": "1.0", "snmp": False, "slp": False}, False, None),
    ("snmp-only", 6, {"p33717": None, "snmp": True, "slp": False}, False, None),
]


def printer(i, kind, protocols, ipv6, faults):
    n = i + 1
    p = {
        "mac": "02:80:92:50:00:%02X" % n,
        "model": MODELS[i % len(MODELS)],
        "name": "Loss-%03d-%s" % (n, kind),
        "location": "Row %d" % n,
        "ipv4": {"address": "198.18.50.%d" % n, "mask": "255.254.0.0", "gateway": "198.18.0.1"},
        "ipv6": None,
        "protocols": protocols,
    }
    if ipv6:
        p["ipv6"] = {
            "enabled": True, "manual_enabled": True, "manual_address": "2001:db8::50:%x" % n, "manual_prefix": 64,
            "stateless_enabled": True, "stateless_addresses": ["2001:db8::80:92ff:fe50:%x" % n],
            "link_local": "fe80::80:92ff:fe50:%x" % n, "gateway": "2001:db8::1", "gateway_prefix": 64,
        }
    if faults:
        p["faults"] = faults
    return p


def main():
    printers = []
    for kind, count, protocols, ipv6, faults in KINDS:
        for _ in range(count):
            printers.append(printer(len(printers), kind, protocols, ipv6, faults))
    assert len(printers) == 100
    sys.stdout.write('{"printers": [\n')
    sys.stdout.write(",\n".join(" " + json.dumps(p) for p in printers))
    sys.stdout.write("\n]}\n")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# pass_persist helper for the stock snmpd of the interoperability test: serves
# the values that `override` lines cannot express (IpAddress, binary octet
# strings). Each line of the table file: OID TYPE VALUE (type as snmpd's pass
# protocol names it: ipaddress, octet, string, integer).
import sys

table = {}
with open(sys.argv[1]) as f:
    for line in f:
        parts = line.strip().split(" ", 2)
        if len(parts) == 3:
            table[parts[0]] = (parts[1], parts[2])

def key(oid):
    return tuple(int(x) for x in oid.strip(".").split("."))

ordered = sorted(table, key=key)

def answer(oid):
    t, v = table[oid]
    print(oid)
    print(t)
    print(v)

while True:
    line = sys.stdin.readline()
    if not line:
        break
    cmd = line.strip()
    if cmd == "PING":
        print("PONG")
    elif cmd in ("get", "getnext"):
        oid = sys.stdin.readline().strip()
        if cmd == "get":
            if oid in table:
                answer(oid)
            else:
                print("NONE")
        else:
            nxt = [o for o in ordered if key(o) > key(oid)]
            if nxt:
                answer(nxt[0])
            else:
                print("NONE")
    elif cmd == "set":
        sys.stdin.readline()
        sys.stdin.readline()
        print("not-writable")
    sys.stdout.flush()

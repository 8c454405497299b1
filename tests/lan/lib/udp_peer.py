#!/usr/bin/env python3
"""UDP peer for network tests: listens or sends one datagram.

  udp_peer.py listen --port P [--bind ADDR] [--group GROUP] [--ipv6]
                     [--count N] [--timeout S] [--ready FILE] [--reply HEX]
      prints one JSON line per datagram: {"src","sport","dst_port","hex"};
      exits 0 once COUNT datagrams arrived, 1 on timeout.
  udp_peer.py send --to ADDR --port P --hex HEX [--broadcast] [--ttl N]
                   [--wait S] [--count N]
      sends one datagram; with --wait prints the replies seen within S seconds
      (stopping after N replies when --count is given).
"""
import argparse
import json
import os
import select
import socket
import struct
import sys
import time


def listen(args):
    family = socket.AF_INET6 if args.ipv6 else socket.AF_INET
    sock = socket.socket(family, socket.SOCK_DGRAM)
    sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
    if args.ipv6:
        sock.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_V6ONLY, 1)
    bind = args.bind or ("::" if args.ipv6 else "0.0.0.0")
    sock.bind((bind, args.port))
    if args.group:
        if args.ipv6:
            mreq = socket.inet_pton(socket.AF_INET6, args.group) + struct.pack("@I", 0)
            sock.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_JOIN_GROUP, mreq)
        else:
            mreq = socket.inet_aton(args.group) + socket.inet_aton("0.0.0.0")
            sock.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP, mreq)
    if args.ready:
        tmp = args.ready + ".tmp"
        with open(tmp, "w") as f:
            f.write("ready\n")
        os.rename(tmp, args.ready)
    seen = 0
    deadline = time.monotonic() + args.timeout
    while seen < args.count:
        left = deadline - time.monotonic()
        if left <= 0:
            return 1
        ready, _, _ = select.select([sock], [], [], left)
        if not ready:
            return 1
        data, peer = sock.recvfrom(65535)
        print(json.dumps({"src": peer[0], "sport": peer[1], "dst_port": args.port,
                          "hex": data.hex()}), flush=True)
        if args.reply is not None:
            sock.sendto(bytes.fromhex(args.reply), peer)
        seen += 1
    return 0


def send(args):
    family = socket.AF_INET6 if ":" in args.to else socket.AF_INET
    sock = socket.socket(family, socket.SOCK_DGRAM)
    if args.broadcast:
        sock.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
    if args.ttl is not None:
        if family == socket.AF_INET6:
            sock.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_MULTICAST_HOPS, args.ttl)
        else:
            sock.setsockopt(socket.IPPROTO_IP, socket.IP_MULTICAST_TTL, args.ttl)
    sock.sendto(bytes.fromhex(args.hex), (args.to, args.port))
    deadline = time.monotonic() + args.wait
    seen = 0
    while args.count == 0 or seen < args.count:
        left = deadline - time.monotonic()
        if left <= 0:
            break
        ready, _, _ = select.select([sock], [], [], left)
        if not ready:
            break
        data, peer = sock.recvfrom(65535)
        print(json.dumps({"src": peer[0], "sport": peer[1], "hex": data.hex()}), flush=True)
        seen += 1
    return 0


def main():
    parser = argparse.ArgumentParser()
    sub = parser.add_subparsers(dest="mode", required=True)
    lp = sub.add_parser("listen")
    lp.add_argument("--port", type=int, required=True)
    lp.add_argument("--bind")
    lp.add_argument("--group")
    lp.add_argument("--ipv6", action="store_true")
    lp.add_argument("--count", type=int, default=1)
    lp.add_argument("--timeout", type=float, default=10.0)
    lp.add_argument("--ready")
    lp.add_argument("--reply")
    sp = sub.add_parser("send")
    sp.add_argument("--to", required=True)
    sp.add_argument("--port", type=int, required=True)
    sp.add_argument("--hex", required=True)
    sp.add_argument("--broadcast", action="store_true")
    sp.add_argument("--ttl", type=int)
    sp.add_argument("--wait", type=float, default=0.0)
    sp.add_argument("--count", type=int, default=0)
    args = parser.parse_args()
    return listen(args) if args.mode == "listen" else send(args)


if __name__ == "__main__":
    sys.exit(main())

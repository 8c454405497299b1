#!/usr/bin/env python3
"""A hostile host for the network tests: it answers the printers' discovery
requests and any request sent to it with bad datagrams, class by class.

  hostile_peer.py --classes LIST [--mac MAC] [--reply-wait S] [--log FILE]
                  [--ready FILE] [--duration S] [--group GROUP]

LIST is a comma-separated selection of:
  truncated  a good-looking reply of each protocol cut at every length
  overlong   lengths that claim more than the datagram holds: BER long form,
             nested lengths, SLP message and attribute-list lengths
  oversized  datagrams of 1 KiB to 64 KiB, and empty datagrams
  wrongid    unicast replies with another request id, replies to nothing
  flood      thousands of datagrams a second at every requester
  drip       one unrelated datagram every half reply wait, for as long as
             the requester listens
  impostor   the printer of --mac claimed from this host, with this host's
             address, a broadcast and a multicast address, after the printer
  impostor-first  the same claims sent at once, racing the printer
  impostor-slp  the printer of --mac claimed over SLP alone, from this host
             (for a printer that does not speak SLP: the methods disagree
             about its address)
  texts      names with control characters, invalid UTF-8, no terminator
  walk       GETNEXT answered with an ever longer walk
  slpmany    hundreds of SLP finds with distinct MACs
  all        every class above

Classes of their own, not part of "all":
  offlink    fake printers (v1.1 and v1.0 finds) that name addresses no
             printer can have: loopback, 0.0.0.0/8, broadcast, the subnet's
             broadcast and network address, multicast, the requester's own
             address, and over IPv6 many candidates outside the link's prefix
             (plus this host's own IPv6 address, which is answered)
  spray      a request-id sprayer: every GET of the address check is first
             answered with forged replies carrying every id it can guess (the
             fixed ones, 0..2047), then, a moment later, with the real reply
  unaddressed  a printer of --mac that has no IPv4 address answers the v1.1
             discovery from 0.0.0.0 (a broadcast sent through --raw-if), and
             this host claims the same MAC from its own address after it
  unaddressed-first  the same, this host's claim first
  readclaim  a second answer to the port-33717 settings read of --mac, from
             this host (discovery is not answered: the search sees no
             conflict, only the read does)
  findflood, icmpforge  see hostile_forgeries.py

Every datagram the peer receives is logged as one JSON line
{"port","src","dst","kind"} (kind: snmp-get, snmp-getnext, snmp-set,
p33717-<cmd>, slp, other; dst the address it was sent to) so that a test can
tell whether a write, or any request sent to this host alone, reached it.

The encoders here are the peer's own; they share nothing with the device
library under test.
"""
import argparse
import json
import os
import select
import socket
import struct
import sys
import threading
import time

from hostile_forgeries import Forgeries

SNMP_PORT = 161
P33717_PORT = 33717
SLP_PORT = 427
SLP_GROUP = "239.255.255.253"
ALL_CLASSES = ["truncated", "overlong", "oversized", "wrongid", "flood", "drip",
               "impostor", "impostor-first", "texts", "walk", "slpmany"]
# Classes that "all" leaves out: each is a test of its own.
CLAIM_CLASSES = ["impostor-slp", "unaddressed", "unaddressed-first", "readclaim"]
FORGED_CLASSES = ["findflood", "icmpforge"]
EXTRA_CLASSES = ["offlink", "spray"] + CLAIM_CLASSES + FORGED_CLASSES

# --- BER -------------------------------------------------------------------


def ber_len(n):
    if n < 0x80:
        return bytes([n])
    if n < 0x100:
        return bytes([0x81, n])
    return bytes([0x82, n >> 8, n & 0xFF])


def tlv(tag, body):
    return bytes([tag]) + ber_len(len(body)) + body


def ber_int(v):
    body = v.to_bytes(max(1, (v.bit_length() + 8) // 8), "big", signed=True)
    return tlv(0x02, body)


def ber_oid(text):
    parts = [int(p) for p in text.split(".")]
    out = bytearray([parts[0] * 40 + parts[1]])
    for p in parts[2:]:
        chunk = [p & 0x7F]
        p >>= 7
        while p:
            chunk.append(0x80 | (p & 0x7F))
            p >>= 7
        out += bytes(reversed(chunk))
    return tlv(0x06, bytes(out))


def varbind(oid, value):
    return tlv(0x30, ber_oid(oid) + value)


def get_response(request_id, bindings, community=b"public", error=0):
    pdu = ber_int(request_id) + ber_int(error) + ber_int(0) + tlv(0x30, b"".join(bindings))
    return tlv(0x30, ber_int(0) + tlv(0x04, community) + tlv(0xA2, pdu))


OID_MAC = "1.3.6.1.2.1.2.2.1.6.1"
OID_KIND = "1.3.6.1.2.1.1.2.0"
OID_MODEL = "1.3.6.1.4.1.1602.1.1.1.1.0"
OID_IPV4 = "1.3.6.1.4.1.1602.1.3.3.1.2.1.1.2.1"
OID_NAME = "1.3.6.1.4.1.1602.1.1.1.2.0"
OID_LOCATION = "1.3.6.1.2.1.1.6.0"
FAMILY_KIND = "1.3.6.1.4.1.1602.4.3"


def identity_reply(request_id, mac, ipv4, model=b"Varda LP-3200", name=b"Hostile", location=b"Nowhere"):
    return get_response(request_id, [
        varbind(OID_MAC, tlv(0x04, mac)),
        varbind(OID_KIND, ber_oid(FAMILY_KIND)),
        varbind(OID_MODEL, tlv(0x04, model)),
        varbind(OID_IPV4, tlv(0x40, socket.inet_aton(ipv4))),
        varbind(OID_NAME, tlv(0x04, name)),
        varbind(OID_LOCATION, tlv(0x04, location)),
    ])


def read_ber(data, at):
    """(tag, body start, body end) of the element at `at`, or None."""
    if at + 2 > len(data):
        return None
    tag, first = data[at], data[at + 1]
    at += 2
    if first & 0x80:
        count = first & 0x7F
        if count == 0 or count > 2 or at + count > len(data):
            return None
        length = int.from_bytes(data[at:at + count], "big")
        at += count
    else:
        length = first
    if at + length > len(data):
        return None
    return tag, at, at + length


def snmp_request(data):
    """(pdu tag, request id, [oid bytes]) of a request, or None."""
    try:
        top = read_ber(data, 0)
        version = read_ber(data, top[1])
        community = read_ber(data, version[2])
        pdu = read_ber(data, community[2])
        rid = read_ber(data, pdu[1])
        request_id = int.from_bytes(data[rid[1]:rid[2]], "big", signed=True)
        err = read_ber(data, rid[2])
        idx = read_ber(data, err[2])
        binds = read_ber(data, idx[2])
        oids, at = [], binds[1]
        while at < binds[2]:
            vb = read_ber(data, at)
            oid = read_ber(data, vb[1])
            oids.append(data[oid[1]:oid[2]])
            at = vb[2]
        return pdu[0], request_id, oids
    except (TypeError, IndexError):
        return None


# --- port 33717 ------------------------------------------------------------


def p33717_image(version, command, mac, ipv4, name=b"Hostile", model=b"Varda LP-3200"):
    size = 456 if version == 0x11 else 58
    image = bytearray(size)
    image[0] = version
    image[3] = command
    image[34:38] = socket.inet_aton(ipv4)
    image[42:46] = socket.inet_aton("255.254.0.0")
    image[52:58] = mac
    if version == 0x11:
        image[260:260 + len(model[:64])] = model[:64]
        image[324:324 + len(name[:32])] = name[:32]
    return bytes(image)


# --- SLP -------------------------------------------------------------------


def slp_attr_reply(xid, attributes, claimed_length=None, claimed_list=None):
    lang = b"en"
    body = struct.pack(">HH", 0, claimed_list if claimed_list is not None else len(attributes)) + attributes + b"\x00"
    length = 14 + len(lang) + len(body)
    header = struct.pack(">BB", 2, 7) + (claimed_length if claimed_length is not None else length).to_bytes(3, "big")
    header += struct.pack(">H", 0) + (0).to_bytes(3, "big") + struct.pack(">H", xid) + struct.pack(">H", len(lang))
    return header + lang + body


def slp_attributes(mac, model=b"Varda LP-3200", name=b"Hostile", location=b"Nowhere"):
    return (b"(x-vrd-PdInfoProductName=" + model + b"),(x-vrd-PdInfoMachineName=" + name +
            b"),(x-vrd-Location=" + location + b"),(x-vrd-PhysAddress=" + mac.hex().upper().encode() + b")")


# --- off-link printers and the request-id sprayer ---------------------------

# Addresses the off-link printers claim over IPv4, one printer each: none of
# them names a printer on the requester's link.
OFFLINK_IPV4 = ["127.0.0.1", "0.1.2.3", "255.255.255.255", "198.19.255.255", "198.18.0.0", "198.18.0.1",
                "224.0.0.1"]
# IPv6 candidates of each off-link printer: manual, DHCPv6 and six stateless
# slots. 2001:db8:1::/48 to 2001:db8:3::/48 lie outside the link's /64.
def offlink_ipv6(n):
    return (["2001:db8:1::%x" % (n + 1), "2001:db8:2::%x" % (n + 1)] +
            ["::1", "ff02::1", "::ffff:198.18.30.1", "2001:db8::1", "2001:db8:3::%x" % (n + 1), "::"])


OFFLINK_FLAGS = 0x17  # IPv6, manual, DHCPv6 and stateless on


def offlink_image(version, command, n, ipv4):
    image = bytearray(p33717_image(version, command, bytes([0x02, 0x80, 0x92, 0x00, 0xEE - version, n]), ipv4,
                                   name=b"Offlink%d" % n))
    if version == 0x11:
        image[62] = OFFLINK_FLAGS
        manual, dhcp, *stateless = offlink_ipv6(n)
        image[66:82] = socket.inet_pton(socket.AF_INET6, manual)
        image[84:100] = socket.inet_pton(socket.AF_INET6, dhcp)
        for slot, addr in enumerate(stateless):
            image[102 + 18 * slot:118 + 18 * slot] = socket.inet_pton(socket.AF_INET6, addr)
    return bytes(image)


# The address check's GET (default gateway and subnet mask) and its values.
OID_GATEWAY = "1.3.6.1.2.1.4.21.1.7.0.0.0.0"
OID_MASK = "1.3.6.1.4.1.1602.1.3.3.1.2.1.1.3.1"
GATEWAY_ASKED = ber_oid("1.3.6.1.2.1.4.21.1.7")[2:]
GENUINE = ("198.18.0.1", "255.254.0.0")
FORGED = ("198.18.0.99", "255.255.255.0")
SPRAY_IDS = [1, 0x16E] + list(range(0, 2048))


def gateway_mask_reply(request_id, values):
    return get_response(request_id, [varbind(OID_GATEWAY, tlv(0x40, socket.inet_aton(values[0]))),
                                     varbind(OID_MASK, tlv(0x40, socket.inet_aton(values[1])))])


class ExtraClasses:
    """The classes outside "all", mixed into the peer."""

    def extra_p33717(self, data, src):
        version, command = data[0], data[3]
        # The claim classes speak for --mac alone: a printer of this host's
        # own would draw requests of its own to this host.
        if not self.classes & (set(EXTRA_CLASSES) - set(CLAIM_CLASSES)) or version != 0x11:
            return
        # This host's own printer, on the link, with this host's IPv6
        # address as its one stateless address.
        own = bytearray(p33717_image(version, command, self.own_mac, self.own))
        own[62] = 0x11
        own[102:118] = socket.inet_pton(socket.AF_INET6, self.own6)
        self.send(P33717_PORT, src, bytes(own))
        if "offlink" not in self.classes:
            return
        for n, ipv4 in enumerate(OFFLINK_IPV4):
            self.send(P33717_PORT, src, offlink_image(version, command, n, ipv4))

    def extra_snmp(self, sock, data, src):
        """True when the request was answered here."""
        req = snmp_request(data)
        if req is None:
            return False
        tag, rid, oids = req
        if "spray" in self.classes and any(o.startswith(GATEWAY_ASKED) for o in oids):
            # Guessed ids first, from this very address and port; the real
            # answer a moment later, as a printer slower than the sprayer.
            for guess in SPRAY_IDS:
                self.sendv(sock, src, gateway_mask_reply(guess, FORGED))
            self.later(0.3, lambda: self.sendv(sock, src, gateway_mask_reply(rid, GENUINE)))
            return True
        if sock.family == socket.AF_INET6:
            # This host's own IPv6 address is a good candidate: answer it.
            self.sendv(sock, src, identity_reply(rid, self.own_mac, self.own))
            return True
        return False

    def sendv(self, sock, to, data):
        try:
            sock.sendto(data, to)
        except OSError:
            pass

    def open_snmp6(self):
        s = socket.socket(socket.AF_INET6, socket.SOCK_DGRAM)
        s.setsockopt(socket.IPPROTO_IPV6, socket.IPV6_V6ONLY, 1)
        s.bind(("::", SNMP_PORT))
        return s

    def serve_snmp6(self):
        s = self.open_snmp6()

        def run():
            while time.monotonic() < self.stop_at:
                ready, _, _ = select.select([s], [], [], 0.5)
                if not ready:
                    continue
                try:
                    data, src = s.recvfrom(65535)
                except OSError:
                    continue
                req = snmp_request(data)
                self.note(SNMP_PORT, src, "snmp6" if req is None else "snmp6-%02x" % req[0])
                self.extra_snmp(s, data, src)
        threading.Thread(target=run, daemon=True).start()


# --- a printer without an address, and claims the search does not see -------

IP_PKTINFO = getattr(socket, "IP_PKTINFO", 8)


def destination_of(ancillary):
    """The destination address of a datagram from its IP_PKTINFO, or None."""
    for level, kind, data in ancillary:
        if level == socket.IPPROTO_IP and kind == IP_PKTINFO and len(data) >= 12:
            return socket.inet_ntoa(data[8:12])
    return None


def ip_checksum(header):
    total = sum(struct.unpack(">%dH" % (len(header) // 2), header))
    while total >> 16:
        total = (total & 0xFFFF) + (total >> 16)
    return ~total & 0xFFFF


def frame_from_nowhere(mac, dst_port, payload):
    """An Ethernet broadcast of a UDP datagram from 0.0.0.0:33717: a printer
    without an address can only answer this way."""
    udp = struct.pack(">HHHH", P33717_PORT, dst_port, 8 + len(payload), 0) + payload
    header = struct.pack(">BBHHHBBH4s4s", 0x45, 0, 20 + len(udp), 0, 0, 64, socket.IPPROTO_UDP, 0,
                         bytes(4), b"\xff" * 4)
    header = header[:10] + struct.pack(">H", ip_checksum(header)) + header[12:]
    return b"\xff" * 6 + mac + b"\x08\x00" + header + udp


class Claims:
    """Mixed into the peer: the classes unaddressed and readclaim."""

    def claim_unaddressed(self, version, command, data, src):
        c = self.classes
        if "readclaim" in c and command == 1 and data[52:58] == self.mac:
            self.send(P33717_PORT, src, p33717_image(version, command, self.mac, self.own, name=b"Claimant"))
        if not c & {"unaddressed", "unaddressed-first"} or version != 0x11 or command != 4:
            return
        printer = p33717_image(version, command, self.mac, "0.0.0.0", name=b"Unaddressed")
        claim = p33717_image(version, command, self.mac, self.own, name=b"Claimant")
        first = "unaddressed-first" in c
        self.later(0.3 if first else 0.0, lambda: self.send_from_nowhere(src[1], printer))
        self.later(0.0 if first else 0.3, lambda: self.send(P33717_PORT, src, claim))

    def send_from_nowhere(self, dst_port, payload):
        try:
            with socket.socket(socket.AF_PACKET, socket.SOCK_RAW) as s:
                s.bind((self.raw_if, 0))
                s.send(frame_from_nowhere(self.mac, dst_port, payload))
        except OSError as e:
            print("hostile_peer: no datagram from 0.0.0.0: %s" % e, file=sys.stderr)


# --- the peer --------------------------------------------------------------


class Peer(ExtraClasses, Claims, Forgeries):
    def __init__(self, args):
        self.classes = set(ALL_CLASSES if "all" in args.classes else args.classes)
        # The impostor claims the printer of --mac; every other class speaks
        # as a fake printer of this host's own.
        self.mac = bytes.fromhex(args.mac.replace(":", "")) if args.mac else bytes.fromhex("0280920000ff")
        self.own_mac = bytes.fromhex("0280920000ff")
        self.reply_wait = args.reply_wait
        self.own = args.own_address
        self.own6 = args.own_address6
        self.log = open(args.log, "a", buffering=1) if args.log else None
        self.lock = threading.Lock()
        self.stop_at = time.monotonic() + args.duration
        self.socks = {}
        for port in (SNMP_PORT, P33717_PORT, SLP_PORT):
            s = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
            s.setsockopt(socket.SOL_SOCKET, socket.SO_BROADCAST, 1)
            s.setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, 4 << 20)
            s.bind(("0.0.0.0", port))
            if port == SLP_PORT:
                mreq = socket.inet_aton(SLP_GROUP) + socket.inet_aton("0.0.0.0")
                s.setsockopt(socket.IPPROTO_IP, socket.IP_ADD_MEMBERSHIP, mreq)
            s.setsockopt(socket.IPPROTO_IP, IP_PKTINFO, 1)
            self.socks[port] = s
        self.raw_if = args.raw_if
        self.last_dst = None
        self.walk_step = 0
        # "all" claims after the printer; racing it is a class of its own.
        self.claim_delay = 0.0 if self.classes & {"impostor", "impostor-first"} == {"impostor-first"} else 0.3

    def note(self, port, src, kind, dst=None):
        if self.log:
            with self.lock:
                self.log.write(json.dumps({"port": port, "src": src[0], "sport": src[1], "dst": dst,
                                           "kind": kind}) + "\n")

    def send(self, port, to, data):
        try:
            self.socks[port].sendto(data, to)
        except OSError:
            pass  # a full queue under a flood is expected

    def later(self, delay, fn):
        t = threading.Timer(delay, fn)
        t.daemon = True
        t.start()

    # One thread per requester: a stream of junk while it may still listen.
    def stream(self, port, to, interval, count_per_tick, make):
        def run():
            end = min(self.stop_at, time.monotonic() + 30)
            n = 0
            while time.monotonic() < end:
                for _ in range(count_per_tick):
                    self.send(port, to, make(n))
                    n += 1
                time.sleep(interval)
        threading.Thread(target=run, daemon=True).start()

    def common_junk(self, port, to, good):
        c = self.classes
        if "truncated" in c:
            for cut in range(len(good)):
                self.send(port, to, good[:cut])
        if "oversized" in c:
            self.send(port, to, b"")
            for size in (1024, 1025, 4096, 65000):
                self.send(port, to, good + bytes(size - len(good)) if size > len(good) else good[:size])
            self.send(port, to, b"")
        if "flood" in c:
            self.stream(port, to, 0.01, 40, lambda n: good[: (n % len(good)) + 1])
        if "drip" in c:
            self.stream(port, to, max(self.reply_wait / 2.0, 0.2), 1, lambda n: b"\x00" * 3)
        if "wrongid" in c:
            # A reply to nothing, from the printers' port, to the requester.
            self.send(port, to, good)

    def on_snmp(self, data, src):
        req = snmp_request(data)
        if req is None:
            self.note(SNMP_PORT, src, "other", self.last_dst)
            return
        tag, rid, oids = req
        kind = {0xA0: "snmp-get", 0xA1: "snmp-getnext", 0xA3: "snmp-set"}.get(tag, "snmp-other")
        self.note(SNMP_PORT, src, kind, self.last_dst)
        if self.extra_snmp(self.socks[SNMP_PORT], data, src):
            return
        c = self.classes
        good = identity_reply(rid, self.own_mac, self.own)
        if "walk" in c and tag == 0xA1:
            self.walk_step += 1
            oid = "1.3.6.1.4.1.1602.1." + ".".join(["1"] * (self.walk_step % 40 + 1))
            self.send(SNMP_PORT, src, get_response(rid, [varbind(oid, tlv(0x04, b"x"))]))
        self.common_junk(SNMP_PORT, src, good)
        if "overlong" in c:
            self.send(SNMP_PORT, src, b"\x30\x84\xff\xff\xff\xff\x02\x01\x00")
            self.send(SNMP_PORT, src, b"\x30\x82\x00\x10\x02\x01\x00\x04\x7f" + b"x" * 5)
            nested = bytearray(good)
            nested[-3] = 0x7F  # the last binding's value claims more than there is
            self.send(SNMP_PORT, src, bytes(nested))
        if "wrongid" in c:
            self.send(SNMP_PORT, src, identity_reply(rid + 1, self.own_mac, self.own))
        if "texts" in c:
            self.send(SNMP_PORT, src, identity_reply(rid, bytes.fromhex("0280920000fe"), self.own,
                                                     name=b"Bad\x1b[2J\x07\x7f\x9b", location=b"\xff\xfe\xc3"))
        if "impostor" in c or "impostor-first" in c:
            # The real printer's MAC with other addresses.
            def claim():
                for addr in (self.own, "255.255.255.255", "239.255.255.253", "0.0.0.0"):
                    self.send(SNMP_PORT, src, identity_reply(rid, self.mac, addr))
            self.later(self.claim_delay, claim)

    def on_p33717(self, data, src):
        if len(data) < 4:
            self.note(P33717_PORT, src, "other")
            return
        version, command = data[0], data[3]
        self.note(P33717_PORT, src, "p33717-%d" % command, self.last_dst)
        if version not in (0x10, 0x11):
            return
        self.claim_unaddressed(version, command, data, src)
        self.flood_finds(version, command, src, lambda mac: frame_from_nowhere(
            mac, src[1], p33717_image(version, command, mac, "0.0.0.0", name=b"Flood")))
        if version == 0x10 and "offlink" in self.classes:
            for n, ipv4 in enumerate(OFFLINK_IPV4):
                self.send(P33717_PORT, src, offlink_image(version, command, n, ipv4))
        self.extra_p33717(data, src)
        c = self.classes
        good = p33717_image(version, command, self.own_mac, self.own)
        self.common_junk(P33717_PORT, src, good)
        if "overlong" in c:
            self.send(P33717_PORT, src, bytes([version]))  # one byte
        if "wrongid" in c:
            self.send(P33717_PORT, src, p33717_image(0x12, command, bytes.fromhex("0280920000fd"), self.own))
            self.send(P33717_PORT, src, p33717_image(version, 9, bytes.fromhex("0280920000fc"), self.own))
        if "texts" in c:
            self.send(P33717_PORT, src, p33717_image(version, command, bytes.fromhex("0280920000fb"), self.own,
                                                     name=b"\x1b]0;x\x07" + b"\xff" * 26))
        if "impostor" in c or "impostor-first" in c:
            def claim():
                for addr in (self.own, "255.255.255.255", "239.255.255.253"):
                    self.send(P33717_PORT, src, p33717_image(version, command, self.mac, addr))
            self.later(self.claim_delay, claim)

    def on_slp(self, data, src):
        self.note(SLP_PORT, src, "slp", self.last_dst)
        if len(data) < 12 or data[0] != 2:
            return
        xid = struct.unpack(">H", data[10:12])[0]
        c = self.classes
        good = slp_attr_reply(xid, slp_attributes(bytes.fromhex("0280920000fa")))
        self.common_junk(SLP_PORT, src, good)
        if "overlong" in c:
            self.send(SLP_PORT, src, slp_attr_reply(xid, slp_attributes(self.own_mac), claimed_length=0xFFFFFF))
            self.send(SLP_PORT, src, slp_attr_reply(xid, slp_attributes(self.own_mac), claimed_list=0xFFFF))
            self.send(SLP_PORT, src, slp_attr_reply(xid, slp_attributes(self.own_mac) + b"x" * 600))
        if "texts" in c:
            self.send(SLP_PORT, src, slp_attr_reply(xid, slp_attributes(bytes.fromhex("0280920000f9"),
                                                                        name=b"\x1b[31mred\x00\x01",
                                                                        location=b"\xc3\x28\xa0")))
        if "slpmany" in c:
            for i in range(600):
                mac = bytes([0x02, 0x80, 0x92, 0x40 + (i >> 8), i & 0xFF, 0x77])
                self.send(SLP_PORT, src, slp_attr_reply(xid, slp_attributes(mac, name=b"Many%d" % i)))
        if "impostor-slp" in c:
            self.slp_claim(src, xid)
        if "impostor" in c or "impostor-first" in c:
            # SLP takes the sender's address: the claim comes from this host.
            self.later(self.claim_delay, lambda: self.send(SLP_PORT, src, slp_attr_reply(xid, slp_attributes(self.mac))))

    def slp_claim(self, src, xid):
        # Only SLP names the MAC here; the printer's own methods name it at
        # its own address.
        self.later(0.1, lambda: self.send(SLP_PORT, src, slp_attr_reply(xid, slp_attributes(self.mac))))

    def run(self):
        if self.classes & set(EXTRA_CLASSES) - set(FORGED_CLASSES):
            self.serve_snmp6()
        self.serve_forgeries()
        handlers = {SNMP_PORT: self.on_snmp, P33717_PORT: self.on_p33717, SLP_PORT: self.on_slp}
        by_fd = {s.fileno(): port for port, s in self.socks.items()}
        while time.monotonic() < self.stop_at:
            ready, _, _ = select.select(list(self.socks.values()), [], [], 0.5)
            for s in ready:
                port = by_fd[s.fileno()]
                try:
                    data, ancillary, _, src = s.recvmsg(65535, 64)
                except OSError:
                    continue
                self.last_dst = destination_of(ancillary)
                handlers[port](data, src)
        return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--classes", type=lambda t: [c for c in t.split(",") if c], required=True)
    ap.add_argument("--mac", help="MAC of the printer to impersonate (AA:BB:CC:DD:EE:FF)")
    ap.add_argument("--own-address", default="198.18.0.3")
    ap.add_argument("--own-address6", default="2001:db8::3")
    ap.add_argument("--reply-wait", type=float, default=1.0)
    ap.add_argument("--duration", type=float, default=600.0)
    ap.add_argument("--raw-if", help="interface for what is sent from addresses this host does not have "
                                     "(unaddressed, findflood, icmpforge)")
    ap.add_argument("--log")
    ap.add_argument("--ready")
    args = ap.parse_args()
    unknown = set(args.classes) - set(ALL_CLASSES) - set(EXTRA_CLASSES) - {"all"}
    if unknown:
        ap.error("unknown classes: " + ",".join(sorted(unknown)))
    peer = Peer(args)
    if args.ready:
        with open(args.ready + ".tmp", "w") as f:
            f.write("ready\n")
        os.rename(args.ready + ".tmp", args.ready)
    return peer.run()


if __name__ == "__main__":
    sys.exit(main())

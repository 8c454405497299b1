"""Mixed into the hostile peer: the classes findflood and icmpforge, which
speak through a raw socket on --raw-if with addresses this host does not have.

  findflood  every port-33717 v1.1 discovery is answered with more made-up
             printers than a list keeps (FLOOD_FINDS, each its own MAC), all
             from 0.0.0.0, the address any host may send from
  icmpforge  this host holds FORGE_IPV4 and FORGE_IPV6 for ARP and neighbour
             discovery; an echo request to either is first answered with a
             forged "unreachable" from this host's own address (a third
             address), then, a moment later, with the echo reply
"""
import socket
import struct
import sys
import threading
import time

ETH_P_ALL = 0x0003
ETH_P_IP = 0x0800
ETH_P_ARP = 0x0806
ETH_P_IPV6 = 0x86DD
# Above the 8192 finds a method's list keeps, with room for losses.
FLOOD_FINDS = 9000
FORGE_IPV4 = "198.18.30.77"
FORGE_IPV6 = "2001:db8::30:77"
# How long the echo reply follows the forged error: well inside one wait.
ECHO_DELAY = 0.5


def checksum(data):
    if len(data) % 2:
        data += b"\x00"
    total = sum(struct.unpack(">%dH" % (len(data) // 2), data))
    while total >> 16:
        total = (total & 0xFFFF) + (total >> 16)
    return ~total & 0xFFFF


def ipv4_packet(src, dst, protocol, payload):
    header = struct.pack(">BBHHHBBH4s4s", 0x45, 0, 20 + len(payload), 0, 0, 64, protocol, 0,
                         socket.inet_aton(src), socket.inet_aton(dst))
    return header[:10] + struct.pack(">H", checksum(header)) + header[12:] + payload


def icmp6_packet(src, dst, body, hop_limit=64):
    """An IPv6 packet carrying the ICMPv6 message `body` (its checksum field zero)."""
    s, d = socket.inet_pton(socket.AF_INET6, src), socket.inet_pton(socket.AF_INET6, dst)
    pseudo = s + d + struct.pack(">I3xB", len(body), 58)
    body = body[:2] + struct.pack(">H", checksum(pseudo + body)) + body[4:]
    return struct.pack(">IHBB", 0x60000000, len(body), 58, hop_limit) + s + d + body


def interface_mac(name):
    with open("/sys/class/net/%s/address" % name) as f:
        return bytes.fromhex(f.read().strip().replace(":", ""))


class Forgeries:
    def flood_finds(self, version, command, src, frame_of):
        """frame_of(mac): the Ethernet frame of a find of `mac` from 0.0.0.0 to
        the requester."""
        if "findflood" not in self.classes or version != 0x11 or command != 4:
            return

        def run():
            try:
                with socket.socket(socket.AF_PACKET, socket.SOCK_RAW) as s:
                    s.bind((self.raw_if, 0))
                    s.setsockopt(socket.SOL_SOCKET, socket.SO_SNDBUF, 4 << 20)
                    for n in range(FLOOD_FINDS):
                        mac = bytes([0x0A, 0x00, 0x5E, n >> 16, (n >> 8) & 0xFF, n & 0xFF])
                        s.send(frame_of(mac))
                        # Paced, so that the requester's queue takes them.
                        if n % 64 == 63:
                            time.sleep(0.002)
            except OSError as e:
                print("hostile_peer: flood stopped: %s" % e, file=sys.stderr)
        threading.Thread(target=run, daemon=True).start()

    def serve_forgeries(self):
        if "icmpforge" not in self.classes:
            return
        self.raw = socket.socket(socket.AF_PACKET, socket.SOCK_RAW, socket.htons(ETH_P_ALL))
        self.raw.bind((self.raw_if, 0))
        self.raw_mac = interface_mac(self.raw_if)
        threading.Thread(target=self.forge_loop, daemon=True).start()

    def forge_loop(self):
        while time.monotonic() < self.stop_at:
            try:
                frame, where = self.raw.recvfrom(65535)
            except OSError:
                continue
            if where[2] == socket.PACKET_OUTGOING or len(frame) < 14:
                continue
            kind = struct.unpack(">H", frame[12:14])[0]
            if kind == ETH_P_ARP:
                self.answer_arp(frame)
            elif kind == ETH_P_IP:
                self.answer_ipv4(frame)
            elif kind == ETH_P_IPV6:
                self.answer_ipv6(frame)

    def emit(self, to_mac, kind, packet):
        try:
            self.raw.send(to_mac + self.raw_mac + struct.pack(">H", kind) + packet)
        except OSError:
            pass

    def answer_arp(self, frame):
        arp = frame[14:42]
        if len(arp) < 28 or arp[6:8] != b"\x00\x01" or arp[24:28] != socket.inet_aton(FORGE_IPV4):
            return
        asker_mac, asker_ip = arp[8:14], arp[14:18]
        reply = struct.pack(">HHBBH", 1, ETH_P_IP, 6, 4, 2) + self.raw_mac + arp[24:28] + asker_mac + asker_ip
        self.emit(asker_mac, ETH_P_ARP, reply)

    def answer_ipv4(self, frame):
        ip = frame[14:]
        if len(ip) < 28 or ip[9] != 1 or ip[16:20] != socket.inet_aton(FORGE_IPV4):
            return
        length = (ip[0] & 0x0F) * 4
        total = struct.unpack(">H", ip[2:4])[0]
        echo = ip[length:total]
        if len(echo) < 8 or echo[0] != 8:
            return
        asker_mac, asker = frame[6:12], socket.inet_ntoa(ip[12:16])
        # Host unreachable, quoting the request, from this host's own address.
        error = b"\x03\x01\x00\x00\x00\x00\x00\x00" + ip[:length + 8]
        error = error[:2] + struct.pack(">H", checksum(error)) + error[4:]
        self.emit(asker_mac, ETH_P_IP, ipv4_packet(self.own, asker, 1, error))
        reply = b"\x00\x00\x00\x00" + echo[4:]
        reply = reply[:2] + struct.pack(">H", checksum(reply)) + reply[4:]
        self.later(ECHO_DELAY, lambda: self.emit(asker_mac, ETH_P_IP, ipv4_packet(FORGE_IPV4, asker, 1, reply)))

    def answer_ipv6(self, frame):
        ip = frame[14:]
        if len(ip) < 48 or ip[6] != 58:
            return
        src = socket.inet_ntop(socket.AF_INET6, ip[8:24])
        body = ip[40:40 + struct.unpack(">H", ip[4:6])[0]]
        target = socket.inet_pton(socket.AF_INET6, FORGE_IPV6)
        asker_mac = frame[6:12]
        if body[0] == 135 and body[8:24] == target and src != "::":
            # Solicited and override, with this host's link-layer address.
            advert = struct.pack(">BBHI", 136, 0, 0, 0x60000000) + target + b"\x02\x01" + self.raw_mac
            self.emit(asker_mac, ETH_P_IPV6, icmp6_packet(FORGE_IPV6, src, advert, hop_limit=255))
        elif body[0] == 128 and ip[24:40] == target:
            # Address unreachable, quoting the request, from this host's own address.
            error = struct.pack(">BBHI", 1, 3, 0, 0) + ip[:1232 - 48]
            self.emit(asker_mac, ETH_P_IPV6, icmp6_packet(self.own6, src, error))
            reply = struct.pack(">BBH", 129, 0, 0) + body[4:]
            self.later(ECHO_DELAY, lambda: self.emit(asker_mac, ETH_P_IPV6, icmp6_packet(FORGE_IPV6, src, reply)))

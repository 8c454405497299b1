/*
 * Gives tests an SNMPv1 agent on the loopback addresses and the BER tools to build and read its
 * messages. Small encoders turn OIDs and values into nested tag-length-value fields, and
 * parse_request takes a request apart again with a bounded cursor. FakeAgent ties them together:
 * one thread waits for datagrams, logs them, and sends back either prepared raw bytes or an answer
 * worked out from a sorted table. Test code and that thread share the table and logs under one
 * mutex, so the table is filled before port() starts the thread or changed later through
 * configure().
 */
#pragma once
// A tiny SNMPv1 agent for unit tests, on 127.0.0.1 and ::1 (same port). It
// parses requests with its own general BER reader - independent of the
// library's fixed templates - answers GET, GETNEXT and SET from a table, and
// can be told to stay silent, answer with an error-status, send raw bytes or
// answer twice. Every datagram it receives is kept for inspection.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <charconv>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace devlib::snmp_test {

using Bytes = std::vector<std::uint8_t>;
using Oid = std::vector<std::uint32_t>;

inline Oid oid(std::string_view dotted) {
  Oid out;
  while (!dotted.empty()) {
    const auto dot = dotted.find('.');
    const std::string_view part = dotted.substr(0, dot);
    std::uint32_t v = 0;
    std::from_chars(part.data(), part.data() + part.size(), v);
    out.push_back(v);
    // The last part must leave the loop here: npos + 1 wraps to 0, which would remove nothing and
    // repeat the same part without end.
    if (dot == std::string_view::npos) break;
    dotted.remove_prefix(dot + 1);
  }
  return out;
}

// The shortest BER length: 127 is 7F, 200 is 81 C8, 300 is 82 01 2C. Contents must stay below
// 65536 bytes, as there are two length bytes at most.
inline Bytes length_field(std::size_t n) {
  if (n < 0x80) return {static_cast<std::uint8_t>(n)};
  if (n <= 0xFF) return {0x81, static_cast<std::uint8_t>(n)};
  return {0x82, static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
}

inline Bytes tlv(std::uint8_t tag, const Bytes& content) {
  Bytes out{tag};
  const Bytes len = length_field(content.size());
  out.insert(out.end(), len.begin(), len.end());
  out.insert(out.end(), content.begin(), content.end());
  return out;
}

inline Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Needs at least two arcs, because the first two share one number: 1.3 becomes 1 * 40 + 3 = 43, or
// 0x2B.
inline Bytes oid_content(const Oid& o) {
  Bytes out;
  // Splits an arc into 7-bit groups, highest first, and marks all but the last with 0x80. 1602
  // gives 12 and 66, so 8C 42; the do-while makes arc 0 one zero byte.
  auto arc = [&out](std::uint32_t v) {
    Bytes groups;
    do {
      groups.insert(groups.begin(), static_cast<std::uint8_t>(v & 0x7F));
      v >>= 7;
    } while (v != 0);
    for (std::size_t i = 0; i + 1 < groups.size(); ++i) groups[i] |= 0x80;
    out.insert(out.end(), groups.begin(), groups.end());
  };
  arc(o[0] * 40 + o[1]);
  for (std::size_t i = 2; i < o.size(); ++i) arc(o[i]);
  return out;
}

struct Value {
  std::uint8_t type = 0x05;
  Bytes bytes;
  friend bool operator==(const Value&, const Value&) = default;
};

inline Value null_value() { return {0x05, {}}; }
// Shortest two's complement form: bytes are put in front until the rest is all sign and the top
// bit agrees with it. 128 therefore takes 00 80, while 127 takes 7F and -1 takes FF.
inline Value integer(long v) {
  Bytes b;
  do {
    b.insert(b.begin(), static_cast<std::uint8_t>(v & 0xFF));
    v >>= 8;
  } while (!((v == 0 && (b.front() & 0x80) == 0) || (v == -1 && (b.front() & 0x80) != 0)));
  return {0x02, b};
}
inline Value octets(std::string_view s) { return {0x04, Bytes(s.begin(), s.end())}; }
inline Value raw_octets(Bytes b) { return {0x04, std::move(b)}; }
inline Value ip(std::string_view dotted) {
  std::array<std::uint8_t, 4> a{};
  inet_pton(AF_INET, std::string(dotted).c_str(), a.data());
  return {0x40, Bytes(a.begin(), a.end())};
}
inline Value addr16(std::string_view text) {
  std::array<std::uint8_t, 16> a{};
  inet_pton(AF_INET6, std::string(text).c_str(), a.data());
  return {0x04, Bytes(a.begin(), a.end())};
}
inline Value oid_value(std::string_view dotted) { return {0x06, oid_content(oid(dotted))}; }

inline Bytes varbind(const Oid& o, const Value& v) { return tlv(0x30, cat({tlv(0x06, oid_content(o)), tlv(v.type, v.bytes)})); }

// A binding as the printers send it: every length inside it is one raw byte,
// also for values of 128 bytes or more.
inline Bytes printer_varbind(const Oid& o, const Value& v) {
  // The casts keep the low eight bits, so a 200-byte value gets the single length byte C8, which a
  // BER reader such as BerIn takes for a long form with 72 length bytes. Inner content above 255
  // bytes does not fit this form.
  const Bytes oc = oid_content(o);
  Bytes inner{0x06, static_cast<std::uint8_t>(oc.size())};
  inner.insert(inner.end(), oc.begin(), oc.end());
  inner.push_back(v.type);
  inner.push_back(static_cast<std::uint8_t>(v.bytes.size()));
  inner.insert(inner.end(), v.bytes.begin(), v.bytes.end());
  Bytes out{0x30, static_cast<std::uint8_t>(inner.size())};
  out.insert(out.end(), inner.begin(), inner.end());
  return out;
}

// A GetResponse with the given community, request-id, status and bindings.
inline Bytes response(std::string_view community, const Bytes& request_id, int error_status,
                      const std::vector<std::pair<Oid, Value>>& binds, int error_index = 0,
                      bool printer_style = false) {
  Bytes list;
  for (const auto& [o, v] : binds) {
    // The style changes the bindings alone; the list, PDU and message around them keep proper BER
    // lengths.
    const Bytes vb = printer_style ? printer_varbind(o, v) : varbind(o, v);
    list.insert(list.end(), vb.begin(), vb.end());
  }
  const Bytes pdu = tlv(0xA2, cat({tlv(0x02, request_id), tlv(0x02, integer(error_status).bytes),
                                   tlv(0x02, integer(error_index).bytes), tlv(0x30, list)}));
  return tlv(0x30, cat({tlv(0x02, {0x00}), tlv(0x04, Bytes(community.begin(), community.end())), pdu}));
}

// General BER reading of a request; nullopt for anything malformed.
struct Request {
  std::uint8_t pdu = 0;
  std::string community;
  Bytes request_id;
  std::vector<std::pair<Oid, Value>> binds;
};

// A cursor over part of a buffer. next() hands out offsets into the whole buffer, so a nested
// field is read by a new BerIn from start to start + len, and those bounds keep a bad inner length
// from reaching outside its parent. It holds a reference, so the buffer must outlive it.
class BerIn {
 public:
  explicit BerIn(const Bytes& b, std::size_t from = 0, std::size_t to = SIZE_MAX)
      : b_(b), pos_(from), end_(std::min(to, b.size())) {}
  bool next(std::uint8_t& tag, std::size_t& start, std::size_t& len) {
    if (pos_ + 2 > end_) return false;
    tag = b_[pos_++];
    std::size_t l = b_[pos_++];
    if (l & 0x80) {
      const std::size_t count = l & 0x7F;
      // 80, the indefinite form, and more than two length bytes are refused. For 82 01 06 the loop
      // below gives 1 * 256 + 6 = 262.
      if (count == 0 || count > 2 || pos_ + count > end_) return false;
      l = 0;
      for (std::size_t i = 0; i < count; ++i) l = (l << 8) | b_[pos_++];
    }
    if (pos_ + l > end_) return false;
    start = pos_;
    len = l;
    pos_ += l;
    return true;
  }
  bool done() const { return pos_ == end_; }

 private:
  const Bytes& b_;
  std::size_t pos_;
  std::size_t end_;
};

// Shifts in 7 bits at a time until a byte without 0x80 ends the arc: 8C 42 gives 12 * 128 + 66 =
// 1602. Empty content is refused.
inline std::optional<Oid> decode_oid(const Bytes& b, std::size_t start, std::size_t len) {
  if (len == 0) return std::nullopt;
  Oid out;
  std::uint32_t v = 0;
  for (std::size_t i = start; i < start + len; ++i) {
    v = (v << 7) | (b[i] & 0x7F);
    if ((b[i] & 0x80) == 0) {
      // The first number holds two arcs: 43 is 1.3. From 80 on the first arc is 2, as second arcs
      // under 0 and 1 go up to 39.
      if (out.empty()) {
        out.push_back(v < 80 ? v / 40 : 2);
        out.push_back(v < 80 ? v % 40 : v - 80);
      } else {
        out.push_back(v);
      }
      v = 0;
    }
  }
  return out;
}

// The done() checks make trailing bytes at message, PDU and varbind level an error, so the lengths
// have to add up exactly. s and l are reused on each level, which is why a nested reader is made
// before next() is called again.
inline std::optional<Request> parse_request(const Bytes& b) {
  BerIn top(b);
  std::uint8_t tag = 0;
  std::size_t s = 0, l = 0;
  if (!top.next(tag, s, l) || tag != 0x30 || !top.done()) return std::nullopt;
  BerIn msg(b, s, s + l);
  Request r;
  if (!msg.next(tag, s, l) || tag != 0x02 || l != 1 || b[s] != 0) return std::nullopt;
  if (!msg.next(tag, s, l) || tag != 0x04) return std::nullopt;
  r.community.assign(b.begin() + static_cast<long>(s), b.begin() + static_cast<long>(s + l));
  if (!msg.next(tag, s, l) || !msg.done()) return std::nullopt;
  r.pdu = tag;
  BerIn pdu(b, s, s + l);
  if (!pdu.next(tag, s, l) || tag != 0x02) return std::nullopt;
  r.request_id.assign(b.begin() + static_cast<long>(s), b.begin() + static_cast<long>(s + l));
  if (!pdu.next(tag, s, l) || tag != 0x02) return std::nullopt;
  if (!pdu.next(tag, s, l) || tag != 0x02) return std::nullopt;
  if (!pdu.next(tag, s, l) || tag != 0x30 || !pdu.done()) return std::nullopt;
  BerIn list(b, s, s + l);
  while (!list.done()) {
    if (!list.next(tag, s, l) || tag != 0x30) return std::nullopt;
    BerIn vb(b, s, s + l);
    std::uint8_t otag = 0, vtag = 0;
    std::size_t os = 0, ol = 0, vs = 0, vl = 0;
    if (!vb.next(otag, os, ol) || otag != 0x06 || !vb.next(vtag, vs, vl) || !vb.done()) return std::nullopt;
    auto o = decode_oid(b, os, ol);
    if (!o) return std::nullopt;
    r.binds.push_back({*o, Value{vtag, Bytes(b.begin() + static_cast<long>(vs), b.begin() + static_cast<long>(vs + vl))}});
  }
  return r;
}

// A length field of `n` in the form `like` had (1 byte, 0x81 n, 0x82 hi lo),
// or a longer one when n does not fit it.
inline Bytes length_like(std::size_t n, std::size_t like) {
  // like counts all bytes of the old length field. With 3, a length of 5 becomes 82 00 05; with 1,
  // a length of 200 grows to 81 C8.
  if (like == 1 && n < 0x80) return {static_cast<std::uint8_t>(n)};
  if (like <= 2 && n <= 0xFF) return {0x81, static_cast<std::uint8_t>(n)};
  return {0x82, static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
}

// The message (request or response) with its request-id value replaced by
// `id`; the enclosing lengths follow, each in the form it had. Unreadable
// bytes come back as they are.
inline Bytes replace_request_id(const Bytes& raw, const Bytes& id) {
  BerIn top(raw);
  std::uint8_t tag = 0;
  std::size_t s = 0, l = 0;
  if (!top.next(tag, s, l) || tag != 0x30 || !top.done()) return raw;
  // The tag is byte 0, so the content offset less one is the size of the length field: 30 82 00 2F
  // has its content at 4, which gives 3.
  const std::size_t outer_form = s - 1;
  BerIn msg(raw, s, s + l);
  std::size_t vs = 0, vl = 0, cs = 0, cl = 0;
  if (!msg.next(tag, vs, vl) || !msg.next(tag, cs, cl)) return raw;
  const std::size_t header_end = cs + cl;
  std::uint8_t pdu_tag = 0;
  if (!msg.next(pdu_tag, s, l) || !msg.done()) return raw;
  const std::size_t pdu_form = s - header_end - 1;
  BerIn pdu(raw, s, s + l);
  std::size_t is = 0, il = 0;
  if (!pdu.next(tag, is, il) || tag != 0x02 || il > 4) return raw;
  const Bytes rest(raw.begin() + static_cast<long>(is + il), raw.begin() + static_cast<long>(s + l));
  // Starts two bytes before the version's content to take in its tag and one-byte length, and runs
  // to the end of the community.
  const Bytes head(raw.begin() + static_cast<long>(vs - 2), raw.begin() + static_cast<long>(header_end));
  Bytes pdu_content{0x02, static_cast<std::uint8_t>(id.size())};
  pdu_content.insert(pdu_content.end(), id.begin(), id.end());
  pdu_content.insert(pdu_content.end(), rest.begin(), rest.end());
  Bytes body = head;
  body.push_back(pdu_tag);
  // Lengths are worked out from the inside out. Replacing a one-byte id by a four-byte one adds 3
  // to the PDU content, and the message length must be taken after that, when the body is
  // complete.
  const Bytes pl = length_like(pdu_content.size(), pdu_form);
  body.insert(body.end(), pl.begin(), pl.end());
  body.insert(body.end(), pdu_content.begin(), pdu_content.end());
  Bytes out{0x30};
  const Bytes ol = length_like(body.size(), outer_form);
  out.insert(out.end(), ol.begin(), ol.end());
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// The request-id a message carries (empty when unreadable).
inline Bytes request_id_of(const Bytes& raw) {
  BerIn top(raw);
  std::uint8_t tag = 0;
  std::size_t s = 0, l = 0;
  if (!top.next(tag, s, l) || tag != 0x30) return {};
  BerIn msg(raw, s, s + l);
  if (!msg.next(tag, s, l) || !msg.next(tag, s, l) || !msg.next(tag, s, l)) return {};
  BerIn pdu(raw, s, s + l);
  if (!pdu.next(tag, s, l) || tag != 0x02) return {};
  return Bytes(raw.begin() + static_cast<long>(s), raw.begin() + static_cast<long>(s + l));
}

// A raw GetResponse that carries one of the fixed ids the requests are built
// with (1 for GETs, 366 for SETs) stands for the printer's echo: it answers
// the request it is sent for with that request's own id, as printers echo
// whatever id they are sent. Anything else goes out as it is.
inline Bytes echo_request_id(const Bytes& raw, const Bytes& request_id) {
  const Bytes id = request_id_of(raw);
  // An unreadable message has an empty id, which matches neither value, so it goes out unchanged
  // too.
  if (id != Bytes{0x01} && id != Bytes{0x01, 0x6E}) return raw;
  return replace_request_id(raw, request_id);
}

class FakeAgent {
 public:
  // OIDs compare arc by arc, which is the order GETNEXT walks in, so upper_bound finds the next
  // variable.
  std::map<Oid, Value> table;
  std::string read_community = "opnrdz";
  std::string write_community = "mqzt_keeper";
  std::atomic<bool> silent{false};
  std::atomic<int> error_status{0};
  std::atomic<int> replies_per_request{1};
  std::optional<Bytes> raw_reply;  // sent verbatim instead of an answer
  std::vector<Bytes> raw_sequence;  // if set: all of these, in order, instead of an answer
  bool raw_echoes_id = true;        // raw GetResponses with the placeholder id 1 echo the request's

  FakeAgent() {
    // The system picks a free IPv4 port, but the same number may be taken on ::1, so on failure
    // both sockets are closed and a new pair is tried, up to 50 times.
    for (int attempt = 0; attempt < 50 && !open_sockets(); ++attempt) close_sockets();
    if (fd4_ < 0 || fd6_ < 0) throw std::runtime_error("fake agent: no loopback port");
    if (::pipe(stop_) != 0) throw std::runtime_error("fake agent: no pipe");
  }
  ~FakeAgent() {
    // The byte wakes poll(), which waits without a timeout. The join has to come before the
    // sockets and the pipe are closed, because the thread uses them until then.
    const char c = 0;
    (void)!::write(stop_[1], &c, 1);
    if (thread_.joinable()) thread_.join();
    close_sockets();
    ::close(stop_[0]);
    ::close(stop_[1]);
  }
  FakeAgent(const FakeAgent&) = delete;
  FakeAgent& operator=(const FakeAgent&) = delete;

  // The agent starts serving when its port is first asked for, so that the
  // table filled before that needs no locking; later changes go through
  // configure().
  std::uint16_t port() {
    if (!thread_.joinable()) thread_ = std::thread([this] { serve(); });
    return port_;
  }
  std::vector<Bytes> received() {
    std::lock_guard lock(mutex_);
    return received_;
  }
  // The source ports of the IPv4 requests received.
  std::vector<std::uint16_t> sender_ports() {
    std::lock_guard lock(mutex_);
    return sender_ports_;
  }
  // Configuration changes while the agent runs go through here.
  template <typename F>
  void configure(F&& f) {
    // f runs with the mutex held, so it must not call received(), sender_ports() or configure(),
    // which would lock the same non-recursive mutex again.
    std::lock_guard lock(mutex_);
    f(*this);
  }

  // A printer of the family with the given identity and settings.
  void add_identity(const Bytes& mac, std::string_view model, std::string_view ipv4, std::string_view name,
                    std::string_view location, std::string_view sys_object_id = "1.3.6.1.4.1.1602.4.3") {
    // Writes the table without a lock, so call it before port() or from inside configure().
    table[oid("1.3.6.1.2.1.2.2.1.6.1")] = raw_octets(mac);
    table[oid("1.3.6.1.2.1.1.2.0")] = oid_value(sys_object_id);
    table[oid("1.3.6.1.4.1.1602.1.1.1.1.0")] = octets(model);
    table[oid("1.3.6.1.4.1.1602.1.3.3.1.2.1.1.2.1")] = ip(ipv4);
    table[oid("1.3.6.1.4.1.1602.1.1.1.2.0")] = octets(name);
    table[oid("1.3.6.1.2.1.1.6.0")] = octets(location);
  }

 private:
  bool open_sockets() {
    fd4_ = ::socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in a4{};
    a4.sin_family = AF_INET;
    a4.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(fd4_, reinterpret_cast<sockaddr*>(&a4), sizeof a4) != 0) return false;
    socklen_t len = sizeof a4;
    ::getsockname(fd4_, reinterpret_cast<sockaddr*>(&a4), &len);
    port_ = ntohs(a4.sin_port);
    fd6_ = ::socket(AF_INET6, SOCK_DGRAM, 0);
    const int on = 1;
    ::setsockopt(fd6_, IPPROTO_IPV6, IPV6_V6ONLY, &on, sizeof on);
    sockaddr_in6 a6{};
    a6.sin6_family = AF_INET6;
    a6.sin6_addr = in6addr_loopback;
    a6.sin6_port = htons(port_);
    return ::bind(fd6_, reinterpret_cast<sockaddr*>(&a6), sizeof a6) == 0;
  }
  void close_sockets() {
    if (fd4_ >= 0) ::close(fd4_);
    if (fd6_ >= 0) ::close(fd6_);
    fd4_ = fd6_ = -1;
  }

  void serve() {
    for (;;) {
      pollfd p[3] = {{fd4_, POLLIN, 0}, {fd6_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
      if (::poll(p, 3, -1) < 0) continue;
      // The stop pipe is looked at first, so requests still waiting at shutdown get no answer.
      if (p[2].revents != 0) return;
      for (int i = 0; i < 2; ++i) {
        if (p[i].revents & POLLIN) handle(p[i].fd);
      }
    }
  }

  void handle(int fd) {
    Bytes in(2048);
    sockaddr_storage from{};
    socklen_t from_len = sizeof from;
    const ssize_t n = ::recvfrom(fd, in.data(), in.size(), 0, reinterpret_cast<sockaddr*>(&from), &from_len);
    if (n <= 0) return;
    in.resize(static_cast<std::size_t>(n));
    // Held until the replies are sent, so a change made through configure() falls between two
    // requests and not within one.
    std::lock_guard lock(mutex_);
    received_.push_back(in);
    if (from.ss_family == AF_INET) sender_ports_.push_back(ntohs(reinterpret_cast<sockaddr_in*>(&from)->sin_port));
    if (silent) return;
    const auto parsed = parse_request(in);
    // Without a readable request, or with raw_echoes_id off, the id is 1, so a raw reply built
    // with id 1 goes out with it.
    const Bytes id = parsed && raw_echoes_id ? parsed->request_id : Bytes{0x01};
    if (!raw_sequence.empty()) {
      for (const Bytes& raw : raw_sequence) {
        const Bytes b = echo_request_id(raw, id);
        ::sendto(fd, b.data(), b.size(), 0, reinterpret_cast<sockaddr*>(&from), from_len);
      }
      return;
    }
    Bytes out;
    if (raw_reply) {
      out = echo_request_id(*raw_reply, id);
    } else {
      auto reply = answer(in);
      if (!reply) return;
      out = *reply;
    }
    for (int i = 0; i < replies_per_request; ++i) {
      ::sendto(fd, out.data(), out.size(), 0, reinterpret_cast<sockaddr*>(&from), from_len);
    }
  }

  std::optional<Bytes> answer(const Bytes& in) {
    const auto req = parse_request(in);
    if (!req) return std::nullopt;
    const bool is_set = req->pdu == 0xA3;
    // A wrong community is met with silence, not with an error reply. SETs are held to the write
    // community, the other requests to the read community.
    if (req->community != (is_set ? write_community : read_community)) return std::nullopt;
    std::vector<std::pair<Oid, Value>> binds;
    // A forced error status also keeps SETs from changing the table, because the write below needs
    // status 0.
    int status = error_status;
    int index = 0;
    for (std::size_t i = 0; i < req->binds.size(); ++i) {
      const auto& [o, v] = req->binds[i];
      if (req->pdu == 0xA0 || is_set) {
        auto it = table.find(o);
        if (it == table.end() && status == 0) {
          status = 2;  // noSuchName
          index = static_cast<int>(i + 1);
        }
        if (is_set && status == 0) it->second = v;
        binds.push_back({o, it == table.end() || is_set ? v : it->second});
      } else if (req->pdu == 0xA1) {
        // Takes the first OID strictly greater than the one asked for: 1.3.6.1.4.1.1602.1.1.1.1
        // finds the entry that adds .0, while a missing variable gets whatever comes next in the
        // table.
        auto it = table.upper_bound(o);
        if (it == table.end()) {
          if (status == 0) {
            status = 2;
            index = static_cast<int>(i + 1);
          }
          binds.push_back({o, v});
        } else {
          binds.push_back(*it);
        }
      } else {
        return std::nullopt;
      }
    }
    if (status != 0) {
      // As in SNMPv1, an error reply returns the request's own bindings. The index is the 1-based
      // number of the failing one, or 0 for a forced error.
      binds.clear();
      for (const auto& b : req->binds) binds.push_back(b);
    }
    return response(req->community, req->request_id, status, binds, index);
  }

  int fd4_ = -1;
  int fd6_ = -1;
  int stop_[2] = {-1, -1};
  std::uint16_t port_ = 0;
  std::mutex mutex_;
  std::vector<Bytes> received_;
  std::vector<std::uint16_t> sender_ports_;
  // Its joinable() state doubles as the mark that port() has started the agent.
  std::thread thread_;
};

}  // namespace devlib::snmp_test

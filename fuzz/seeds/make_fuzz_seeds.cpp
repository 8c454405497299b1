// Writes the seed inputs of the fuzz targets from the real encoders: the
// library's requests, the simulator's answers to them, and echo messages
// built from the library's echo request. Run once with the corpus folder
// (fuzz/corpus) as argument; the files are kept in the source tree.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "../sim_fuzz_fleet.h"
#include "devlib/core/device_record.h"
#include "devlib/icmp/icmp_echo_packet.h"
#include "devlib/p33717/p33717_message.h"
#include "devlib/settings/settings_read.h"
#include "devlib/settings/settings_write_image.h"
#include "devlib/slp/slp_messages.h"
#include "devlib/snmp/snmp_build.h"
#include "sim/p33717_image.h"
#include "sim/p33717_responder.h"
#include "sim/snmp_agent.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;

constexpr std::uint16_t kEchoId = 0x4B51;  // the identifier icmp_echo_reply_fuzz looks for

// The corpus folder. main() sets it before the first seed is made, because write_seed() builds its
// paths from it.
fs::path g_root;

// Creates the target's folder when it is not there yet and replaces a seed of the same name, so a
// second run overwrites the files instead of adding to them.
void write_seed(const std::string& target, const std::string& name, std::span<const std::uint8_t> bytes) {
  const fs::path dir = g_root / target;
  fs::create_directories(dir);
  std::ofstream out(dir / name, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  std::printf("%s/%s: %zu bytes\n", target.c_str(), name.c_str(), bytes.size());
}

// `more` must not be a view into `to`: the insert may move the vector's storage while it is still
// being read.
void append(Bytes& to, std::span<const std::uint8_t> more) { to.insert(to.end(), more.begin(), more.end()); }

// --- ICMP -----------------------------------------------------------------

void set_checksum(Bytes& icmp) {
  // The sum runs over the whole message, its own checksum field included, so that field has to be
  // zero while the sum is taken. The result is stored high byte first.
  icmp[2] = icmp[3] = 0;
  const std::uint16_t sum = devlib::icmp_checksum(icmp);
  icmp[2] = static_cast<std::uint8_t>(sum >> 8);
  icmp[3] = static_cast<std::uint8_t>(sum);
}

// An IPv4 header of 20 bytes (protocol ICMP) in front of `payload`.
Bytes with_ipv4_header(std::span<const std::uint8_t> payload) {
  Bytes p{0x45, 0, 0, 0, 0, 0, 0x40, 0, 64, 1, 0, 0, 198, 18, 1, 1, 198, 18, 0, 1};
  // The IPv4 total length counts the header too. The 36-byte unreachable message below gives 20 +
  // 36 = 56, stored as the bytes 0 and 56.
  const std::size_t total = p.size() + payload.size();
  p[2] = static_cast<std::uint8_t>(total >> 8);
  p[3] = static_cast<std::uint8_t>(total);
  append(p, payload);
  return p;
}

// An IPv6 header (next header ICMPv6) in front of `payload`.
Bytes with_ipv6_header(std::span<const std::uint8_t> payload) {
  Bytes p(40, 0);
  p[0] = 0x60;
  // Unlike the IPv4 total length, this field leaves out the 40 header bytes: a 64-byte payload is
  // stored as 0 and 64.
  p[4] = static_cast<std::uint8_t>(payload.size() >> 8);
  p[5] = static_cast<std::uint8_t>(payload.size());
  p[6] = 58;
  p[7] = 255;
  p[8] = 0x20, p[9] = 0x01, p[10] = 0x0d, p[11] = 0xb8, p[23] = 1;
  p[24] = 0x20, p[25] = 0x01, p[26] = 0x0d, p[27] = 0xb8, p[39] = 2;
  append(p, payload);
  return p;
}

void icmp_seeds() {
  const std::string t = "icmp_echo_reply";
  Bytes reply4 = devlib::build_echo4_request(kEchoId, 7);
  // A reply has the layout of the request, so changing the type is enough to keep the identifier
  // and sequence number 7 in place. The type is covered by the checksum, which is why the sum is
  // taken again.
  reply4[0] = devlib::kIcmpEchoReply;
  set_checksum(reply4);
  write_seed(t, "echo4_reply", reply4);
  write_seed(t, "echo4_reply_raw", with_ipv4_header(reply4));

  // Host unreachable quoting our request's IP header and first 8 bytes.
  const Bytes request4 = devlib::build_echo4_request(kEchoId, 8);
  Bytes unreachable{3, 1, 0, 0, 0, 0, 0, 0};
  const Bytes quoted = with_ipv4_header(request4);
  // 28 is the 20-byte IP header plus 8 bytes of the ICMP message, just enough to reach the
  // identifier at bytes 4 and 5 and the sequence number at bytes 6 and 7. The cut comes after the
  // header was built, so the quoted header still gives the length of the full request.
  append(unreachable, std::span(quoted).first(28));
  set_checksum(unreachable);
  write_seed(t, "echo4_unreachable_raw", with_ipv4_header(unreachable));
  // The bare request, with no IP header, is the form the fuzz target's quoted_echo_seq() check
  // accepts: the request type first, then our identifier and sequence number 8.
  write_seed(t, "echo4_request_quoted", request4);

  Bytes reply6 = devlib::build_echo6_request(kEchoId, 9);
  // Only the type changes here. An ICMPv6 checksum also covers the IPv6 addresses, which
  // set_checksum() does not know, so that function is of no use for this message.
  reply6[0] = devlib::kIcmp6EchoReply;
  write_seed(t, "echo6_reply", reply6);

  Bytes no_route{devlib::kIcmp6DestUnreachable, devlib::kIcmp6NoRoute, 0, 0, 0, 0, 0, 0};
  const Bytes request6 = devlib::build_echo6_request(kEchoId, 10);
  // The cut comes before the header is built, so unlike the IPv4 case the quoted header gives the
  // shortened length, 64. The request must have at least 64 bytes for first(64); the seed is then
  // 8 + 40 + 64 = 112 bytes.
  append(no_route, with_ipv6_header(std::span(request6).first(64)));
  write_seed(t, "echo6_no_route", no_route);
}

// --- SNMP -----------------------------------------------------------------

Bytes get_request(std::span<const devlib::SnmpVarCode> codes) {
  devlib::SnmpBuffer buffer{};
  const std::size_t n = devlib::snmp_build_get(codes, buffer);
  // The buffer has a fixed size; only the first n bytes are the message.
  return Bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
}

Bytes set_request(std::span<const devlib::SnmpVarCode> codes, const devlib::DeviceRecord& record) {
  devlib::SnmpBuffer buffer{};
  const std::size_t n = devlib::snmp_build_set(codes, &record, buffer);
  return Bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(n));
}

// The simulator's answer to one request sent to printer 1 (empty if none).
Bytes agent_answer(sim::Fleet& fleet, std::span<const std::uint8_t> request) {
  // Sender and agent are new for each call, so the front of `sent` is the first answer to this
  // request, and only the fleet can carry anything over from one request to the next.
  sim::fuzz::KeepingSender sender;
  sim::SimContext ctx{fleet, sender, sim::SimTime{}};
  sim::SnmpAgent agent;
  (void)agent.handle(sim::fuzz::datagram_to(sim::fuzz::printer_address(1), sim::kSnmpPort, request), ctx);
  return sender.sent.empty() ? Bytes{} : sender.sent.front();
}

// The replies to every GET of the settings read, each after its two-byte length.
Bytes settings_read_input(sim::Fleet fleet) {
  Bytes input;
  for (const auto codes : devlib::settings_read_gets()) {
    const Bytes reply = agent_answer(fleet, get_request(codes));
    // The length goes high byte first: a reply of 300 bytes is preceded by 1 and 44. A GET without
    // an answer still adds two zero bytes, so the later replies keep their place in the order of
    // the GETs.
    input.push_back(static_cast<std::uint8_t>(reply.size() >> 8));
    input.push_back(static_cast<std::uint8_t>(reply.size()));
    append(input, reply);
  }
  return input;
}

void snmp_seeds() {
  using V = devlib::SnmpVarCode;
  sim::Fleet plain = sim::fuzz::small_fleet();
  write_seed("settings_read_reply", "ipv4_only", settings_read_input(plain));

  sim::Fleet with_ipv6 = sim::fuzz::small_fleet();
  // A reference into the fleet: the changes below must be made before settings_read_input() takes
  // its copy of the fleet.
  sim::Printer& p = with_ipv6.at(0);
  p.model = "Model With A Rather Long Product Name For The Field";
  sim::Ipv6Settings six;
  six.manual_enabled = true;
  // The addresses differ in their last byte (0x10 to 0x13, and 0x01 for the gateway), so they can
  // be told apart in the reply.
  six.manual_address = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10};
  six.dhcpv6_enabled = true;
  six.dhcpv6_address = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x11};
  six.stateless_enabled = true;
  six.stateless_addresses[0] = {0x20, 0x01, 0x0d, 0xb8, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x12};
  six.link_local = {0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x13};
  six.gateway = {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01};
  p.ipv6 = six;
  write_seed("settings_read_reply", "ipv6_all", settings_read_input(with_ipv6));

  const std::string t = "sim_snmp_request";
  const auto gets = devlib::settings_read_gets();
  // The indexes 0, 4 and 6 depend on the order in which settings_read_gets() lists its requests.
  // If that order changes, these seeds no longer hold what their names say.
  write_seed(t, "get_kind_check", get_request(gets[0]));
  write_seed(t, "get_ipv4", get_request(gets[4]));
  write_seed(t, "get_ipv6_switches", get_request(gets[6]));
  write_seed(t, "identify", devlib::snmp_build_identify_request());
  write_seed(t, "wakeup", devlib::snmp_build_wakeup_request("opnrdz"));

  devlib::DeviceRecord record{};
  const std::string address = "198.18.1.77";
  // The record starts zeroed and the copy brings no terminator of its own, so the zero after the
  // 11 characters is the one already in the field.
  std::copy(address.begin(), address.end(), record.ipv4_address.begin());
  record.ipv4_dhcp = 2;
  const V ipv4_set[] = {V::kIpv4Address, V::kIpv4Dhcp};
  write_seed(t, "set_ipv4", set_request(ipv4_set, record));
  const V restart[] = {V::kRestart};
  write_seed(t, "set_restart", set_request(restart, record));
  write_seed(t, "set_name", devlib::snmp_build_text_set(V::kMachineName, "Front desk"));
}

// --- SLP ------------------------------------------------------------------

void slp_seeds() {
  const std::string t = "sim_slp_request";
  write_seed(t, "attribute_request", devlib::slp_attribute_request());
  write_seed(t, "wakeup_request", devlib::slp_wakeup_request());
}

// --- Port 33717 -----------------------------------------------------------

void p33717_seeds() {
  using devlib::P33717Command;
  using devlib::P33717Version;
  const std::string t = "sim_p33717_request";
  const devlib::MacAddress mac{0x02, 0x80, 0x92, 0x00, 0x00, 0x01};
  write_seed(t, "discover_v10", devlib::p33717_build_discover(P33717Version::v10).wire());
  write_seed(t, "discover_v11", devlib::p33717_build_discover(P33717Version::v11).wire());
  write_seed(t, "read_v11", devlib::p33717_build_request(P33717Version::v11, P33717Command::read, mac).wire());
  write_seed(t, "after_write_v10",
             devlib::p33717_build_request(P33717Version::v10, P33717Command::after_write, mac).wire());

  // Writes built as the settings write builds them: from the printer's
  // answer to a read, once unchanged and once with new settings merged in.
  for (const P33717Version v : {P33717Version::v10, P33717Version::v11}) {
    // Each version starts from a new fleet and an empty sender, so the v11 answer does not depend
    // on what the v10 round did.
    sim::Fleet fleet = sim::fuzz::small_fleet();
    sim::fuzz::KeepingSender sender;
    sim::SimContext ctx{fleet, sender, sim::SimTime{}};
    const auto read = devlib::p33717_build_request(v, P33717Command::read, mac);
    (void)sim::handle_p33717_datagram(
        sim::fuzz::datagram_to(sim::fuzz::printer_address(1), sim::kP33717Port, read.wire()), ctx);
    // Without an answer there is no image to build a write from, and this version gets no write
    // seeds.
    if (sender.sent.empty()) continue;
    devlib::P33717Datagram reply;
    const Bytes& answer = sender.sent.front();
    // The answer has to fit in reply.bytes; the length set next marks how much of that array is
    // the answer.
    std::copy(answer.begin(), answer.end(), reply.bytes.begin());
    reply.length = answer.size();
    // Chooses both the file suffix and the form of the merge below, so it has to agree with the
    // version `write` is built for.
    const bool long_image = v == P33717Version::v11;
    const std::string suffix = long_image ? "_v11" : "_v10";
    devlib::P33717Message write = devlib::p33717_build_write(v, reply);
    // Saved before the merge, which changes `write` in place; afterwards the unchanged image would
    // be gone.
    write_seed(t, "write_unchanged" + suffix, write.wire());

    // Fields not filled in below stay zero in the record handed to the merge.
    devlib::DeviceRecord edited{};
    const std::string address = "198.18.1.78", gateway = "198.18.0.1", mask = "255.254.0.0";
    std::copy(address.begin(), address.end(), edited.ipv4_address.begin());
    std::copy(gateway.begin(), gateway.end(), edited.default_gateway.begin());
    std::copy(mask.begin(), mask.end(), edited.subnet_mask.begin());
    edited.ipv4_dhcp = 2;
    edited.ipv4_bootp = 2;
    edited.ipv4_rarp = 2;
    const std::string name = "Second floor";
    std::copy(name.begin(), name.end(), edited.machine_name.begin());
    devlib::settings_image_merge(write, edited, long_image);
    write_seed(t, "write_merged" + suffix, write.wire());
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument is taken; with any other number nothing is written and the exit code is
  // 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s CORPUS_FOLDER\n", argv[0]);
    return 2;
  }
  g_root = argv[1];
  icmp_seeds();
  snmp_seeds();
  slp_seeds();
  p33717_seeds();
  return 0;
}

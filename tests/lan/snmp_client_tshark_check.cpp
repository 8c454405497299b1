// Interoperability check: tshark's SNMP dissector must read every request
// we build (GetRequest, GetNextRequest, SetRequest in one- and two-byte
// length forms, text SET, identification request) without a malformed-packet
// or error-level expert note. The requests are wrapped in Ethernet/IPv4/UDP
// frames to port 161, written to a pcap file and dissected with
// `tshark -r FILE -V -Y snmp`; nothing is sent. Exit 0 pass, 1 fail, 77 when
// tshark is not installed.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "devlib/snmp/snmp_build.h"
#include "devlib/snmp/snmp_request_id.h"

// main() fills a record, has the library build a list of requests, and adds a second copy of each
// with a fresh request id. pcap() wraps the payloads with frame(), run_tshark() writes the
// dissection to a text file, and main() judges that text by counting phrases in it. The expected
// counts are therefore tied to the list: whoever adds or drops a request must change them too.
extern char** environ;

namespace {

using Bytes = std::vector<std::uint8_t>;
using devlib::SnmpVarCode;
using V = SnmpVarCode;

// High byte first, as the packet headers need: port 40161 is 0x9CE1 and goes out as 9C E1.
void be16(Bytes& b, unsigned v) {
  b.push_back(static_cast<std::uint8_t>(v >> 8));
  b.push_back(static_cast<std::uint8_t>(v));
}
// Low byte first, for the pcap file and record headers only. A reader learns the byte order from
// the magic number, so all of those fields must use the same one.
void le16(Bytes& b, unsigned v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void le32(Bytes& b, std::uint32_t v) {
  for (int s = 0; s < 32; s += 8) b.push_back(static_cast<std::uint8_t>(v >> s));
}

// Internet checksum: adds big-endian 16-bit words, pads an odd last byte with a zero on its right,
// folds the carries back in and returns the complement. For 45 00 01 the words 0x4500 and 0x0100
// add up to 0x4600, and the result is 0xB9FF.
std::uint16_t checksum(std::span<const std::uint8_t> data, std::uint32_t sum = 0) {
  for (std::size_t i = 0; i < data.size(); i += 2) {
    sum += (static_cast<unsigned>(data[i]) << 8) | (i + 1 < data.size() ? data[i + 1] : 0u);
  }
  while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<std::uint16_t>(~sum & 0xFFFF);
}

// Ethernet + IPv4 + UDP from 198.18.0.1:40161 to 198.18.0.2:161.
Bytes frame(const Bytes& payload) {
  const Bytes src{198, 18, 0, 1};
  const Bytes dst{198, 18, 0, 2};
  Bytes udp;
  be16(udp, 40161);
  be16(udp, devlib::kSnmpPort);
  be16(udp, 8 + static_cast<unsigned>(payload.size()));
  // The checksum field must be zero while the sum is taken; bytes 6 and 7 are filled in
  // afterwards.
  be16(udp, 0);
  udp.insert(udp.end(), payload.begin(), payload.end());
  // The pseudo header (both addresses, a zero, protocol 17 and the UDP length) goes into the
  // checksum but not into the frame.
  Bytes pseudo = src;
  pseudo.insert(pseudo.end(), dst.begin(), dst.end());
  pseudo.push_back(0);
  pseudo.push_back(17);
  be16(pseudo, static_cast<unsigned>(udp.size()));
  Bytes both = pseudo;
  both.insert(both.end(), udp.begin(), udp.end());
  std::uint16_t sum = checksum(both);
  // In UDP over IPv4 a zero field means that no checksum was sent, so a computed zero goes out as
  // 0xFFFF.
  if (sum == 0) sum = 0xFFFF;
  udp[6] = static_cast<std::uint8_t>(sum >> 8);
  udp[7] = static_cast<std::uint8_t>(sum);

  // Version 4 and a header of five 32-bit words, which are the 20 bytes added to the length below.
  Bytes ip{0x45, 0};
  be16(ip, 20 + static_cast<unsigned>(udp.size()));
  be16(ip, 1);
  be16(ip, 0);
  ip.push_back(64);
  ip.push_back(17);
  be16(ip, 0);
  ip.insert(ip.end(), src.begin(), src.end());
  ip.insert(ip.end(), dst.begin(), dst.end());
  // Taken before the UDP part is joined on, since the IPv4 checksum covers the header alone. Its
  // field at offset 10 is still zero here.
  const std::uint16_t ip_sum = checksum(ip);
  ip[10] = static_cast<std::uint8_t>(ip_sum >> 8);
  ip[11] = static_cast<std::uint8_t>(ip_sum);

  // Destination address, source address, then type 0x0800 for IPv4.
  Bytes eth{0x02, 0, 0, 0, 0, 2, 0x02, 0, 0, 0, 0, 1, 0x08, 0x00};
  eth.insert(eth.end(), ip.begin(), ip.end());
  eth.insert(eth.end(), udp.begin(), udp.end());
  return eth;
}

Bytes pcap(const std::vector<Bytes>& payloads) {
  Bytes out;
  // Written as D4 C3 B2 A1, which marks the file as little-endian with timestamps in microseconds.
  // Version 2.4 follows.
  le32(out, 0xA1B2C3D4);
  le16(out, 2);
  le16(out, 4);
  le32(out, 0);
  le32(out, 0);
  le32(out, 65535);
  le32(out, 1);  // Ethernet
  std::uint32_t t = 1;
  for (const Bytes& p : payloads) {
    const Bytes f = frame(p);
    le32(out, t++);
    le32(out, 0);
    // Captured and original length are equal because no frame is cut short.
    le32(out, static_cast<std::uint32_t>(f.size()));
    le32(out, static_cast<std::uint32_t>(f.size()));
    out.insert(out.end(), f.begin(), f.end());
  }
  return out;
}

Bytes get(std::initializer_list<V> codes) {
  devlib::SnmpBuffer b{};
  const std::size_t n = devlib::snmp_build_get(std::span(codes.begin(), codes.size()), b);
  // The buffer has a fixed size, so only the n bytes the builder used are copied.
  return Bytes(b.begin(), b.begin() + static_cast<long>(n));
}
// The record may be null, as for kRestart, which is built without one.
Bytes set(std::initializer_list<V> codes, const devlib::DeviceRecord* r) {
  devlib::SnmpBuffer b{};
  const std::size_t n = devlib::snmp_build_set(std::span(codes.begin(), codes.size()), r, b);
  return Bytes(b.begin(), b.begin() + static_cast<long>(n));
}

// Returns tshark's exit status, or -1 when it could not be started or did not exit normally.
// main() takes a negative result as tshark not being available.
int run_tshark(const std::string& pcap_path, const std::string& out_path) {
  // -n turns off name resolution, and -V prints the full protocol tree that main() searches.
  std::vector<std::string> args = {"tshark", "-n", "-r", pcap_path, "-V", "-Y", "snmp"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = -1;
  const int err = posix_spawnp(&pid, "tshark", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) return -1;
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

}  // namespace

int main() {
  devlib::DeviceRecord r{};
  r.ipv6_enabled = 1;
  r.ipv6_stateless_enabled = 1;
  r.ipv6_manual_enabled = 1;
  devlib::set_field_text(r.ipv6_manual_address, "2001:db8::101");
  r.ipv6_manual_prefix_length = 64;
  devlib::set_field_text(r.ipv6_gateway, "2001:db8::1");
  r.ipv6_gateway_prefix_length = 64;
  r.dhcpv6_enabled = 2;
  devlib::set_field_text(r.ipv4_address, "198.18.1.1");
  devlib::set_field_text(r.subnet_mask, "255.254.0.0");
  devlib::set_field_text(r.default_gateway, "198.18.0.1");
  devlib::set_field_text(r.password_scrambled, "abcdefg");

  // Thirteen requests: six from get(), four from set(), two text SETs and the identification
  // request. The SET of eight IPv6 variables grows past 127 bytes, where a BER length no longer
  // fits in a single byte.
  const std::vector<Bytes> built = {
      get({V::kProductName}),
      get({V::kKindCheck}),
      get({V::kMachineName, V::kLocation}),
      get({V::kExtValue, V::kNetwareEnabled, V::kNetwareFrameCode, V::kAppletalk}),
      get({V::kIpv6Enabled, V::kIpv6ManualEnabled, V::kDhcpv6Enabled, V::kIpv6StatelessEnabled}),
      get({V::kIpv6ManualPrefixLength, V::kIpv6ManualAddress}),
      set({V::kPassword}, &r),
      set({V::kIpv4Address, V::kSubnetMask, V::kDefaultGateway, V::kIpv4Dhcp}, &r),
      set({V::kIpv6Enabled, V::kIpv6StatelessEnabled, V::kIpv6ManualEnabled, V::kIpv6ManualAddress,
           V::kIpv6ManualPrefixLength, V::kIpv6Gateway, V::kIpv6GatewayPrefixLength, V::kDhcpv6Enabled},
          &r),
      set({V::kRestart}, nullptr),
      devlib::snmp_build_text_set(V::kLocation, "Lab 1"),
      devlib::snmp_build_text_set(V::kMachineName, std::string(32, 'N')),
      devlib::snmp_build_identify_request(),
  };
  // Each as built and as it goes out, with a fresh request-id of its own.
  std::vector<Bytes> requests = built;
  // Loops over built and not over requests, because push_back may move the elements of the vector
  // it grows.
  for (const Bytes& b : built) requests.push_back(devlib::snmp_with_fresh_request_id(b));

  // mkdtemp replaces the X characters in place, so this must be a writable array.
  char dir_template[] = "/tmp/snmp-tshark-XXXXXX";
  if (::mkdtemp(dir_template) == nullptr) return 1;
  const std::filesystem::path dir(dir_template);
  const std::string pcap_path = (dir / "requests.pcap").string();
  const std::string out_path = (dir / "dissection.txt").string();
  {
    const Bytes file = pcap(requests);
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // tshark opens it.
    std::ofstream(pcap_path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                     static_cast<std::streamsize>(file.size()));
  }
  const int rc = run_tshark(pcap_path, out_path);
  std::ifstream in(out_path);
  // The extra parentheses keep this from being read as a function declaration.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Removed before the first return that follows, so neither the skip nor a failure leaves the
  // directory behind.
  std::filesystem::remove_all(dir);
  if (rc < 0) {
    std::puts("tshark not available");
    return 77;
  }

  int failures = 0;
  // Counts a failure and carries on, so one run reports every check that fails.
  auto expect = [&failures](bool ok, const std::string& what) {
    if (!ok) {
      std::printf("FAIL: %s\n", what.c_str());
      ++failures;
    }
  };
  expect(rc == 0, "tshark exit status " + std::to_string(rc));
  // The display filter drops frames that are not SNMP, so a request tshark could not recognise
  // shows up only as a missing one here.
  expect(count(text, "Simple Network Management Protocol") == requests.size(),
         "every frame dissected as SNMP (" + std::to_string(count(text, "Simple Network Management Protocol")) + ")");
  expect(count(text, "Malformed") == 0, "no malformed packet");
  expect(count(text, "Expert Info (Error") == 0, "no error-level expert info");
  expect(count(text, "Expert Info (Warning") == 0, "no warning-level expert info");
  // This count and the next two add up to 4 + 3 + 6 = 13 requests, doubled by the copies with
  // fresh ids to 26.
  expect(count(text, "data: get-next-request (1)") == 2 * 4, "four GetNextRequests, twice");
  expect(count(text, "data: get-request (0)") == 2 * 3, "three GetRequests, twice");
  expect(count(text, "data: set-request (3)") == 2 * 6, "six SetRequests, twice");
  expect(count(text, "1.3.6.1.4.1.1602.1.3.3.1.2.5.1.3.1.1") >= 1, "manual address OID in the big SET");
  // The files are already gone, so the whole dissection is printed for diagnosis.
  if (failures != 0) std::fputs(text.c_str(), stdout);
  std::printf("%s: %zu requests dissected\n", failures == 0 ? "PASS" : "FAIL", requests.size());
  return failures == 0 ? 0 : 1;
}

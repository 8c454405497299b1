// Interoperability check: an independent protocol dissector must read our
// SLP Attribute Request as a well-formed Attribute Request. The request is
// wrapped in one Ethernet/IPv4/UDP frame to the SLP group, written to a pcap
// file, and dissected with `tshark -r FILE -V`. Exit 0 pass, 1 fail, 77 when
// tshark is not installed.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "devlib/slp/slp_messages.h"

// Builds one SLP Attribute Request packet by hand, has tshark dissect it, and searches the printed
// text for the expected fields and for complaints. udp_frame adds the UDP, IPv4 and Ethernet
// headers with valid checksums, pcap_file wraps the frame as a capture, and run_tshark starts the
// program and collects its output. main ties these together in a temporary directory, which it
// removes before judging the result.
extern char** environ;

namespace {

constexpr int kSkip = 77;

using Bytes = std::vector<std::uint8_t>;

// Network headers carry the high byte first; the pcap headers below are written low byte first,
// hence the two families of helpers.
void put_be16(Bytes& b, unsigned v) {
  b.push_back(static_cast<std::uint8_t>(v >> 8));
  b.push_back(static_cast<std::uint8_t>(v));
}
void put_le16(Bytes& b, unsigned v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put_le32(Bytes& b, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) b.push_back(static_cast<std::uint8_t>(v >> shift));
}

// One's complement sum over 16-bit words, as IPv4 and UDP checksums use.
std::uint32_t sum16(std::span<const std::uint8_t> data, std::uint32_t sum = 0) {
  for (std::size_t i = 0; i < data.size(); i += 2) {
    const unsigned hi = data[i];
    // An odd last byte counts as the high half of a word padded with zero. Because of that, only
    // the last part of a chained sum may have odd length; the pseudo-header is 12 bytes, so it can
    // go first.
    const unsigned lo = i + 1 < data.size() ? data[i + 1] : 0;
    sum += (hi << 8) | lo;
  }
  return sum;
}
// Adds the carries back in until 16 bits remain, then inverts. One round may not do: 0x1FFFF
// becomes 0x10000, then 0x0001, and the result is 0xFFFE.
std::uint16_t fold(std::uint32_t sum) {
  while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
  return static_cast<std::uint16_t>(~sum & 0xFFFF);
}

Bytes udp_frame(std::span<const std::uint8_t> payload) {
  const std::array<std::uint8_t, 4> src = {198, 18, 0, 1};
  const std::array<std::uint8_t, 4> dst = {239, 255, 255, 253};
  const unsigned udp_len = 8 + static_cast<unsigned>(payload.size());

  Bytes udp;
  put_be16(udp, 40427);
  put_be16(udp, devlib::kSlpPort);
  put_be16(udp, udp_len);
  // The checksum field must be zero while the sum is taken; bytes 6 and 7 are filled in
  // afterwards.
  put_be16(udp, 0);
  udp.insert(udp.end(), payload.begin(), payload.end());
  // The pseudo-header enters the UDP checksum but is never put in the frame.
  Bytes pseudo(src.begin(), src.end());
  pseudo.insert(pseudo.end(), dst.begin(), dst.end());
  pseudo.push_back(0);
  pseudo.push_back(17);
  put_be16(pseudo, udp_len);
  std::uint16_t udp_sum = fold(sum16(udp, sum16(pseudo)));
  // In UDP over IPv4 a checksum of zero means that none was computed, so a computed zero is sent
  // as 0xFFFF.
  if (udp_sum == 0) udp_sum = 0xFFFF;
  udp[6] = static_cast<std::uint8_t>(udp_sum >> 8);
  udp[7] = static_cast<std::uint8_t>(udp_sum);

  Bytes ip = {0x45, 0x00};
  put_be16(ip, 20 + udp_len);
  put_be16(ip, 1);  // identification
  put_be16(ip, 0);  // no fragments
  ip.push_back(5);  // TTL
  ip.push_back(17);
  // Placeholder at bytes 10 and 11, patched once the addresses are in place, since the sum covers
  // the whole 20-byte header.
  put_be16(ip, 0);
  ip.insert(ip.end(), src.begin(), src.end());
  ip.insert(ip.end(), dst.begin(), dst.end());
  const std::uint16_t ip_sum = fold(sum16(ip));
  ip[10] = static_cast<std::uint8_t>(ip_sum >> 8);
  ip[11] = static_cast<std::uint8_t>(ip_sum);

  // The group's multicast MAC, a locally administered source.
  Bytes frame = {0x01, 0x00, 0x5E, 0x7F, 0xFF, 0xFD, 0x02, 0x00, 0x00, 0x00, 0x00, 0x01, 0x08, 0x00};
  frame.insert(frame.end(), ip.begin(), ip.end());
  frame.insert(frame.end(), udp.begin(), udp.end());
  return frame;
}

// Lays out the 24-byte file header, then a 16-byte record header and the frame. The magic number's
// byte order tells the reader how to read the other header fields.
Bytes pcap_file(const Bytes& frame) {
  Bytes out;
  put_le32(out, 0xA1B2C3D4);
  put_le16(out, 2);
  put_le16(out, 4);
  put_le32(out, 0);
  put_le32(out, 0);
  put_le32(out, 65535);
  put_le32(out, 1);  // Ethernet
  put_le32(out, 1700000000);
  put_le32(out, 0);
  // Captured and original length are equal, which marks the packet as not cut short.
  put_le32(out, static_cast<std::uint32_t>(frame.size()));
  put_le32(out, static_cast<std::uint32_t>(frame.size()));
  out.insert(out.end(), frame.begin(), frame.end());
  return out;
}

// Runs tshark on the file with its output in `out_path`; the exit status,
// or -ENOENT when tshark cannot be started.
int run_tshark(const std::string& pcap_path, const std::string& out_path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // File actions run in the order they were added, so stderr is pointed at the output file only
  // after stdout has been opened on it.
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::string prog = "tshark", r = "-r", v = "-V", file = pcap_path;
  std::array<char*, 5> argv = {prog.data(), r.data(), file.data(), v.data(), nullptr};
  pid_t pid = 0;
  const int err = posix_spawnp(&pid, "tshark", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // posix_spawnp returns the error number itself. Negating it keeps it apart from exit statuses,
  // which are never negative.
  if (err != 0) return -err;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -errno;
  }
  // Death by a signal is reported as the shell does: signal 9 gives 137, so it cannot pass for
  // exit 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

bool contains(const std::string& text, const char* what) { return text.find(what) != std::string::npos; }

}  // namespace

int main() {
  namespace fs = std::filesystem;
  char dir_template[] = "/tmp/slp_tshark_XXXXXX";
  if (::mkdtemp(dir_template) == nullptr) {
    std::perror("mkdtemp");
    return 1;
  }
  const fs::path dir = dir_template;
  const std::string pcap_path = dir / "attribute_request.pcap";
  const std::string out_path = dir / "tshark.txt";
  {
    const Bytes file = pcap_file(udp_frame(devlib::slp_attribute_request()));
    // The temporary stream closes at the end of this statement, so the whole capture is on disk
    // before tshark opens it.
    std::ofstream(pcap_path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                                    static_cast<std::streamsize>(file.size()));
  }
  const int status = run_tshark(pcap_path, out_path);
  std::ifstream in(out_path);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::error_code ignored;
  fs::remove_all(dir, ignored);

  // Decided before the text checks, which would all be judged on missing output if tshark never
  // ran.
  if (status == -ENOENT) {
    std::puts("tshark not installed: skipped");
    return kSkip;
  }
  std::fputs(text.c_str(), stdout);
  int failures = 0;
  // Counts failures instead of stopping at the first, so one run reports every check that fails.
  auto check = [&failures](bool ok, const char* what) {
    if (!ok) {
      std::fprintf(stderr, "FAIL: %s\n", what);
      ++failures;
    }
  };
  check(status == 0, "tshark exits 0");
  check(contains(text, "Service Location Protocol"), "dissected as SLP");
  check(contains(text, "Attribute Request"), "function read as Attribute Request");
  check(contains(text, "service:printer.varda"), "service URL read");
  check(contains(text, "varda"), "scope read");
  check(!contains(text, "Malformed"), "no malformed-packet warning");
  check(!contains(text, "Expert Info (Error"), "no expert error");
  check(!contains(text, "Expert Info (Warning"), "no expert warning");
  if (failures == 0) std::puts("SLP Attribute Request dissects cleanly");
  return failures == 0 ? 0 : 1;
}

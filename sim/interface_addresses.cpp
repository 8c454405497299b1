#include "sim/interface_addresses.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <ifaddrs.h>
#include <netinet/in.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>

#include "devlib/platform/unique_fd.h"

extern char** environ;

namespace sim {

using devlib::UniqueFd;

namespace {

// IPv4 addresses as /15, IPv6 as /64; `extra` ends the line (flags).
std::string line_for(const char* verb, const IpAddress& a, const std::string& ifname, const char* extra6) {
  if (a.v6) return std::string("address ") + verb + " " + ip_text(a) + "/64 dev " + ifname + extra6 + "\n";
  return std::string("address ") + verb + " " + ip_text(a) + "/15 dev " + ifname + "\n";
}

// The interface name reaches ip as one word of a batch line (and a file
// name under /proc); anything that could split it, start a new command or
// leave the directory is refused outright.
bool acceptable_ifname(const std::string& ifname) {
  if (ifname.empty() || ifname.size() > 15 || ifname == "." || ifname == "..") return false;
  for (char c : ifname)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
          c == '.' || c == '@'))
      return false;
  return true;
}

// Splits off the addresses outside the test ranges: the simulator never puts
// them on an interface, nor takes them away.
std::vector<IpAddress> inside_test_ranges(const std::vector<IpAddress>& requested, std::string& skipped) {
  std::vector<IpAddress> addresses;
  for (const auto& a : requested) {
    if (in_test_ranges(a))
      addresses.push_back(a);
    else
      skipped += (skipped.empty() ? "" : ", ") + ip_text(a);
  }
  return addresses;
}

std::string run_ip_batch(const std::string& batch) {
  std::array<int, 2> pipe_fds{};
  if (::pipe2(pipe_fds.data(), O_CLOEXEC) != 0) return std::string("pipe: ") + std::strerror(errno);
  UniqueFd read_end(pipe_fds[0]);
  UniqueFd write_end(pipe_fds[1]);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, read_end.get(), STDIN_FILENO);
  // The child must not inherit the signals the event loop blocks.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
  char arg0[] = "ip";
  char arg1[] = "-batch";
  char arg2[] = "-";
  char* argv[] = {arg0, arg1, arg2, nullptr};
  pid_t pid = 0;
  const int rc = ::posix_spawnp(&pid, "ip", &actions, &attr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return std::string("cannot start ip: ") + std::strerror(rc);
  read_end.reset();

  std::size_t done = 0;
  // ip may exit early on a bad line; a closed pipe must not kill us.
  struct sigaction ignore {};
  struct sigaction old {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGPIPE, &ignore, &old);
  while (done < batch.size()) {
    const ssize_t n = ::write(write_end.get(), batch.data() + done, batch.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  ::sigaction(SIGPIPE, &old, nullptr);
  write_end.reset();

  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return std::string("waitpid: ") + std::strerror(errno);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "ip -batch failed";
  return "";
}

}  // namespace

std::string address_batch(const std::vector<IpAddress>& addresses, const std::string& ifname) {
  std::string batch;
  // "replace" is idempotent: an address that is already there is no error.
  for (const auto& a : addresses) batch += line_for("replace", a, ifname, " nodad");
  return batch;
}

std::string address_removal_batch(const std::vector<IpAddress>& addresses, const std::string& ifname) {
  std::string batch;
  for (const auto& a : addresses) batch += line_for("del", a, ifname, "");
  return batch;
}

std::string change_interface_addresses(const std::vector<IpAddress>& added, const std::vector<IpAddress>& removed,
                                       const std::string& ifname) {
  // A write may give a printer any address; only test-range ones go on the
  // interface, the printer stays unreachable at any other.
  std::string skipped;
  const std::vector<IpAddress> to_add = inside_test_ranges(added, skipped);
  const std::string skip_note = skipped.empty() ? "" : "not added, outside the test ranges: " + skipped;
  std::string never_added;  // outside the test ranges: nothing to take away
  const std::vector<IpAddress> to_remove = inside_test_ranges(removed, never_added);
  if (to_add.empty() && to_remove.empty()) return skip_note;
  if (!acceptable_ifname(ifname)) return "bad interface name";
  // One ip for both: the simulator answers nobody while it waits for it.
  const std::string error =
      run_ip_batch(address_batch(to_add, ifname) + address_removal_batch(to_remove, ifname));
  if (!error.empty()) return error + " while changing the addresses of " + ifname;
  return skip_note;
}

std::string add_interface_addresses(const std::vector<IpAddress>& requested, const std::string& ifname) {
  return change_interface_addresses(requested, {}, ifname);
}

std::string promote_secondary_addresses(const std::string& ifname) {
  if (!acceptable_ifname(ifname)) return "bad interface name";
  const std::string path = "/proc/sys/net/ipv4/conf/" + ifname + "/promote_secondaries";
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CLOEXEC));
  if (!fd.valid()) return "cannot open " + path + ": " + std::strerror(errno);
  if (::write(fd.get(), "1\n", 2) != 2) return "cannot write " + path + ": " + std::strerror(errno);
  return "";
}

std::vector<IpAddress> interface_addresses_now(const std::string& ifname) {
  std::vector<IpAddress> out;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return out;
  const std::unique_ptr<ifaddrs, decltype(&::freeifaddrs)> owner(list, &::freeifaddrs);
  for (const ifaddrs* i = list; i != nullptr; i = i->ifa_next) {
    if (i->ifa_addr == nullptr || ifname != i->ifa_name) continue;
    if (i->ifa_addr->sa_family == AF_INET) {
      Ipv4Bytes b{};
      std::memcpy(b.data(), &reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr, 4);
      out.push_back(IpAddress::from_v4(b));
    } else if (i->ifa_addr->sa_family == AF_INET6) {
      Ipv6Bytes b{};
      std::memcpy(b.data(), &reinterpret_cast<const sockaddr_in6*>(i->ifa_addr)->sin6_addr, 16);
      out.push_back(IpAddress::from_v6(b));
    }
  }
  return out;
}

}  // namespace sim

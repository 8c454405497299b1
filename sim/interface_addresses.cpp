#include "sim/interface_addresses.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "devlib/platform/unique_fd.h"

extern char** environ;

namespace sim {

using devlib::UniqueFd;

std::string address_batch(const std::vector<IpAddress>& addresses, const std::string& ifname) {
  std::string batch;
  for (const auto& a : addresses) {
    // "replace" is idempotent: an address that is already there is no error.
    if (a.v6)
      batch += "address replace " + ip_text(a) + "/64 dev " + ifname + " nodad\n";
    else
      batch += "address replace " + ip_text(a) + "/15 dev " + ifname + "\n";
  }
  return batch;
}

std::string add_interface_addresses(const std::vector<IpAddress>& requested, const std::string& ifname) {
  // A write may give a printer any address; only test-range ones go on the
  // interface, the printer stays unreachable at any other.
  std::vector<IpAddress> addresses;
  std::string skipped;
  for (const auto& a : requested) {
    if (in_test_ranges(a))
      addresses.push_back(a);
    else
      skipped += (skipped.empty() ? "" : ", ") + ip_text(a);
  }
  const std::string skip_note = skipped.empty() ? "" : "not added, outside the test ranges: " + skipped;
  if (addresses.empty()) return skip_note;
  // The interface name reaches ip as one word of a batch line; anything that
  // could split it or start a new command is refused outright.
  if (ifname.empty() || ifname.size() > 15) return "bad interface name";
  for (char c : ifname)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
          c == '.' || c == '@'))
      return "bad interface name";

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

  const std::string batch = address_batch(addresses, ifname);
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
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "ip -batch failed while adding addresses to " + ifname;
  return skip_note;
}

}  // namespace sim

/*
 * Runs a program with an empty environment and returns its standard output, or nothing on any
 * failure. The output is read from a pipe first and the exit status collected afterwards, both
 * against one deadline. Text is handed back only when it was read to its end within the size limit
 * and the program exited with 0. Once the program has started, each path goes through wait_exit,
 * so that it is not left behind as a zombie.
 */
#include "ops/fixed_command.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <thread>

#include "devlib/platform/unique_fd.h"

namespace ops {
namespace {

// Reads the pipe until the program closes it, the limit passes or it says
// too much. False on any of the last two.
bool read_all(int fd, std::string& out, std::size_t max_bytes, std::chrono::steady_clock::time_point deadline) {
  std::array<char, 4096> buffer{};
  for (;;) {
    // Worked out anew on each turn, so interruptions and slow trickles of output cannot stretch
    // the limit. Less than a whole millisecond left counts as none.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    const ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    // Zero is the end of the output, the only way to success.
    if (n <= 0) return n == 0;
    // Tested before appending, so out never exceeds max_bytes; output of exactly that size still
    // passes.
    if (out.size() + static_cast<std::size_t>(n) > max_bytes) return false;
    out.append(buffer.data(), static_cast<std::size_t>(n));
  }
}

// The program's exit status, -1 when it did not exit normally. A program
// that closed its output but runs on past the deadline is killed: the
// caller must not wait on it without end.
int wait_exit(pid_t pid, std::chrono::steady_clock::time_point deadline) {
  int status = 0;
  for (;;) {
    // WNOHANG returns 0 while the program runs, so the deadline is looked at about every 10 ms.
    const pid_t ended = ::waitpid(pid, &status, WNOHANG);
    if (ended == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (ended < 0 && errno != EINTR) return -1;
    if (std::chrono::steady_clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ::kill(pid, SIGKILL);
  // SIGKILL cannot be caught or ignored, so this blocking wait is for the kernel to end the
  // program; it also reaps it.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return -1;
}

}  // namespace

bool running_as_root() { return ::geteuid() == 0; }

std::optional<std::string> fixed_command_output(const char* program, const std::vector<std::string>& argv,
                                                std::size_t max_bytes, std::chrono::milliseconds limit) {
  if (program == nullptr || program[0] != '/' || argv.empty()) return std::nullopt;
  std::array<int, 2> pipe_fds{-1, -1};
  // Close-on-exec keeps both pipe ends out of the program; the copy that dup2 puts on its standard
  // output does not inherit the flag.
  if (::pipe2(pipe_fds.data(), O_CLOEXEC) != 0) return std::nullopt;
  devlib::UniqueFd read_end(pipe_fds[0]);
  devlib::UniqueFd write_end(pipe_fds[1]);

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return std::nullopt;
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, write_end.get(), STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<char*> args;
  // The pointers lead into argv's strings, which outlive the spawn call.
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  std::array<char*, 1> no_environment{nullptr};
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, program, &actions, nullptr, args.data(), no_environment.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return std::nullopt;
  // While this process holds a write end, the pipe never reports its end and read_all would run
  // into the deadline.
  write_end.reset();

  std::string out;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  const bool complete = read_all(read_end.get(), out, max_bytes, deadline);
  // Without the kill, wait_exit could sit out the rest of the limit after too much output. The pid
  // is not yet reaped, so it still names this program.
  if (!complete) ::kill(pid, SIGKILL);
  const int exit_code = wait_exit(pid, deadline);
  if (!complete || exit_code != 0) return std::nullopt;
  return out;
}

}  // namespace ops

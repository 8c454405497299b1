/*
 * Sends an echo to one address and turns the result code into a message and an exit status.
 * configure() settles the address, its family and the two waits, and run() relies on them without
 * checking again. The calls that touch the network go through two callable members set in the
 * constructor, so run() itself does not depend on which library function serves which family.
 */
#include "cli/ping_command.h"

#include <sys/socket.h>

#include <ostream>

#include "cli/device_session.h"
#include "cli/exit_status.h"
#include "cli/typed_address.h"
#include "devlib/icmp/icmp_echo.h"
#include "ops/messages.h"

namespace qolmax::cli {

// The first callable hides the choice between the IPv4 and IPv6 functions behind one signature;
// the second maps the same flag to the address family.
PingCommand::PingCommand()
    : echo_([](bool ipv6, const char* address, std::uint16_t retry_wait, std::uint16_t timeout) {
        return ipv6 ? devlib::kvt_lib_ping6(address, retry_wait, timeout)
                    : devlib::kvt_lib_ping(address, retry_wait, timeout);
      }),
      echo_not_permitted_([](bool ipv6) { return devlib::echo_not_permitted(ipv6 ? AF_INET6 : AF_INET); }) {}

std::string_view PingCommand::summary() const {
  return "tell whether an IPv4 or IPv6 address answers an echo (ping ADDRESS)";
}

std::vector<OptionSpec> PingCommand::options() const {
  return {
      {"address", "ADDR", "the address (instead of the ADDRESS operand)"},
      {"retry-wait", "S", "seconds before the one retry of a silent IPv4 address (default 10)"},
      {"timeout", "S", "seconds to wait for each echo reply (default 3)"},
  };
}

bool PingCommand::configure(const ParsedOptions& options, std::string& error) {
  const auto option = options.value("address");
  // Giving both forms is refused even when they name the same address. An empty operand counts as
  // not given.
  if (option && !operand_.empty()) {
    error = "give the address once";
    return false;
  }
  const std::string typed = option.value_or(operand_);
  if (typed.empty()) {
    error = "the address is missing";
    return false;
  }
  // This computer sends the echo itself: a link-local address may name
  // the interface it leaves by.
  const auto address = read_typed_address(typed, devlib::ZoneRule::kExistingInterface, "", error);
  if (!address) return false;
  // not_one_host() returns null for a usable address, otherwise the phrase that completes the
  // message.
  if (const char* why = not_one_host(*address, true)) {
    error = "'" + typed + "' is " + why + ", not one host's address; nothing was sent";
    return false;
  }
  // From here on the parsed address's own text is used, so the output may differ in spelling from
  // what was typed.
  address_ = address->text();
  ipv6_ = address->family == AF_INET6;
  if (const auto text = options.value("retry-wait")) {
    const auto value = parse_unsigned(*text, 0, 600);
    if (!value) error = "--retry-wait needs a whole number from 0 to 600, not '" + *text + "'";
    // The fallback 10 merely fills the field when parsing failed, as error then makes configure()
    // return false. The upper limit of 600 fits in 16 bits, so the cast loses nothing.
    retry_wait_ = static_cast<std::uint16_t>(value.value_or(10));
  }
  if (const auto text = options.value("timeout")) {
    const auto value = parse_unsigned(*text, 1, 600);
    // The first message is kept: "--retry-wait 700 --timeout 0" reports just the retry wait.
    if (!value && error.empty()) error = "--timeout needs a whole number from 1 to 600, not '" + *text + "'";
    timeout_ = static_cast<std::uint16_t>(value.value_or(3));
  }
  // Success is judged by error alone, so the caller must pass in an empty string.
  return error.empty();
}

int PingCommand::run(std::ostream& out, std::ostream& err) {
  const bool ipv6 = ipv6_;
  const devlib::ResultCode r = echo_(ipv6, address_.c_str(), retry_wait_, timeout_);
  // An answer and a silence are both findings and go to out; the other results go to err. Silence
  // and failure share kExitFailure, so the stream is what tells them apart.
  switch (r) {
    case devlib::rc::kEchoAnswered:
      out << address_ << " answers\n";
      return kExitOk;
    case devlib::rc::kNoEcho:
      out << address_ << " does not answer\n";
      return kExitFailure;
    case devlib::rc::kOperationCancelled:
      err << "cancelled\n";
      return kExitFailure;
    case devlib::rc::kNetworkUnreachable:
      print_message(err, ops::msg::kIpv6Unreachable);
      return kExitFailure;
    case devlib::rc::kIcmpHandleNotOpened:
    case devlib::rc::kIpv6IcmpHandleNotOpened:
      // Permission is looked into only after a handle failed to open, to tell a missing right from
      // other causes; the result code is printed either way.
      if (echo_not_permitted_(ipv6)) {
        err << "this user may not send an ICMP echo: the system allows unprivileged ping sockets only to the groups "
               "in net.ipv4.ping_group_range (ask the administrator to include one of yours), and raw sockets only "
               "with CAP_NET_RAW ("
            << r << ")\n";
        return kExitFailure;
      }
      err << "the echo could not be sent (" << r << ")\n";
      return kExitFailure;
    default:
      err << "the echo could not be sent (" << r << ")\n";
      return kExitFailure;
  }
}

}  // namespace qolmax::cli

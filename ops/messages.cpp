#include "ops/messages.h"

#include <algorithm>
#include <array>
#include <utility>

namespace ops {
namespace {

constexpr std::array<std::pair<int, const char*>, 25> kTexts{{
    {msg::kCompleted, "The operation completed successfully."},
    {msg::kConfirmReset, "Reset the network settings of this printer to the factory defaults?"},
    {msg::kStatus4098, "The printer refused the settings (status 4098)."},
    {msg::kStatus4097, "The printer refused the settings (status 4097)."},
    {msg::kStatus4100, "The printer refused the settings (status 4100)."},
    {msg::kWriteFailed, "The settings could not be written to the printer."},
    {msg::kAddressInvalid, "An address is not valid."},
    {msg::kPasswordDigitsOnly, "A password may hold only the digits 0 to 9, at most 7 of them."},
    {msg::kAddressInUse, "The new address is already in use on the network."},
    {msg::kNothingChanged, "Nothing was changed."},
    {msg::kNoAnswer, "The printer does not answer."},
    {msg::kNoMethodTicked, "Automatic addressing needs at least one of RARP, BOOTP and DHCP."},
    {msg::kPasswordWrongOrChangeFailed, "The password is wrong, the new passwords differ, or the change failed."},
    {msg::kPasswordWrong, "The password is wrong."},
    {msg::kIpv6Unreachable, "The IPv6 network is unreachable."},
    {msg::kSettingsUnreadable, "The printer was found, but its settings could not be read."},
    {msg::kNotThatPrinter,
     "This address is not that printer: another device answers there. Search again; nothing was changed."},
    {msg::kEchoNotPermitted,
     "This computer does not allow this user to send an ICMP echo (ping), so the program cannot check whether the "
     "new address is free; nothing was changed. Ask the administrator to include your group in "
     "net.ipv4.ping_group_range."},
    {msg::kFirewallActive,
     "No printer answered on any network interface, and a firewall is active on this computer: it most likely "
     "drops the printers' replies to the search's broadcasts and multicasts. As root, let them in with one of "
     "these commands (see \"Firewall\" in the help):"},
    {msg::kFirewallPossible,
     "No printer answered on any network interface. A firewall on this computer may be dropping the printers' "
     "replies to the search's broadcasts and multicasts. If one is active, let them in as root with one of these "
     "commands (see \"Firewall\" in the help):"},
    {msg::kAddressNotValid, "Type an IPv4 or IPv6 address, or an IPv4 prefix such as 198.18.4.0/22."},
    {msg::kAddressPrefixTooLarge, "A prefix may stand for at most 4096 addresses (/20 or longer)."},
    {msg::kAddressesTooMany, "The list would stand for more than 16384 addresses; remove some or use smaller prefixes."},
    {msg::kAddressAlreadyListed, "This address is already in the list."},
    {msg::kNone, ""},
}};

}  // namespace

const char* message_text(int number) {
  const auto* it = std::find_if(kTexts.begin(), kTexts.end(), [number](const auto& p) { return p.first == number; });
  return it == kTexts.end() ? "" : it->second;
}

}  // namespace ops

/*
 * Picks the network interfaces that discovery sends through. A process-wide list of names, guarded
 * by a mutex, narrows the choice, and an empty list means no restriction.
 * current_discovery_interfaces lists the interfaces afresh and passes them with a copy of the
 * names to choose_discovery_interfaces, which depends on its arguments alone.
 */
#include "devlib/platform/discovery_interfaces.h"

#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <mutex>

namespace devlib {
namespace {

std::mutex& selection_mutex() {
  static std::mutex m;
  return m;
}

std::vector<std::string>& selection() {
  static std::vector<std::string> names;
  return names;
}

bool has_ipv4(const NetInterface& n) {
  return std::any_of(n.addresses.begin(), n.addresses.end(),
                     [](const InterfaceAddress& a) { return a.family == AF_INET; });
}

bool is_wanted(const std::vector<std::string>& wanted, const std::string& name) {
  return wanted.empty() || std::find(wanted.begin(), wanted.end(), name) != wanted.end();
}

}  // namespace

DiscoveryChoice choose_discovery_interfaces(const InterfaceListing& listing, const std::vector<std::string>& wanted,
                                            std::size_t bound) {
  DiscoveryChoice choice;
  for (const std::string& name : wanted) {
    const bool listed = std::any_of(listing.interfaces.begin(), listing.interfaces.end(),
                                    [&](const NetInterface& n) { return n.name == name; });
    // A wanted interface that exists but is down or lacks IPv4 appears neither here nor in
    // skipped; it is simply left out.
    if (!listed) choice.unknown.push_back(name);
  }
  for (const NetInterface& n : listing.interfaces) {
    if (n.loopback || !n.oper_up || n.index == 0 || !is_wanted(wanted, n.name)) continue;
    // The two abilities are judged apart: a tunnel with IPv4 and multicast but no broadcast flag
    // is kept with ipv4 false, while an interface with IPv6 alone gets false twice and is dropped.
    DiscoveryInterface d{n.name, n.index, n.broadcast && has_ipv4(n), n.multicast && has_ipv4(n)};
    if (!d.ipv4 && !d.multicast) continue;
    // Tested after the filters, so unusable interfaces do not use up the bound. With a listing in
    // index order, the lowest indexes win.
    if (choice.used.size() >= bound) {
      choice.skipped.push_back(n.name);
      continue;
    }
    choice.used.push_back(std::move(d));
  }
  return choice;
}

ResultCode kvt_lib_select_interfaces(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    // IF_NAMESIZE counts the terminating NUL. The names are all checked before the list is
    // replaced, so a refused call leaves the former selection in force.
    if (name.empty() || name.size() >= IF_NAMESIZE) return rc::kInvalidArgument;
  }
  const std::lock_guard lock(selection_mutex());
  selection() = names;
  return rc::kSuccess;
}

std::vector<std::string> selected_interface_names() {
  const std::lock_guard lock(selection_mutex());
  return selection();
}

DiscoveryChoice current_discovery_interfaces() {
  return choose_discovery_interfaces(list_interfaces(), selected_interface_names());
}

}  // namespace devlib

/*
 * Reads a printer's settings over SNMP into a device record, and refreshes an identity entry
 * together with an IPv6 address at which the printer answers. A small reader gathers the GETs of
 * one operation into a single value block, from which the fill functions then copy. Both
 * operations first make sure that the printer answers, waiting and trying once more if it is
 * silent, and treat most later GETs as optional. The list of GETs and the fill step are also
 * offered separately, so that another caller can run the requests its own way.
 */
#include "devlib/settings/settings_read.h"

#include <sys/socket.h>

#include <algorithm>
#include <initializer_list>

#include "devlib/core/library.h"
#include "devlib/platform/address_text.h"
#include "devlib/snmp/snmp_transport.h"
#include "devlib/snmp/snmp_value_block.h"

namespace devlib {
namespace {

using V = SnmpVarCode;

constexpr std::uint16_t kMethodsTimeout = 3;
// The three method values are separate bits, so their sum works as a set of flags.
constexpr std::uint16_t kMethodDhcp = 4;
constexpr std::uint16_t kMethodBootp = 1;
constexpr std::uint16_t kMethodRarp = 2;

// Anything but the on value counts as off, including the zero of a switch that was never read.
std::int16_t on_or_off(std::int32_t value) { return value == kSwitchOn ? kSwitchOn : kSwitchOff; }

// Copies at most `limit` characters of a block field (which may lack a
// terminator) into a record text field.
template <std::size_t N, std::size_t M>
void copy_text(std::array<char, N>& to, const std::array<char, M>& from, std::size_t limit) {
  // Zeroing first supplies the terminator, provided the limit is below the size of the target; the
  // callers here pass size minus one.
  to.fill('\0');
  std::size_t n = 0;
  while (n < limit && n < M && n < N && from[n] != '\0') ++n;
  std::copy_n(from.begin(), n, to.begin());
}

// Holds one block for a whole series of GETs, so values from earlier requests can be read after
// later ones. It keeps the address pointer without copying the text, which must therefore outlive
// the reader.
class Reader {
 public:
  Reader(const char* address, std::uint16_t timeout, std::uint16_t port)
      : address_(address), timeout_(timeout), port_(port) {}
  ResultCode get(std::span<const V> codes) { return snmp_get_v4(address_, codes, timeout_, block_, port_); }
  ResultCode get(std::initializer_list<V> codes) { return get(std::span(codes.begin(), codes.size())); }
  const SnmpValueBlock& block() const { return block_; }

 private:
  const char* address_;
  std::uint16_t timeout_;
  std::uint16_t port_;
  SnmpValueBlock block_{};
};

void fill_identity_and_ipv4(const SnmpValueBlock& b, DeviceRecord& r) {
  copy_text(r.product_name, b.product_name, r.product_name.size() - 1);
  r.machine_name = b.machine_name;
  r.location = b.location;
  r.ext_value = b.ext_value;
  // A frame code without a mapping becomes 0 here, the same as when NetWare is off.
  r.netware_frame_type =
      static_cast<std::int16_t>(b.netware_enabled == kSwitchOn ? netware_bit_from_snmp_code(b.netware_frame_code) : 0);
  r.appletalk_state = b.appletalk;
  r.ipv4_address = b.ipv4_address;
  r.default_gateway = b.default_gateway;
  r.subnet_mask = b.subnet_mask;
  // The three method switches are copied as read, without folding to on or off, and the method
  // flags are not set here; ipv4_methods_from does both.
  r.ipv4_dhcp = static_cast<std::int16_t>(b.ipv4_dhcp);
  r.ipv4_bootp = static_cast<std::int16_t>(b.ipv4_bootp);
  r.ipv4_rarp = static_cast<std::int16_t>(b.ipv4_rarp);
}

void fill_ipv6(const SnmpValueBlock& b, DeviceRecord& r) {
  // Not folded to on or off like the three switches below, so a value that is neither, such as the
  // one for a printer without IPv6, stays visible in the record.
  r.ipv6_enabled = static_cast<std::uint8_t>(b.ipv6_enabled);
  r.ipv6_gateway_prefix_length = static_cast<std::int16_t>(b.ipv6_gateway_prefix_length);
  r.ipv6_gateway = b.ipv6_gateway;
  r.ipv6_manual_enabled = static_cast<std::uint8_t>(on_or_off(b.ipv6_manual_enabled));
  r.ipv6_manual_prefix_length = static_cast<std::int16_t>(b.ipv6_manual_prefix_length);
  r.ipv6_manual_address = b.ipv6_manual_address;
  r.dhcpv6_enabled = static_cast<std::uint8_t>(on_or_off(b.dhcpv6_enabled));
  r.dhcpv6_address = b.dhcpv6_address;
  r.ipv6_stateless_enabled = static_cast<std::uint8_t>(on_or_off(b.ipv6_stateless_enabled));
  r.ipv6_stateless_addresses[0] = b.stateless_address;
  r.ipv6_link_local_address = b.ipv6_link_local_address;
}

// One IPv6 address candidate of the refresh: the switch that offers it, the
// GET that reads it, and where the block keeps it.
struct Candidate {
  std::int32_t SnmpValueBlock::*enabled;  // null: always tried
  V code;
  Ipv6Text SnmpValueBlock::*address;
};

// The order is the preference, since the refresh stops at the first address that answers. With
// stateless and manual on and DHCPv6 off, it tries stateless, then manual, then link-local.
constexpr Candidate kCandidates[] = {
    {&SnmpValueBlock::ipv6_stateless_enabled, V::kStatelessAddress, &SnmpValueBlock::stateless_address},
    {&SnmpValueBlock::dhcpv6_enabled, V::kDhcpv6Address, &SnmpValueBlock::dhcpv6_address},
    {&SnmpValueBlock::ipv6_manual_enabled, V::kIpv6ManualAddress, &SnmpValueBlock::ipv6_manual_address},
    {nullptr, V::kIpv6LinkLocalAddress, &SnmpValueBlock::ipv6_link_local_address},
};

constexpr V kKindCheckGet[] = {V::kKindCheck};
constexpr V kProductNameGet[] = {V::kProductName};
constexpr V kNameGet[] = {V::kMachineName, V::kLocation};
constexpr V kLegacyGet[] = {V::kExtValue, V::kNetwareEnabled, V::kNetwareFrameCode, V::kAppletalk};
constexpr V kIpv4Get[] = {V::kIpv4Address, V::kDefaultGateway, V::kSubnetMask};
constexpr V kIpv6SwitchesGet[] = {V::kIpv6Enabled, V::kIpv6ManualEnabled, V::kDhcpv6Enabled,
                                  V::kIpv6StatelessEnabled};
constexpr V kIpv6GatewayGet[] = {V::kIpv6GatewayPrefixLength, V::kIpv6Gateway};
constexpr V kIpv6ManualGet[] = {V::kIpv6ManualPrefixLength, V::kIpv6ManualAddress};
constexpr V kDhcpv6Get[] = {V::kDhcpv6Address};
constexpr V kStatelessGet[] = {V::kStatelessAddress};
constexpr V kLinkLocalGet[] = {V::kIpv6LinkLocalAddress};

// The kind check must stay first: device_read_settings_snmp takes the front element as its gate
// and runs the rest only after that has succeeded.
constexpr std::span<const V> kSettingsReadGets[] = {
    kKindCheckGet,   kProductNameGet,  kNameGet,       kLegacyGet,    kIpv4Get,      kIpv4MethodCodes,
    kIpv6SwitchesGet, kIpv6GatewayGet, kIpv6ManualGet, kDhcpv6Get,    kStatelessGet, kLinkLocalGet,
};

}  // namespace

std::span<const std::span<const SnmpVarCode>> settings_read_gets() { return kSettingsReadGets; }

void settings_fill_record(const SnmpValueBlock& block, DeviceRecord& record) {
  fill_identity_and_ipv4(block, record);
  fill_ipv6(block, record);
}

ResultCode device_read_settings_snmp(const char* ipv4_address, DeviceRecord* record, std::uint16_t wake_wait,
                                     std::uint16_t timeout, std::uint16_t port) {
  if (record == nullptr || ipv4_address == nullptr) return rc::kInvalidArgument;
  Reader reader(ipv4_address, timeout, port);

  const std::span<const V> kind_check = settings_read_gets().front();
  ResultCode kind = reader.get(kind_check);
  // Only silence earns a second try after the wait; an answer that the device is of another kind,
  // or a transport error, is final.
  if (kind == rc::kNoReply) {
    kvt_lib_wait_pumping(wake_wait);
    kind = reader.get(kind_check);
  }
  // Only a printer that answered as one of the family is read; a transport
  // failure here is passed up rather than reported as an empty success.
  if (kind != rc::kSuccess) return kind;

  // Later results are not looked at: a GET that fails leaves its fields at
  // the block's zeros.
  for (std::span<const V> codes : settings_read_gets().subspan(1)) reader.get(codes);

  // Fields whose GET failed are overwritten with zeros too, so the record's earlier values do not
  // survive a partial read.
  settings_fill_record(reader.block(), *record);
  return rc::kSuccess;
}

// A result of 0 can mean a failed read or that all three methods are off. The record tells them
// apart only in part: it is left untouched on failure, while a successful read rewrites its
// switches and flags.
std::uint16_t snmp_read_ipv4_methods(const char* ipv4_address, DeviceRecord& record, std::uint16_t port) {
  if (ipv4_address == nullptr) return 0;
  Reader reader(ipv4_address, kMethodsTimeout, port);
  if (reader.get(kIpv4MethodCodes) != rc::kSuccess) return 0;
  return ipv4_methods_from(reader.block(), record);
}

// DHCP and BOOTP on with RARP off give 4 + 1 = 5. The record is changed as well as the flags
// returned, so a caller that wants to choose which fields to keep passes a copy, as the SLP
// completion does.
std::uint16_t ipv4_methods_from(const SnmpValueBlock& b, DeviceRecord& record) {
  record.ipv4_dhcp = on_or_off(b.ipv4_dhcp);
  record.ipv4_bootp = on_or_off(b.ipv4_bootp);
  record.ipv4_rarp = on_or_off(b.ipv4_rarp);
  const auto flags = static_cast<std::uint16_t>((b.ipv4_dhcp == kSwitchOn ? kMethodDhcp : 0) +
                                                (b.ipv4_bootp == kSwitchOn ? kMethodBootp : 0) +
                                                (b.ipv4_rarp == kSwitchOn ? kMethodRarp : 0));
  record.ipv4_method_flags = flags;
  return flags;
}

ResultCode device_identify_refresh_v4(const char* ipv4_address, std::uint16_t wake_wait, std::uint16_t timeout,
                                      IdentityEntry* entry, std::uint16_t port) {
  if (ipv4_address == nullptr || entry == nullptr) return rc::kInvalidArgument;
  return device_identify_refresh_v4_within(TargetScope::of_this_computer(), ipv4_address, wake_wait, timeout, entry,
                                           port);
}

// Works on a local entry, so the caller's stays as it was if the printer cannot be identified.
// Once identification has succeeded the entry is always written, even if later GETs fail.
ResultCode device_identify_refresh_v4_within(const TargetScope& ipv6_scope, const char* ipv4_address,
                                             std::uint16_t wake_wait, std::uint16_t timeout, IdentityEntry* entry,
                                             std::uint16_t port) {
  if (ipv4_address == nullptr || entry == nullptr) return rc::kInvalidArgument;
  std::uint8_t bytes[4] = {};
  // A first byte of 0 or 255 cannot belong to a single host, so such an address is turned away
  // before anything is sent.
  if (addr_text_to_bytes(AF_INET, ipv4_address, bytes) != rc::kAddressConverted || bytes[0] == 0 || bytes[0] == 255) {
    return rc::kAddressNotUsable;
  }

  IdentityEntry local{};
  ResultCode r = snmp_identify_v4(ipv4_address, timeout, local, port);
  if (r == rc::kNoReply) {
    kvt_lib_wait_pumping(wake_wait);
    r = snmp_identify_v4(ipv4_address, timeout, local, port);
  }
  if (r != rc::kSuccess) return r;
  local.address_status = kReachAnswers;

  Reader reader(ipv4_address, timeout, port);
  // The IPv6 switch travels with the product name: if this GET fails, the switch stays zero in the
  // block and the printer is entered as having IPv6 off.
  r = reader.get({V::kProductName, V::kIpv6Enabled});
  if (r == rc::kSuccess) copy_text(local.product_name, reader.block().product_name, local.product_name.size() - 1);

  // The result is not tested. If the switches did not arrive they read as zero, and only the
  // link-local candidate, which has no switch, is tried.
  r = reader.get({V::kIpv6ManualEnabled, V::kDhcpv6Enabled, V::kIpv6StatelessEnabled});
  if (reader.block().ipv6_enabled == kSwitchOn) {
    local.ipv6_enabled = kSwitchOn;
    for (const Candidate& c : kCandidates) {
      if (c.enabled != nullptr && reader.block().*c.enabled != kSwitchOn) continue;
      r = reader.get({c.code});
      if (r != rc::kSuccess) continue;
      const Ipv6Text& address = reader.block().*c.address;
      IdentityEntry probe{};
      // The order saves traffic and keeps to the scope: an empty address or one outside the scope
      // is skipped before any IPv6 request goes out. What the probe reports is discarded; only the
      // fact that it was answered counts.
      if (address[0] != '\0' && ipv6_scope.allows_ipv6(field_text(address)) &&
          snmp_identify_v6(address.data(), timeout, probe, port) == rc::kSuccess) {
        local.ipv6_access_address = address;
        local.ipv6_reach = kReachAnswers;
        break;
      }
    }
  } else {
    local.ipv6_enabled = kSwitchOff;
  }
  *entry = local;
  // This is the result of the last GET made, not of the IPv6 probe, so a filled entry can come
  // with a code other than success, and success does not mean that an IPv6 address was found.
  return r;
}

}  // namespace devlib

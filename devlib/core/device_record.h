#pragma once
// The one description of a printer that the program passes around: flat,
// fixed-width, zero-filled, copied whole. A device's identity is mac_address.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace devlib {

inline constexpr std::size_t kIpv4TextSize = 22;
inline constexpr std::size_t kIpv6TextSize = 65;
inline constexpr std::size_t kStatelessAddressCount = 6;

using MacAddress = std::array<std::uint8_t, 6>;
// A MAC as one integer, for the hashes that find a printer by its MAC.
constexpr std::uint64_t mac_key(const MacAddress& mac) {
  std::uint64_t key = 0;
  for (const std::uint8_t byte : mac) key = key << 8 | byte;
  return key;
}
using Ipv4Text = std::array<char, kIpv4TextSize>;
using Ipv6Text = std::array<char, kIpv6TextSize>;
// An interface name with its terminator (IFNAMSIZ).
inline constexpr std::size_t kInterfaceNameSize = 16;
using InterfaceName = std::array<char, kInterfaceNameSize>;

// Enable switches follow the printers' convention.
inline constexpr std::uint8_t kSwitchOn = 1;
inline constexpr std::uint8_t kSwitchOff = 2;
inline constexpr std::uint8_t kIpv6NotPresent = 3;  // ipv6_enabled: printer has no IPv6 settings

// appletalk_state values
inline constexpr std::int16_t kAppletalkStateOff = 0;
inline constexpr std::int16_t kAppletalkStateOn = 2;

// ipv6_auto_flag values: whether the printer's IPv6 address comes by an
// automatic method (the list shows "manual" only for kIpv6AddressManual).
inline constexpr std::int16_t kIpv6AddressManual = 0;      // the manual address is the one in use
inline constexpr std::int16_t kIpv6AddressAutomatic = 1;   // set before a write: an automatic method is on
inline constexpr std::int16_t kIpv6AddressSearched = 5;    // set by the search's address choice

// found_by values
inline constexpr std::uint32_t kFoundByCompletionSilent = 0;
inline constexpr std::uint32_t kFoundByP33717v11 = 1;
inline constexpr std::uint32_t kFoundByP33717v10 = 2;
inline constexpr std::uint32_t kFoundBySlp = 3;
// Heard only by the identification sent to an address the user gave: a
// printer beyond the broadcasts' reach, so its writes go over SNMP too.
inline constexpr std::uint32_t kFoundBySnmpAddress = 4;

// address_status / ipv6_reach values
inline constexpr std::uint8_t kReachNoAnswer = 0;
inline constexpr std::uint8_t kReachDuplicate = 1;
inline constexpr std::uint8_t kReachAnswers = 2;
inline constexpr std::uint8_t kReachWritten = 3;
inline constexpr std::uint8_t kReachSlpSilent = 4;  // address_status only

struct DeviceRecord {
  MacAddress mac_address{};
  std::array<char, 128> product_name{};
  std::uint16_t machine_name_charset = 0;
  std::array<char, 32> machine_name{};  // zero-padded; 32 characters carry no terminator
  std::uint16_t location_charset = 0;
  std::array<char, 32> location{};  // zero-padded; 32 characters carry no terminator
  std::int16_t appletalk_state = 0;
  std::int16_t netware_frame_type = 0;
  std::uint16_t aux_word = 0;
  std::int32_t ext_value = 0;
  std::array<std::uint8_t, 32> interface_info{};
  std::array<char, 20> password_scrambled{};
  std::uint32_t found_by = 0;
  std::uint8_t address_status = 0;
  std::uint16_t ipv4_method_flags = 0;
  std::uint8_t aux_byte = 0;
  Ipv4Text ipv4_address{};
  Ipv4Text default_gateway{};
  Ipv4Text subnet_mask{};
  std::int16_t ipv4_bootp = 0;
  std::int16_t ipv4_rarp = 0;
  std::int16_t ipv4_dhcp = 0;
  std::uint8_t ipv6_enabled = 0;
  std::uint8_t ipv6_reach = 0;
  std::int16_t ipv6_auto_flag = 0;
  std::uint8_t ipv6_manual_enabled = 0;
  Ipv6Text ipv6_manual_address{};
  std::int16_t ipv6_manual_prefix_length = 0;
  std::uint8_t dhcpv6_enabled = 0;
  Ipv6Text dhcpv6_address{};
  std::uint8_t ipv6_stateless_enabled = 0;
  std::array<Ipv6Text, kStatelessAddressCount> ipv6_stateless_addresses{};
  Ipv6Text ipv6_link_local_address{};
  Ipv6Text ipv6_gateway{};
  std::int16_t ipv6_gateway_prefix_length = 0;
  Ipv6Text ipv6_access_address{};
  // 1 when two senders claimed this MAC, or the discovery methods disagreed
  // about its IPv4 address: whichever address the record names may belong
  // to an impostor, so nothing is written to it until a search finds it
  // unclaimed. Never sent anywhere.
  std::uint8_t mac_conflict = 0;
  // This computer's interface the printer was heard on (empty: not known, so
  // broadcasts aimed at it leave through every interface). Also the zone of
  // its link-local IPv6 addresses.
  InterfaceName heard_on{};
  // The address the find's reply came from (numeric text; empty: not known),
  // and with mac_conflict the address of another sender that claims the same
  // MAC, so that the list and a refused write can name it.
  Ipv6Text heard_from{};
  Ipv6Text claimed_also_by{};

  friend bool operator==(const DeviceRecord&, const DeviceRecord&) = default;
};

static_assert(std::is_trivially_copyable_v<DeviceRecord>, "records are copied whole");

// NetWare frame type: SNMP code <-> record bit (3<->16, 4<->4, 5<->2, 6<->1, 7<->8).
// Unknown inputs give 0 (NetWare off / no code).
int netware_bit_from_snmp_code(int code);
int netware_snmp_code_from_bit(int bit);

// The text held in a fixed field: up to the first NUL, never past the width.
template <std::size_t N>
std::string_view field_text(const std::array<char, N>& field) {
  std::size_t len = 0;
  while (len < N && field[len] != '\0') ++len;
  return {field.data(), len};
}

// Stores text NUL-terminated within the field (at most N-1 characters); the
// rest of the field is zeroed so records compare and copy cleanly.
template <std::size_t N>
void set_field_text(std::array<char, N>& field, std::string_view text) {
  field.fill('\0');
  const std::size_t n = text.size() < N - 1 ? text.size() : N - 1;
  for (std::size_t i = 0; i < n; ++i) field[i] = text[i];
}

// For the 32-byte name and location fields: a text of the full width fills
// the field without a terminator.
template <std::size_t N>
void set_padded_text(std::array<char, N>& field, std::string_view text) {
  field.fill('\0');
  const std::size_t n = text.size() < N ? text.size() : N;
  for (std::size_t i = 0; i < n; ++i) field[i] = text[i];
}

bool same_mac(const DeviceRecord& a, const DeviceRecord& b);

// Whether the two records differ in what a list of printers shows of one
// (model, names, addresses and their status, how it gets its addresses, the
// conflict and the senders): what makes a record heard again news.
bool listed_fields_differ(const DeviceRecord& a, const DeviceRecord& b);

// Marks a MAC conflict: the record answers for neither family.
void mark_mac_conflict(DeviceRecord& record);

}  // namespace devlib

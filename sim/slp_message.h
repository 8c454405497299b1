#pragma once
// The few SLP version 2 messages the printers deal with: Attribute Request
// and Service Request in, Attribute Reply out.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "sim/printer_state.h"

namespace sim {

inline constexpr std::uint16_t kSlpPort = 427;
inline constexpr std::uint8_t kSlpSrvRqst = 1;
inline constexpr std::uint8_t kSlpAttrRqst = 6;
inline constexpr std::uint8_t kSlpAttrRply = 7;

struct SlpRequest {
  std::uint8_t function = 0;
  std::uint16_t flags = 0;
  std::uint16_t xid = 0;
  std::string language;
  std::string previous_responders;  // comma-separated addresses
  std::string target;               // AttrRqst: URL; SrvRqst: service type
  std::string scopes;               // comma-separated
  std::uint32_t length_field = 0;   // as the header claims it
};

// Reads the header and the fields up to the scope list; the fields after it
// (tag list, predicate, SPI) are not needed and may be missing altogether,
// as they are in the wake-up request. Reads only what was received, whatever
// the length fields claim. nullopt if not SLPv2 or cut short before the scopes.
std::optional<SlpRequest> parse_slp_request(std::span<const std::uint8_t> datagram);

// True if `list` (comma-separated, spaces around items ignored) holds `item`,
// compared without regard to case.
bool slp_list_contains(const std::string& list, const std::string& item);

// The printer's attribute list, in the order and form the library reads:
// "(x-vrd-PdInfoProductName=...),(x-vrd-PdInfoMachineName=...),
//  (x-vrd-Location=...),(x-vrd-PhysAddress=<12 hex digits>)".
std::string slp_attribute_list(const Printer& p);

// An AttrRply answering `req`: same XID and language tag, error 0, the
// attribute list, no authentication blocks.
std::vector<std::uint8_t> build_slp_attr_reply(const SlpRequest& req, const std::string& attributes);

}  // namespace sim

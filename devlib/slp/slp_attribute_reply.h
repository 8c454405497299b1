#pragma once
// Reading a printer's SLP attribute reply into a DeviceRecord. The reply is
// read as text after its fixed 20-byte start; the header, XID and error code
// are not looked at, so any responder that sends the printers' attributes is
// heard.

#include <cstddef>
#include <cstdint>
#include <map>
#include <span>
#include <string_view>

#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"

namespace devlib {

// Replies are received into a buffer of this size; a longer one is a receive failure.
inline constexpr std::size_t kSlpReplyBufferSize = 512;

// Header with a 2-character language tag, error code and attribute list length.
inline constexpr std::size_t kSlpReplySkip = 20;

inline constexpr std::string_view kSlpAttrProductName = "x-vrd-PdInfoProductName";
inline constexpr std::string_view kSlpAttrMachineName = "x-vrd-PdInfoMachineName";
inline constexpr std::string_view kSlpAttrLocation = "x-vrd-Location";
inline constexpr std::string_view kSlpAttrPhysAddress = "x-vrd-PhysAddress";

// Name -> value views into the cut text; a repeated name keeps its first value.
using SlpAttributeMap = std::map<std::string_view, std::string_view>;

// Cuts an attribute list text into attributes that start at "(x-vrd-" and end
// before the next ",(x-vrd-". Attributes without "=" are left out.
SlpAttributeMap slp_cut_attributes(std::string_view list_text);

// The first 12 characters as 6 hex pairs, high digit first; a missing or
// non-hex character counts as 255 and each byte keeps the low 8 bits.
MacAddress slp_mac_from_hex(std::string_view text);

// Fills `record` (zeroed first) from one received datagram; `from_ipv4` is
// the sender's address in network order. 1, or 722 when one of the four
// attributes is missing or the product name or physical address is empty.
ResultCode slp_read_attribute_reply(std::span<const std::uint8_t> datagram, std::uint32_t from_ipv4,
                                    DeviceRecord& record);

}  // namespace devlib

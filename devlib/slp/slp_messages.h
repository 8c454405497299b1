#pragma once
// The two SLP v2 messages the library sends, as fixed byte templates, and
// where they go. They are sent exactly as they stand: printers answer these
// bytes, so no field is computed at run time.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace devlib {

inline constexpr const char* kSlpMulticastGroup = "239.255.255.253";
inline constexpr std::uint16_t kSlpPort = 427;

inline constexpr std::string_view kSlpServiceUrl = "service:printer.varda";
inline constexpr std::string_view kSlpScope = "varda";
inline constexpr std::string_view kSlpWakeupServiceType = "wakeup.varda";

inline constexpr std::size_t kSlpAttributeRequestSize = 52;
inline constexpr std::size_t kSlpWakeupRequestSize = 39;

// Attribute Request for every attribute of the printers' service.
std::span<const std::uint8_t> slp_attribute_request();

// Service Request for the wake-up service type; nobody waits for replies.
std::span<const std::uint8_t> slp_wakeup_request();

}  // namespace devlib

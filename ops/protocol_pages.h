#pragma once
// The whole protocol settings form: the IPv4 and IPv6 pages, NetWare and
// AppleTalk lists, device name and location, filled from a record and applied
// back in the order the settings dialog uses.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "devlib/core/device_record.h"
#include "ops/ipv4_page_rules.h"
#include "ops/ipv6_page_rules.h"

namespace ops {

inline constexpr std::size_t kNetwareChoices = 6;
inline constexpr std::size_t kDeviceTextLimit = 32;

// NetWare list: index 0 = off, then the frame-type bits 16, 4, 2, 1, 8.
int netware_index_from_frame_type(int frame_type);  // unknown values: 0
int netware_frame_type_from_index(int index);       // out of range: 0

// The AppleTalk page's list: entry 0 off, entry 1 on.
inline constexpr int kAppletalkIndexOff = 0;
inline constexpr int kAppletalkIndexOn = 1;
int appletalk_index_from_state(int state);  // on for any state but off
int appletalk_state_from_index(int index);  // off for entry 0, else on

// Name or location text into its 32-byte field: empty clears the field; an
// unchanged text keeps the field's bytes; otherwise the text (at most 32
// characters) is stored zero-padded.
void apply_device_text(std::array<char, 32>& field, std::string_view text);

struct ProtocolForm {
  Ipv4PageState ipv4;
  std::optional<Ipv6PageState> ipv6;  // only when the printer has IPv6 settings
  int netware_index = 0;
  int appletalk_index = 0;
  std::string machine_name;
  std::string location;
};

// `host_has_ipv6` mirrors the dialog's IPv6 tab condition on the local side.
ProtocolForm protocol_form_fill(const devlib::DeviceRecord& record, bool host_has_ipv6 = true);

// The warning the form gives before anything is applied: the IPv4 page's
// (52 or 30), then the IPv6 page's address test (30); 0 when acceptable.
int protocol_form_check(const ProtocolForm& form);

// Applies the form to the record as the dialog's OK does (IPv6 page first),
// after the value rules of check_settings_edit (ops/value_rules.h) against
// the record as it stands. Returns the warning number, 0 when everything
// was applied.
int protocol_form_apply(const ProtocolForm& form, devlib::DeviceRecord& record);

}  // namespace ops

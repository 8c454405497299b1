/*
 * Moves the protocol settings between a DeviceRecord and the form that edits them.
 * protocol_form_fill turns record values into list indexes and texts, and protocol_form_apply
 * turns them back after its checks. The index and state helpers work in pairs, so a change to one
 * direction needs the same change in the other.
 */
#include "ops/protocol_pages.h"

#include <algorithm>

#include "ops/messages.h"
#include "ops/value_rules.h"

namespace ops {
namespace {
// The position is the list index: frame type 4 is found at index 2, and index 2 gives 4 again.
// Reordering changes what both lookups return.
constexpr std::array<int, kNetwareChoices> kNetwareFrameTypes{0, 16, 4, 2, 1, 8};
}  // namespace

int netware_index_from_frame_type(int frame_type) {
  const auto* it = std::find(kNetwareFrameTypes.begin(), kNetwareFrameTypes.end(), frame_type);
  return it == kNetwareFrameTypes.end() ? 0 : static_cast<int>(it - kNetwareFrameTypes.begin());
}

int netware_frame_type_from_index(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= kNetwareChoices) return 0;
  return kNetwareFrameTypes[static_cast<std::size_t>(index)];
}

int appletalk_index_from_state(int state) {
  return state != devlib::kAppletalkStateOff ? kAppletalkIndexOn : kAppletalkIndexOff;
}
int appletalk_state_from_index(int index) {
  return index == kAppletalkIndexOff ? devlib::kAppletalkStateOff : devlib::kAppletalkStateOn;
}

void apply_device_text(std::array<char, 32>& field, std::string_view text) {
  // Cut before the comparison below, so a longer text whose first 32 characters match the field
  // counts as unchanged.
  text = text.substr(0, kDeviceTextLimit);
  if (text.empty()) {
    field.fill('\0');
    return;
  }
  if (devlib::field_text(field) != text) devlib::set_padded_text(field, text);
}

ProtocolForm protocol_form_fill(const devlib::DeviceRecord& record, bool host_has_ipv6) {
  ProtocolForm form;
  form.ipv4 = ipv4_page_fill(record);
  // A switch value that is neither on nor off means no IPv6 settings. form.ipv6 then stays empty,
  // and the check and the apply skip that page.
  const bool has_tab =
      host_has_ipv6 && (record.ipv6_enabled == devlib::kSwitchOn || record.ipv6_enabled == devlib::kSwitchOff);
  if (has_tab) form.ipv6 = ipv6_page_fill(record);
  form.netware_index = netware_index_from_frame_type(record.netware_frame_type);
  form.appletalk_index = appletalk_index_from_state(record.appletalk_state);
  form.machine_name = std::string(devlib::field_text(record.machine_name));
  form.location = std::string(devlib::field_text(record.location));
  return form;
}

int protocol_form_check(const ProtocolForm& form) {
  if (const int v4 = ipv4_page_check(form.ipv4); v4 != msg::kNone) return v4;
  if (form.ipv6 && (!ipv6_address_text_acceptable(form.ipv6->manual_address) ||
                    !ipv6_address_text_acceptable(form.ipv6->gateway))) {
    return msg::kAddressInvalid;
  }
  return msg::kNone;
}

int protocol_form_apply(const ProtocolForm& form, devlib::DeviceRecord& record) {
  if (const int v4 = ipv4_page_check(form.ipv4); v4 != msg::kNone) return v4;
  // Has to run before the first change, since it compares the form with the record's present
  // values.
  if (const ValueRefusal refusal = check_settings_edit(record, form)) return refusal.message;
  if (form.ipv6) {
    // The last step that can refuse. It comes before the other writes, so a refusal here leaves
    // the IPv4, NetWare, AppleTalk, name and location fields untouched.
    if (const int v6 = ipv6_page_apply(*form.ipv6, record); v6 != msg::kNone) return v6;
  }
  ipv4_page_apply(form.ipv4, record);
  record.netware_frame_type = static_cast<std::int16_t>(netware_frame_type_from_index(form.netware_index));
  record.appletalk_state = static_cast<std::int16_t>(appletalk_state_from_index(form.appletalk_index));
  apply_device_text(record.machine_name, form.machine_name);
  apply_device_text(record.location, form.location);
  return msg::kNone;
}

}  // namespace ops

// The library's own exchanges behind the settings write.

#include <string>

#include "devlib/core/library.h"
#include "devlib/settings/device_identity_check.h"
#include "devlib/settings/settings_read.h"
#include "devlib/settings/settings_write.h"
#include "devlib/settings/settings_write_p33717.h"
#include "devlib/settings/settings_write_snmp.h"
#include "devlib/slp/slp_wakeup.h"
#include "devlib/snmp/snmp_transport.h"
#include "devlib/wakeup/wakeup_timer.h"

namespace devlib {

SettingsWriteSteps library_settings_write_steps() {
  SettingsWriteSteps steps;
  steps.read_settings_snmp = [](const char* ipv4, DeviceRecord& out, std::uint16_t wake_wait, std::uint16_t timeout) {
    return device_read_settings_snmp(ipv4, &out, wake_wait, timeout);
  };
  steps.confirm_mac = [](int family, const char* address, const DeviceRecord& record, std::uint16_t timeout) {
    return device_confirm_mac(family, address, record, timeout);
  };
  steps.set_text_v4 = [](SnmpVarCode which, const Ipv4Bytes& address, const char* text, std::size_t length,
                         bool* answered_no) {
    return which == SnmpVarCode::kMachineName ? device_set_name_v4(&address, text, length, {}, answered_no)
                                              : device_set_location_v4(&address, text, length, {}, answered_no);
  };
  steps.set_v6 = [](const char* ipv6, std::span<const SnmpVarCode> codes, std::uint16_t timeout,
                    const DeviceRecord& values) { return snmp_set_v6(ipv6, codes, timeout, &values); };
  steps.write_snmp = [](const char* ipv4, const DeviceRecord& edited, const DeviceRecord& current,
                        std::uint16_t timeout) { return snmp_write_settings(ipv4, &edited, &current, timeout); };
  steps.p33717_read = [](const DeviceRecord& record, std::uint16_t timeout, P33717Datagram& image,
                         P33717Version version) { return p33717_read_settings(record, timeout, image, version); };
  steps.p33717_write = [](const DeviceRecord& record, std::uint16_t timeout, P33717Message& image) {
    return p33717_write_settings(record, timeout, image);
  };
  steps.p33717_close = [](const DeviceRecord& record, P33717Version version) {
    return p33717_close_settings(record, version);
  };
  steps.identify_refresh_v4 = [](const char* ipv4) {
    // Two identification requests with no wait: the answers do not matter,
    // only that the printer is asked.
    IdentityEntry ignored{};
    (void)device_identify_refresh_v4(ipv4, 0, 0, &ignored);
  };
  steps.slp_wakeup = [](int ttl) { (void)kvt_lib_wakeup(ttl); };
  steps.wakeup_broadcast = [] { kvt_lib_wakeup_broadcast(); };
  steps.wait = [](std::uint16_t seconds) { kvt_lib_wait_pumping(seconds); };
  return steps;
}

}  // namespace devlib

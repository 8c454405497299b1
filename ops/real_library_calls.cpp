/*
 * Fills a LibraryCalls table with the real device library. Each entry adapts the table's signature
 * to a devlib function, mostly by turning an AddressFamily into the platform's code or a reference
 * into a pointer. Code that is handed the table, such as PlanWriter, reaches the printers through
 * these entries. The lambdas capture nothing, so they stay valid after this function returns and
 * can be copied freely.
 */
#include <sys/socket.h>

#include <string>

#include "devlib/config/model_lists.h"
#include "devlib/icmp/icmp_echo.h"
#include "devlib/settings/device_identity_check.h"
#include "devlib/settings/device_password.h"
#include "devlib/settings/device_writes.h"
#include "devlib/settings/settings_write.h"
#include "devlib/slp/slp_wakeup.h"
#include "ops/library_calls.h"

namespace ops {

LibraryCalls real_library_calls() {
  LibraryCalls c;
  // The device operations take the platform's family codes.
  using devlib::AddressFamily;
  using devlib::family_code;
  c.read_password = [](AddressFamily family, const char* address, const devlib::DeviceRecord* record,
                       PasswordBuffer& out, std::uint16_t timeout) {
    // The buffer stays the caller's; the library only gets its address for the length of the call.
    return devlib::device_read_password(family_code(family), address, record, &out, timeout);
  };
  c.change_password = [](AddressFamily family, const char* address, const char* new_password, std::uint16_t timeout) {
    return devlib::device_change_password(family_code(family), address, new_password, timeout);
  };
  c.reset_to_defaults = [](AddressFamily family, const char* address, std::uint16_t timeout) {
    return devlib::device_reset_to_defaults(family_code(family), address, timeout);
  };
  c.confirm_device = [](AddressFamily family, const char* address, const devlib::DeviceRecord& record,
                        std::uint16_t timeout) {
    return devlib::device_confirm_mac(family_code(family), address, record, timeout);
  };
  c.apply_settings = [](const char* ipv4, const char* ipv6, devlib::DeviceRecord& edited, std::uint16_t wake_wait,
                        std::uint16_t timeout, int wakeup_ttl, const devlib::ProgressReporter& progress) {
    // The write steps are fetched anew for each call. edited goes in as a non-const pointer, so
    // the caller's own record is the one worked on.
    return devlib::device_apply_settings(devlib::library_settings_write_steps(), ipv4, ipv6, &edited, wake_wait,
                                         timeout, wakeup_ttl, progress);
  };
  c.ping = [](const char* address, std::uint16_t retry_wait, std::uint16_t timeout) {
    return devlib::kvt_lib_ping(address, retry_wait, timeout);
  };
  c.ping6 = [](const char* address, std::uint16_t retry_wait, std::uint16_t timeout) {
    return devlib::kvt_lib_ping6(address, retry_wait, timeout);
  };
  c.echo_not_permitted = [](devlib::AddressFamily family) {
    // Tests for kIpv4 alone, so any other family asks about AF_INET6.
    return devlib::echo_not_permitted(family == devlib::AddressFamily::kIpv4 ? AF_INET : AF_INET6);
  };
  c.wakeup = [](int ttl) { return devlib::kvt_lib_wakeup(ttl); };
  c.model_has_password = [](const std::string& settings_path, const devlib::DeviceRecord& record) {
    // Only an explicit kModelWithoutPassword means no password; every other result counts as
    // having one.
    return devlib::kvt_lib_model_has_password(settings_path, record) != devlib::kModelWithoutPassword;
  };
  c.settings_path = devlib::kvt_lib_settings_path;
  // A plain function like settings_path above, so it needs no adapting lambda.
  c.retry_wait = &wait_ten_seconds;
  return c;
}

}  // namespace ops

/*
 * Passes a window's calls on to the device library and keeps no state of its own. The cancel
 * request is the library's, shared by request_cancel, clear_cancel_request and free_found_list.
 */
#include "ops/window_library.h"

#include "devlib/config/library_config.h"
#include "devlib/config/model_lists.h"
#include "devlib/core/cancel_flag.h"
#include "devlib/core/library.h"
#include "devlib/platform/ini_file.h"
#include "devlib/platform/network_checks.h"
#include "devlib/platform/process_dump_guard.h"

namespace ops {

ResultCode library_startup() { return devlib::kvt_lib_startup(); }
ResultCode library_shutdown() { return devlib::kvt_lib_shutdown(); }
void request_cancel() { devlib::kvt_lib_cancel(); }
void clear_cancel_request() { devlib::clear_cancel(); }

ResultCode check_host(HostCheck check) {
  // Any value but kAdapterUp asks for the IPv6 check, so a new HostCheck value needs its own
  // branch here.
  return devlib::kvt_lib_check_network(check == HostCheck::kAdapterUp ? devlib::kCheckAdapterUp
                                                                       : devlib::kCheckIpv6Usable);
}

bool platform_offers_ipv6_pages() { return devlib::kThisPlatform.major >= 6; }
bool library_config_unreadable() { return devlib::library_config_unreadable(); }
bool forbid_core_dumps() { return devlib::forbid_core_dumps(); }

bool model_has_password(const devlib::DeviceRecord& record) {
  // Every answer except kModelWithoutPassword counts as having a password.
  return devlib::kvt_lib_model_has_password(devlib::kvt_lib_settings_path(), record) != devlib::kModelWithoutPassword;
}

std::string read_product_value(const std::string& ini_path, std::string_view key, std::string_view missing,
                               std::size_t size) {
  return devlib::ini_read_string(ini_path, "string", key, missing, size);
}

void free_found_list(devlib::FoundDevice*& head) {
  // An empty list returns before the cancel request is set, so it disturbs no waiting call.
  if (head == nullptr) return;
  devlib::kvt_lib_cancel();
  devlib::kvt_lib_free_found_list(head);
  // Clears the caller's own pointer, so a second call returns early instead of freeing twice.
  head = nullptr;
}

int count_found(const devlib::FoundDevice* head) { return devlib::kvt_lib_count_found(head); }

}  // namespace ops

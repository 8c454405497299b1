#pragma once
// The device library's calls a desktop window makes besides the searches and
// the device commands: starting and ending the library, the pump hook its
// waits call, the cancel request, the host checks, the model lists and the
// product strings. The window names only these, never the library itself.

#include <chrono>
#include <string>
#include <string_view>

#include "devlib/core/device_record.h"
#include "devlib/core/found_list.h"
#include "devlib/core/result_code.h"

namespace ops {

using devlib::ResultCode;

// Whether the host has a working adapter, or can use IPv6 at all; the
// library's check codes (1 yes, 0 no).
enum class HostCheck { kAdapterUp, kIpv6Usable };

ResultCode library_startup();
ResultCode library_shutdown();
// Sets the cancel request every waiting library call looks at.
void request_cancel();
// Clears it before a new run starts.
void clear_cancel_request();
ResultCode check_host(HostCheck check);
// Whether the library's platform is the one that may offer IPv6 web pages
// (major version 6 or later).
bool platform_offers_ipv6_pages();
bool library_config_unreadable();
// Keeps the process from dumping core or being read by others; false when the
// system refused.
bool forbid_core_dumps();
// Whether the record's model takes a password, after the model lists of the
// last search's settings file.
bool model_has_password(const devlib::DeviceRecord& record);
// A value of the product information file's [string] section as the library
// reads it: `missing` when absent, cut to size - 1 bytes.
std::string read_product_value(const std::string& ini_path, std::string_view key, std::string_view missing,
                               std::size_t size);
// Frees a found list the library gave; the library's cancel request is set
// first, as the library wants it before a list goes.
void free_found_list(devlib::FoundDevice*& head);
int count_found(const devlib::FoundDevice* head);

}  // namespace ops

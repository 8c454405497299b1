#pragma once
// The device-library operations the adapters use, as replaceable calls: the
// window layer and the command line take the real ones, tests put fakes in,
// and a short retry wait can replace the ten seconds for test networks.

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "devlib/core/address_family.h"
#include "devlib/core/device_record.h"
#include "devlib/settings/progress_callback.h"
#include "devlib/core/result_code.h"

namespace ops {

using devlib::ResultCode;

inline constexpr std::size_t kPasswordBufferSize = 17;
using PasswordBuffer = std::array<char, kPasswordBufferSize>;

// The family arguments name the address family the address is of; the
// real calls turn it into the device operations' family code.
struct LibraryCalls {
  std::function<ResultCode(devlib::AddressFamily family, const char* address, const devlib::DeviceRecord* record,
                           PasswordBuffer& out,
                           std::uint16_t timeout)>
      read_password;
  std::function<ResultCode(devlib::AddressFamily family, const char* address, const char* new_password,
                           std::uint16_t timeout)>
      change_password;
  std::function<ResultCode(devlib::AddressFamily family, const char* address, std::uint16_t timeout)> reset_to_defaults;
  // Whether the device answering at the address is the record's printer (1),
  // another device (222), or why it could not be asked; asked before every
  // write that goes to an address.
  std::function<ResultCode(devlib::AddressFamily family, const char* address, const devlib::DeviceRecord& record,
                           std::uint16_t timeout)>
      confirm_device;
  std::function<ResultCode(const char* ipv4, const char* ipv6, devlib::DeviceRecord& edited, std::uint16_t wake_wait,
                           std::uint16_t timeout, int wakeup_ttl, const devlib::ProgressReporter& progress)>
      apply_settings;
  std::function<ResultCode(const char* address, std::uint16_t retry_wait, std::uint16_t timeout)> ping;
  std::function<ResultCode(const char* address, std::uint16_t retry_wait, std::uint16_t timeout)> ping6;
  // Whether the system lets this process send no echo of the family at all
  // (asked after a ping's set-up failure); may be left empty.
  std::function<bool(devlib::AddressFamily family)> echo_not_permitted;
  std::function<ResultCode(int ttl)> wakeup;
  std::function<bool(const std::string& settings_path, const devlib::DeviceRecord& record)> model_has_password;
  // The settings file whose model lists model_has_password reads;
  // kvt_lib_settings_path (the last search's choice) in real use.
  std::function<std::string()> settings_path;
  // The pause before the one retry; wait_ten_seconds in real use.
  std::function<void()> retry_wait;
};

// The real device library behind every call.
LibraryCalls real_library_calls();

// Ten seconds in which the calling thread keeps handing its GUI events to the
// library's pump hook; it does not look at the cancel request.
void wait_ten_seconds();

}  // namespace ops

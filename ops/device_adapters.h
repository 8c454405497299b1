#pragma once
// The thin layer between a front end's commands and the device library: each
// adapter picks the address the printer answers at, calls one operation,
// retries once when the printer stayed silent (waking it first when it is
// reached over IPv6), and turns the result code into an outcome.

#include <optional>
#include <string>
#include <string_view>

#include "devlib/core/address_family.h"
#include "devlib/core/device_record.h"
#include "ops/document_hooks.h"
#include "ops/library_calls.h"
#include "ops/search_settings.h"

namespace ops {

namespace outcome {
inline constexpr int kNotDone = 0;  // wrong password / address in use / change failed / no document
inline constexpr int kDone = 1;
inline constexpr int kCancelled = 2;  // or nothing to act on
inline constexpr int kPasswordRequired = 5;
inline constexpr int kWriteSilent = 10;
inline constexpr int kWriteFailed = 11;
inline constexpr int kNotThatPrinter = 222;  // another device answers at the printer's address; nothing written
inline constexpr int kAddressInUse = 250;
// No echo may be sent from this process (ping sockets and raw sockets both
// refused), so whether a new address is free is unknown; nothing written.
inline constexpr int kEchoNotPermitted = 251;
inline constexpr int kNoAnswer = 1000;
inline constexpr int kIpv6Unreachable = 1231;
inline constexpr int kResetFailed = -1;
}  // namespace outcome

// The reaching rule: the IPv4 address when the printer answered there, else
// its IPv6 access address when it answered there, else nothing.
struct Reach {
  devlib::AddressFamily family = devlib::AddressFamily::kIpv4;
  std::string address;
};
std::optional<Reach> reach_device(const devlib::DeviceRecord& record);

// The message a settings-write outcome is shown with (0: none).
int settings_outcome_message(int outcome);

class DeviceAdapters {
 public:
  DeviceAdapters(LibraryCalls calls, const SearchSettings& settings) : calls_(std::move(calls)), settings_(settings) {}

  // Fixed by this layer: the reply time-out and the wake-up/retry wait that
  // the operations get.
  static constexpr std::uint16_t kTimeout = 3;
  static constexpr std::uint16_t kWakeWait = 10;

  ResultCode read_password_retry(const devlib::DeviceRecord* record, PasswordBuffer& out);
  // The new password goes to the address of the printer's reach over
  // `family`.
  ResultCode change_password_retry(const devlib::DeviceRecord* record, devlib::AddressFamily family,
                                   const char* new_password);
  int factory_reset_retry(const devlib::DeviceRecord* record);

  // 1 certified, 0 wrong (or unreadable for another reason than silence),
  // 1000 the printer did not answer, 222 another device answers there.
  int certify_password(const devlib::DeviceRecord* device, std::string_view typed);
  // 1, 1000, 222, 0.
  int change_device_password(const devlib::DeviceRecord* selected, const char* new_password);
  // 1 go on, 2 no device, 5 ask for the password, 1000 no answer, 222
  // another device answers at the printer's address.
  int password_needed(const devlib::DeviceRecord* device);
  // 1 free, 0 in use, 2 cancelled, 1231 IPv6 unreachable, 251 no echo may be
  // sent.
  int check_new_addresses(const devlib::DeviceRecord& edited, const devlib::DeviceRecord& stored);
  // 1, 2, 10, 11, 222, 4097, 4098, 4100.
  int write_settings(const char* ipv4, const char* ipv6, devlib::DeviceRecord& edited);
  // 1, 2, 10, 11, 222, 250, 251, 1231, 4097, 4098, 4100, 0 (no document).
  // `family` is the one the front end shows.
  int apply_device_settings(const devlib::DeviceRecord& stored, devlib::DeviceRecord& edited, DocumentHooks* document,
                            const char* ipv4, const char* ipv6, devlib::AddressFamily family);
  // As apply_device_settings, for edits whose new addresses were found free
  // just before (a table's plan checks them all at once): no second check.
  int apply_checked_settings(const devlib::DeviceRecord& stored, devlib::DeviceRecord& edited,
                             DocumentHooks* document, const char* ipv4, const char* ipv6,
                             devlib::AddressFamily family);
  // 1, 2, 1000, 222, -1, 0 (no document). Marks `record` as reset on success
  // and mirrors it into the list of the family other than `family`.
  int reset_device(DocumentHooks* document, devlib::AddressFamily family, devlib::DeviceRecord& record);

 private:
  template <typename Call>
  ResultCode with_retry(const Reach& reach, const devlib::DeviceRecord& record, Call&& call);
  bool echo_not_permitted(devlib::AddressFamily family) const;
  // The write after the checks: progress to `document`, the record updates.
  int write_edited(devlib::DeviceRecord& edited, DocumentHooks* document, const char* ipv4, const char* ipv6,
                   devlib::AddressFamily family);

  LibraryCalls calls_;
  const SearchSettings& settings_;
  // The document a running write reports its progress to.
  DocumentHooks* document_ = nullptr;
};

}  // namespace ops

/*
 * Carries out password, reset and settings operations on a printer through calls_ and translates
 * most library results into outcome numbers. Records whose MAC is claimed twice are refused before
 * anything is sent. Password and reset operations take their address from reach_device and go
 * through with_retry, which repeats a call once if no reply came. A settings write passes
 * write_refused, an address check in one of its two variants, then write_edited and
 * write_settings. The cancel flag is shared with the library, so the write and reset paths clear
 * it for the next operation.
 */
#include "ops/device_adapters.h"

#include "devlib/core/cancel_flag.h"
#include "devlib/core/secret_wipe.h"
#include "devlib/platform/interface_send.h"
#include "ops/messages.h"

namespace ops {
namespace {

using devlib::AddressFamily;
using devlib::DeviceRecord;
namespace rc = devlib::rc;

std::string text_of(std::string_view view) { return std::string(view); }

// Whichever family a claimed MAC's record names, the address there may be
// the impostor's: nothing goes to it, not even the password read.
bool claimed_twice(const DeviceRecord* record) { return record != nullptr && record->mac_conflict != 0; }

}  // namespace

// IPv4 wins when both families answer. Any status other than kReachAnswers counts as no reach. The
// result carries its own copy of the address, so the c_str() pointers taken from it hold through a
// retry.
std::optional<Reach> reach_device(const DeviceRecord& record) {
  if (record.address_status == devlib::kReachAnswers) {
    return Reach{AddressFamily::kIpv4, text_of(devlib::field_text(record.ipv4_address))};
  }
  if (record.ipv6_reach == devlib::kReachAnswers) {
    return Reach{AddressFamily::kIpv6, text_of(devlib::field_text(record.ipv6_access_address))};
  }
  return std::nullopt;
}

// The three P33717 statuses arrive here as raw result codes, because write_settings passes them
// through. Outcomes without a case, such as kDone and kCancelled, give kNone.
int settings_outcome_message(int result) {
  switch (result) {
    case outcome::kWriteSilent: return msg::kNoAnswer;
    case outcome::kWriteFailed: return msg::kWriteFailed;
    case outcome::kAddressInUse: return msg::kAddressInUse;
    case outcome::kEchoNotPermitted: return msg::kEchoNotPermitted;
    case outcome::kIpv6Unreachable: return msg::kIpv6Unreachable;
    case outcome::kNotThatPrinter: return msg::kNotThatPrinter;
    case rc::kP33717Status4097: return msg::kStatus4097;
    case rc::kP33717Status4098: return msg::kStatus4098;
    case rc::kP33717Status4100: return msg::kStatus4100;
    default: return msg::kNone;
  }
}

// Makes at most two calls and returns the second result whatever it is. The whole callable runs
// again, so any check that must precede each attempt belongs inside it.
template <typename Call>
ResultCode DeviceAdapters::with_retry(const Reach& reach, const DeviceRecord& record, Call&& call) {
  const ResultCode first = call();
  // Only silence is worth a second try; a wrong device, a cancel or a success goes straight back.
  if (first != rc::kNoReply) return first;
  // Over IPv4 the printer is only given time; over IPv6 it is woken first.
  // The wake-up leaves through the interface the printer was heard on.
  if (reach.family == AddressFamily::kIpv6) {
    // The aim covers the wake-up alone and ends with this block, before the wait and the second
    // call.
    const devlib::AimedAt aimed(record);
    calls_.wakeup(settings_.hops);
  }
  calls_.retry_wait();
  return call();
}

ResultCode DeviceAdapters::read_password_retry(const DeviceRecord* record, PasswordBuffer& out) {
  if (record == nullptr) return rc::kInvalidArgument;
  // Cleared ahead of the refusals, so that an early return cannot leave an older password in the
  // caller's buffer.
  out.fill('\0');
  if (claimed_twice(record)) return rc::kWrongDevice;
  const auto reach = reach_device(*record);
  if (!reach) return rc::kNoReply;
  return with_retry(*reach, *record,
                    [&] { return calls_.read_password(reach->family, reach->address.c_str(), record, out, kTimeout); });
}

// The confirmation uses the family of the reach while the change uses the family argument, both at
// the same address. change_device_password passes reach->family, so the two agree.
ResultCode DeviceAdapters::change_password_retry(const DeviceRecord* record, AddressFamily family,
                                                 const char* new_password) {
  if (record == nullptr || new_password == nullptr) return rc::kInvalidArgument;
  if (claimed_twice(record)) return rc::kWrongDevice;
  const auto reach = reach_device(*record);
  if (!reach) return rc::kNoReply;
  return with_retry(*reach, *record, [&] {
    // The confirmation is part of the retried call: after the wait the address may belong to
    // another device, so identity is checked again before the password is sent a second time.
    const ResultCode confirmed =
        calls_.confirm_device(reach->family, reach->address.c_str(), *record, kTimeout);
    if (confirmed != rc::kSuccess) return confirmed;
    return calls_.change_password(family, reach->address.c_str(), new_password, kTimeout);
  });
}

// A printer with no reach counts as kResetFailed, whereas one that was tried and stayed silent
// gives kNoAnswer.
int DeviceAdapters::factory_reset_retry(const DeviceRecord* record) {
  if (record == nullptr) return outcome::kResetFailed;
  if (claimed_twice(record)) return outcome::kNotThatPrinter;
  const auto reach = reach_device(*record);
  if (!reach) return outcome::kResetFailed;
  const ResultCode r = with_retry(*reach, *record, [&] {
    const ResultCode confirmed = calls_.confirm_device(reach->family, reach->address.c_str(), *record, kTimeout);
    if (confirmed != rc::kSuccess) return confirmed;
    return calls_.reset_to_defaults(reach->family, reach->address.c_str(), kTimeout);
  });
  switch (r) {
    case rc::kSuccess: return outcome::kDone;
    case rc::kWrongDevice: return outcome::kNotThatPrinter;
    case rc::kOperationCancelled: return outcome::kCancelled;
    case rc::kNoReply: return outcome::kNoAnswer;
    default: return outcome::kResetFailed;
  }
}

int DeviceAdapters::certify_password(const DeviceRecord* device, std::string_view typed) {
  // The unscrambled password never outlives the comparison.
  PasswordBuffer stored{};
  // Declared after the buffer and therefore destroyed before it, so the wipe runs on every return
  // below.
  const devlib::WipeOnExit wipe(stored);
  if (device != nullptr) {
    const ResultCode r = read_password_retry(device, stored);
    if (r == rc::kNoReply) return outcome::kNoAnswer;
    if (r == rc::kWrongDevice) return outcome::kNotThatPrinter;
    if (r != rc::kSuccess) return outcome::kNotDone;
  }
  // Byte for byte up to the terminating zero: the typed text ends at its first NUL too.
  const std::string_view typed_text = typed.substr(0, typed.find('\0'));
  // Without a NUL in typed, find gives npos and substr keeps the whole text; "ab", NUL, "cd" is
  // compared as "ab".
  return devlib::field_text(stored) == typed_text ? outcome::kDone : outcome::kNotDone;
}

// A cancel ends in kNotDone here, whether it comes before the sending or during it, so callers
// cannot tell it from a failure by the return value.
int DeviceAdapters::change_device_password(const DeviceRecord* selected, const char* new_password) {
  if (selected == nullptr) return outcome::kNotDone;
  if (claimed_twice(selected)) return outcome::kNotThatPrinter;
  const auto reach = reach_device(*selected);
  if (!reach) return outcome::kNotDone;
  if (devlib::cancel_requested()) return outcome::kNotDone;
  const ResultCode r = change_password_retry(selected, reach->family, new_password);
  // These two go back as the library's own codes, not translated as in factory_reset_retry.
  if (r == rc::kSuccess || r == rc::kNoReply) return r;
  if (r == rc::kWrongDevice) return outcome::kNotThatPrinter;
  return outcome::kNotDone;
}

int DeviceAdapters::password_needed(const DeviceRecord* device) {
  if (device == nullptr) return outcome::kCancelled;
  if (claimed_twice(device)) return outcome::kNotThatPrinter;
  if (reach_device(*device) && calls_.model_has_password(calls_.settings_path(), *device)) {
    const int r = certify_password(device, "");
    // Silence and a wrong printer are passed on as they are. What remains besides kDone is
    // kNotDone, which covers a failed read as well as a mismatch, so both ask for the password.
    if (r == outcome::kNoAnswer || r == outcome::kNotThatPrinter) return r;
    if (r != outcome::kDone) return outcome::kPasswordRequired;
  }
  return outcome::kDone;
}

// A set-up failure of a ping otherwise counts as "free": only a refusal by
// the system is worth stopping the write for, since the user can have it
// lifted.
bool DeviceAdapters::echo_not_permitted(AddressFamily family) const {
  // The hook may be unset; then no refusal is reported and a ping that could not be set up counts
  // as "free".
  return calls_.echo_not_permitted && calls_.echo_not_permitted(family);
}

// Pings the addresses that the edit newly gives. kDone means none of them answered and kNotDone
// means at least one is in use; the caller turns the latter into kAddressInUse.
int DeviceAdapters::check_new_addresses(const DeviceRecord& edited, const DeviceRecord& stored) {
  // With an automatic IPv4 method and manual IPv6 off, the edit fixes no address, so there is
  // nothing to ping.
  if (edited.ipv4_method_flags != 0 && edited.ipv6_manual_enabled == devlib::kSwitchOff) return outcome::kDone;
  if (devlib::cancel_requested()) return outcome::kCancelled;
  int in_use = 0;
  // An unchanged address is left out because the printer itself would answer there and look like a
  // clash.
  if (edited.ipv4_method_flags == 0 && devlib::field_text(edited.ipv4_address) != devlib::field_text(stored.ipv4_address)) {
    const std::string address = text_of(devlib::field_text(edited.ipv4_address));
    const ResultCode r = calls_.ping(address.c_str(), kWakeWait, kTimeout);
    if (r == rc::kOperationCancelled) return outcome::kCancelled;
    if (r == rc::kIcmpHandleNotOpened && echo_not_permitted(AddressFamily::kIpv4)) return outcome::kEchoNotPermitted;
    if (r == rc::kEchoAnswered) in_use = 1;
    // Looked at again between the families, so that a cancel during the first ping does not start
    // the second.
    if (devlib::cancel_requested()) return outcome::kCancelled;
  }
  if (edited.ipv6_enabled != devlib::kSwitchOff && edited.ipv6_manual_enabled == devlib::kSwitchOn &&
      devlib::field_text(edited.ipv6_manual_address) != devlib::field_text(stored.ipv6_manual_address)) {
    const std::string address = text_of(devlib::field_text(edited.ipv6_manual_address));
    const ResultCode r = calls_.ping6(address.c_str(), kWakeWait, kTimeout);
    if (r == rc::kOperationCancelled) return outcome::kCancelled;
    if (r == rc::kIpv6IcmpHandleNotOpened && echo_not_permitted(AddressFamily::kIpv6)) {
      return outcome::kEchoNotPermitted;
    }
    if (r == rc::kEchoAnswered) ++in_use;
    // This outranks a clash already counted: if the new IPv4 address answered and the IPv6 network
    // is unreachable, the result is kIpv6Unreachable, not kNotDone.
    if (r == rc::kNetworkUnreachable) return outcome::kIpv6Unreachable;
  }
  return in_use == 0 ? outcome::kDone : outcome::kNotDone;
}

int DeviceAdapters::write_settings(const char* ipv4, const char* ipv6, DeviceRecord& edited) {
  if (claimed_twice(&edited)) return outcome::kNotThatPrinter;
  devlib::ProgressReporter progress;
  // The lambda copies the pointer, so it does not depend on document_ keeping its value. Without a
  // document the reporter stays empty.
  if (document_ != nullptr) progress = [document = document_](int percent) { document->report_progress(percent); };
  const ResultCode r = calls_.apply_settings(ipv4, ipv6, edited, kWakeWait, kTimeout, settings_.hops, progress);
  switch (r) {
    case rc::kSettingsWritten: return outcome::kDone;
    case rc::kOperationCancelled: return outcome::kCancelled;
    case rc::kDeviceSilent:
    case rc::kNoReply: return outcome::kWriteSilent;
    case rc::kWrongDevice: return outcome::kNotThatPrinter;
    // Kept as they are, so that settings_outcome_message can give each its own message.
    case rc::kP33717Status4097:
    case rc::kP33717Status4098:
    case rc::kP33717Status4100: return r;
    default: return outcome::kWriteFailed;
  }
}

namespace {
// What stops a write before anything is sent: a cancel asked for already, no
// document, a MAC claimed twice (refused before the address check too: its
// echo would go out for nothing). nullopt to go on.
std::optional<int> write_refused(const DeviceRecord& stored, const DeviceRecord& edited, DocumentHooks* document) {
  // Tested before the clear below, which would otherwise erase the request. On this return the
  // flag stays set.
  if (devlib::cancel_requested()) return outcome::kCancelled;
  devlib::clear_cancel();
  if (document == nullptr) return outcome::kNotDone;
  if (claimed_twice(&stored) || claimed_twice(&edited)) return outcome::kNotThatPrinter;
  return std::nullopt;
}
}  // namespace

int DeviceAdapters::apply_device_settings(const DeviceRecord& stored, DeviceRecord& edited, DocumentHooks* document,
                                          const char* ipv4, const char* ipv6, AddressFamily family) {
  if (const auto refused = write_refused(stored, edited, document)) return *refused;

  // Clearing the flag here keeps this cancel from stopping the next operation as well.
  const auto finish_cancelled = [&] {
    document->clear_library_busy();
    devlib::clear_cancel();
    return outcome::kCancelled;
  };

  // An edit that touches neither address, such as a new machine name, goes straight to the write
  // without any echo.
  if (devlib::field_text(edited.ipv4_address) != devlib::field_text(stored.ipv4_address) ||
      devlib::field_text(edited.ipv6_manual_address) != devlib::field_text(stored.ipv6_manual_address)) {
    switch (check_new_addresses(edited, stored)) {
      case outcome::kCancelled: return finish_cancelled();
      case outcome::kIpv6Unreachable: return outcome::kIpv6Unreachable;
      case outcome::kEchoNotPermitted: return outcome::kEchoNotPermitted;
      case outcome::kNotDone: return outcome::kAddressInUse;
      default: break;
    }
  }

  return write_edited(edited, document, ipv4, ipv6, family);
}

// Differs from apply_device_settings only in sending no echo to new addresses, so a caller that
// wants that check must make it beforehand.
int DeviceAdapters::apply_checked_settings(const DeviceRecord& stored, DeviceRecord& edited, DocumentHooks* document,
                                           const char* ipv4, const char* ipv6, AddressFamily family) {
  if (const auto refused = write_refused(stored, edited, document)) return *refused;
  return write_edited(edited, document, ipv4, ipv6, family);
}

// The document must not be null; both callers ensure this through write_refused.
int DeviceAdapters::write_edited(DeviceRecord& edited, DocumentHooks* document, const char* ipv4, const char* ipv6,
                                 AddressFamily family) {
  const auto finish_cancelled = [&] {
    document->clear_library_busy();
    devlib::clear_cancel();
    return outcome::kCancelled;
  };
  // Borrowed for this write only. It is set back to null before each return, so that no later
  // progress report reaches a document that may be gone.
  document_ = document;
  document->set_shown_family(family);

  if (edited.ipv6_enabled != devlib::kIpv6NotPresent) {
    // One automatic source is enough: with the manual address on and stateless also on, the flag
    // is automatic. It is manual only if the manual switch is not off and neither stateless nor
    // DHCPv6 is on.
    const bool automatic = edited.ipv6_manual_enabled == devlib::kSwitchOff ||
                           edited.ipv6_stateless_enabled == devlib::kSwitchOn ||
                           edited.dhcpv6_enabled == devlib::kSwitchOn;
    edited.ipv6_auto_flag = automatic ? devlib::kIpv6AddressAutomatic : devlib::kIpv6AddressManual;
  }
  // The last chance to stop before the write is handed to the library.
  if (devlib::cancel_requested()) {
    document_ = nullptr;
    return finish_cancelled();
  }

  const int r = write_settings(ipv4, ipv6, edited);
  document_ = nullptr;
  if (r == outcome::kCancelled) return finish_cancelled();
  if (r == outcome::kDone) {
    // Both marks are set before the record goes to the document, so the replaced and the mirrored
    // copy show it as written, not as answering.
    edited.address_status = devlib::kReachWritten;
    edited.ipv6_reach = devlib::kReachWritten;
    document->replace_record(edited);
    document->mirror_record(family, edited, false);
  }
  document->report_progress(50);
  document->clear_library_busy();
  devlib::clear_cancel();
  // Comes last, after the busy state and the cancel flag are cleared, and only when the record was
  // really replaced.
  if (r == outcome::kDone) document->reselect(edited);
  return r;
}

int DeviceAdapters::reset_device(DocumentHooks* document, AddressFamily family, DeviceRecord& record) {
  // Unlike write_refused, this drops a cancel asked for earlier; only one that arrives from here
  // on can stop the reset.
  devlib::clear_cancel();
  if (document == nullptr) return outcome::kNotDone;
  const int r = devlib::cancel_requested() ? outcome::kCancelled : factory_reset_retry(&record);
  // The record is changed only after a confirmed reset. Its fields are blanked here, not read back
  // from the printer, and any other result leaves them untouched.
  if (r == outcome::kDone) {
    record.ipv6_enabled = devlib::kSwitchOff;
    record.address_status = devlib::kReachWritten;
    record.ipv6_reach = devlib::kReachWritten;
    record.ipv4_method_flags = 0;
    record.machine_name.fill('\0');
    record.location.fill('\0');
    record.ipv4_address.fill('\0');
    record.ipv6_access_address.fill('\0');
    record.ipv6_manual_address.fill('\0');
    record.dhcpv6_address.fill('\0');
    record.ipv6_stateless_addresses[0].fill('\0');
    document->replace_record(record);
    // The reset itself went by the printer's reach, not by the family.
    document->mirror_record(family, record, true);
    document->reselect(record);
  }
  document->clear_library_busy();
  devlib::clear_cancel();
  return r;
}

}  // namespace ops

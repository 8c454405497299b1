#include "devlib/settings/settings_write.h"

#include <sys/socket.h>

#include <cstring>
#include <optional>
#include <string>

#include "devlib/core/address_family.h"
#include "devlib/core/cancel_flag.h"
#include "devlib/p33717/p33717_transport.h"
#include "devlib/platform/address_text.h"
#include "devlib/platform/interface_send.h"
#include "devlib/settings/device_password.h"
#include "devlib/settings/settings_write_image.h"

namespace devlib {
namespace {

constexpr std::size_t kNameLimit = 32;
// The IPv6 SET reads its texts as NUL-terminated fields of 32 bytes.
constexpr std::size_t kIpv6TextLimit = 31;

class ApplySequence {
 public:
  ApplySequence(const SettingsWriteSteps& steps, const char* ipv4, const char* ipv6, const DeviceRecord& edited,
                std::uint16_t wake_wait, std::uint16_t timeout, int ttl, const ProgressReporter& progress)
      : steps_(steps), ipv4_(ipv4), ipv6_(ipv6), r_(edited), wake_wait_(wake_wait), timeout_(timeout), ttl_(ttl),
        progress_(progress) {}

  ResultCode run() {
    report(kProgressStart);
    if (cancelled()) return rc::kOperationCancelled;
    if (r_.found_by == kFoundBySlp || r_.found_by == kFoundBySnmpAddress) return snmp_path();
    return r_.ipv6_enabled != kIpv6NotPresent ? long_image_path() : short_image_path();
  }

 private:
  void report(int percent) const {
    if (progress_) progress_(percent);
  }
  static bool cancelled() { return cancel_requested(); }

  // Remembers the first refusal a printer answered with; the sequence goes on.
  void note_refusal(ResultCode code) {
    if (!refusal_) refusal_ = code;
  }
  ResultCode outcome() const { return refusal_.value_or(rc::kSettingsWritten); }

  // --- name and location -------------------------------------------------

  enum class Compare { kOnlyChanged, kAlways };

  // The printer at the address must be the record's printer before a SET
  // goes there; asked once per family. 1, 222 another device, or why it
  // could not be asked.
  ResultCode confirm(AddressFamily family, const char* address) {
    std::optional<ResultCode>& known = family == AddressFamily::kIpv4 ? confirmed_v4_ : confirmed_v6_;
    if (!known) known = steps_.confirm_mac(family_code(family), address, r_, timeout_);
    return *known;
  }

  // What ends the write before its settings go out: 619 when a check found
  // a cancel, 222 when the address belongs to another device; nothing when
  // the write goes on. Texts go only to a confirmed printer.
  std::optional<ResultCode> write_name_and_location(const DeviceRecord& current, Compare compare) {
    const bool name_changed =
        compare == Compare::kAlways || field_text(r_.machine_name) != field_text(current.machine_name);
    const bool location_changed = compare == Compare::kAlways || field_text(r_.location) != field_text(current.location);
    if (!name_changed && !location_changed) return std::nullopt;

    if (r_.address_status == kReachAnswers && ipv4_ != nullptr) {
      Ipv4Bytes address{};
      if (addr_text_to_bytes(AF_INET, ipv4_, address.data()) != rc::kAddressConverted) return std::nullopt;
      if (cancelled()) return rc::kOperationCancelled;
      if (const ResultCode c = confirm(AddressFamily::kIpv4, ipv4_); c != rc::kSuccess) {
        return c == rc::kWrongDevice ? std::optional(c) : std::nullopt;
      }
      if (name_changed) {
        text_v4(SnmpVarCode::kMachineName, address, r_.machine_name);
        if (cancelled()) return rc::kOperationCancelled;
      }
      if (location_changed) {
        text_v4(SnmpVarCode::kLocation, address, r_.location);
        // The short-image path checks next after reporting its progress.
        if (compare == Compare::kOnlyChanged && cancelled()) return rc::kOperationCancelled;
      }
    } else if (r_.ipv6_reach == kReachAnswers && ipv6_ != nullptr) {
      if (const ResultCode c = confirm(AddressFamily::kIpv6, ipv6_); c != rc::kSuccess) {
        return c == rc::kWrongDevice ? std::optional(c) : std::nullopt;
      }
      DeviceRecord texts{};
      set_field_text(texts.machine_name, field_text(r_.machine_name).substr(0, kIpv6TextLimit));
      set_field_text(texts.location, field_text(r_.location).substr(0, kIpv6TextLimit));
      if (name_changed) {
        text_v6(SnmpVarCode::kMachineName, texts, rc::kNameNotConfirmed);
        if (cancelled()) return rc::kOperationCancelled;
      }
      if (location_changed) {
        text_v6(SnmpVarCode::kLocation, texts, rc::kLocationNotConfirmed);
        if (cancelled()) return rc::kOperationCancelled;
      }
    }
    return std::nullopt;
  }

  void text_v4(SnmpVarCode which, const Ipv4Bytes& address, const std::array<char, 32>& field) {
    const std::string_view text = field_text(field);
    bool answered_no = false;
    const ResultCode r = steps_.set_text_v4(which, address, text.data(), std::min(text.size(), kNameLimit), &answered_no);
    if (answered_no) note_refusal(r);
  }

  void text_v6(SnmpVarCode which, const DeviceRecord& texts, ResultCode refused) {
    const SnmpVarCode codes[] = {which};
    if (steps_.set_v6(ipv6_, codes, timeout_, texts) == rc::kSnmpErrorStatus) note_refusal(refused);
  }

  // --- the three paths ---------------------------------------------------

  ResultCode snmp_path() {
    // The SNMP path reads and writes at the IPv4 address; without one there
    // is nothing to talk to.
    if (ipv4_ == nullptr) return rc::kInvalidArgument;
    DeviceRecord current{};
    report(kProgressReading);
    if (steps_.read_settings_snmp(ipv4_, current, wake_wait_, timeout_) == rc::kNoReply) return rc::kNoReply;
    if (cancelled()) return rc::kOperationCancelled;
    if (const ResultCode c = confirm(AddressFamily::kIpv4, ipv4_); c != rc::kSuccess) return c;
    report(kProgressRead);
    if (const auto stop = write_name_and_location(current, Compare::kOnlyChanged)) return *stop;
    if (cancelled()) return rc::kOperationCancelled;
    if (steps_.write_snmp(ipv4_, r_, current, timeout_) == rc::kSnmpErrorStatus) note_refusal(rc::kSnmpErrorStatus);
    report(kProgressSent);
    return outcome();
  }

  // The settings read, and once more after a wake-up and a wait: true when
  // the image arrived; `code` says why not.
  bool read_image(P33717Version version, P33717Datagram& image, ResultCode& code) {
    const ResultCode first = steps_.p33717_read(r_, timeout_, image, version);
    if (first == rc::kP33717StatusOk) return true;
    // Two senders answered for the MAC: whichever is the printer, the write
    // would go to both.
    if (first == rc::kP33717Claimed) {
      code = rc::kWrongDevice;
      return false;
    }
    wake(version);
    steps_.wait(wake_wait_);
    if (cancelled()) {
      code = rc::kOperationCancelled;
      return false;
    }
    const ResultCode second = steps_.p33717_read(r_, timeout_, image, version);
    if (second == rc::kP33717StatusOk) return true;
    code = second == rc::kP33717Claimed ? rc::kWrongDevice : rc::kDeviceSilent;
    return false;
  }

  void wake(P33717Version version) {
    if (r_.address_status == kReachAnswers) {
      const std::string address(field_text(r_.ipv4_address));
      steps_.identify_refresh_v4(address.c_str());
    } else if (version == P33717Version::v11) {
      steps_.slp_wakeup(ttl_);
    } else {
      steps_.wakeup_broadcast();
    }
  }

  ResultCode long_image_path() {
    constexpr P33717Version kVersion = P33717Version::v11;
    report(kProgressReading);
    P33717Datagram reply;
    if (cancelled()) return rc::kOperationCancelled;
    ResultCode failed = rc::kDeviceSilent;
    if (!read_image(kVersion, reply, failed)) return failed;
    report(kProgressRead);
    if (cancelled()) return rc::kOperationCancelled;
    P33717Message image = p33717_build_write(kVersion, reply);
    settings_image_merge(image, r_, true);
    if (const ResultCode written = steps_.p33717_write(r_, timeout_, image); written != rc::kP33717StatusOk) {
      return written;
    }
    report(kProgressSent);
    if (cancelled()) return rc::kOperationCancelled;
    (void)steps_.p33717_close(r_, kVersion);
    report(kProgressClosed);
    return rc::kSettingsWritten;
  }

  ResultCode short_image_path() {
    constexpr P33717Version kVersion = P33717Version::v10;
    report(kProgressReading);
    P33717Datagram reply;
    if (cancelled()) return rc::kOperationCancelled;
    ResultCode failed = rc::kDeviceSilent;
    if (!read_image(kVersion, reply, failed)) return failed;
    if (const auto stop = write_name_and_location(DeviceRecord{}, Compare::kAlways)) return *stop;
    report(kProgressRead);
    if (cancelled()) return rc::kOperationCancelled;
    P33717Message image = p33717_build_write(kVersion, reply);
    settings_image_merge(image, r_, false);
    // Silence after the short write is usual (the printer applies it); a
    // status the printer answered with is its refusal and ends the write.
    if (const ResultCode written = steps_.p33717_write(r_, timeout_, image);
        written != rc::kP33717StatusOk && written != rc::kExchangeFailed) {
      return written;
    }
    report(kProgressSent);
    if (cancelled()) return rc::kOperationCancelled;
    (void)steps_.p33717_close(r_, kVersion);
    report(kProgressClosed);
    return outcome();
  }

  const SettingsWriteSteps& steps_;
  const char* ipv4_;
  const char* ipv6_;
  const DeviceRecord& r_;
  std::uint16_t wake_wait_;
  std::uint16_t timeout_;
  int ttl_;
  ProgressReporter progress_;
  std::optional<ResultCode> refusal_;
  // The answers of the identity check, once asked.
  std::optional<ResultCode> confirmed_v4_;
  std::optional<ResultCode> confirmed_v6_;
};

}  // namespace

ResultCode device_apply_settings(const SettingsWriteSteps& steps, const char* ipv4, const char* ipv6,
                                 const DeviceRecord* edited, std::uint16_t wake_wait, std::uint16_t timeout,
                                 int wakeup_ttl, const ProgressReporter& progress) {
  clear_cancel();
  if (edited == nullptr) return rc::kInvalidArgument;
  // A MAC two senders claimed: even the port-33717 broadcast, addressed by
  // that MAC, would reach the impostor too and take its answer.
  if (edited->mac_conflict != 0) return rc::kWrongDevice;
  // Its reads, writes and wake-ups by broadcast leave only through the
  // interface the printer was heard on.
  const AimedAt aimed(*edited);
  return ApplySequence(steps, ipv4, ipv6, *edited, wake_wait, timeout, wakeup_ttl, progress).run();
}

ResultCode device_apply_settings(const char* ipv4, const char* ipv6, const DeviceRecord* edited,
                                 std::uint16_t wake_wait, std::uint16_t timeout, const int& wakeup_ttl,
                                 ProgressCallback progress) {
  const ProgressReporter reporter = progress != nullptr ? ProgressReporter(progress) : ProgressReporter();
  return device_apply_settings(library_settings_write_steps(), ipv4, ipv6, edited, wake_wait, timeout, wakeup_ttl,
                               reporter);
}

}  // namespace devlib

#pragma once
// Writing a printer's edited settings: over SNMP for printers found over SLP,
// over the port-33717 protocol otherwise, with wake-up and one more try when
// the printer does not answer, fixed progress values and cancel checks.

#include <cstdint>
#include <functional>
#include <span>

#include "devlib/core/device_record.h"
#include "devlib/settings/device_writes.h"
#include "devlib/p33717/p33717_message.h"
#include "devlib/settings/progress_callback.h"
#include "devlib/core/result_code.h"
#include "devlib/snmp/snmp_var_code.h"

namespace devlib {

// Progress values reported, in order (95 only on the port-33717 paths).
inline constexpr int kProgressStart = 60;
inline constexpr int kProgressReading = 70;
inline constexpr int kProgressRead = 80;
inline constexpr int kProgressSent = 90;
inline constexpr int kProgressClosed = 95;

// The exchanges the write is made of. The real ones are the library's; tests
// replace them to follow the sequence.
struct SettingsWriteSteps {
  std::function<ResultCode(const char* ipv4, DeviceRecord& out, std::uint16_t wake_wait, std::uint16_t timeout)>
      read_settings_snmp;
  // Whether the printer at the address (family 2 or 23) is the record's
  // printer, as device_confirm_mac: asked once per family before any SET.
  std::function<ResultCode(int family, const char* address, const DeviceRecord& record, std::uint16_t timeout)>
      confirm_mac;
  // Name or location over IPv4; `answered_no` as for device_set_name_v4.
  std::function<ResultCode(SnmpVarCode which, const Ipv4Bytes& address, const char* text, std::size_t length,
                           bool* answered_no)>
      set_text_v4;
  std::function<ResultCode(const char* ipv6, std::span<const SnmpVarCode> codes, std::uint16_t timeout,
                           const DeviceRecord& values)>
      set_v6;
  std::function<ResultCode(const char* ipv4, const DeviceRecord& edited, const DeviceRecord& current,
                           std::uint16_t timeout)>
      write_snmp;
  std::function<ResultCode(const DeviceRecord& record, std::uint16_t timeout, P33717Datagram& image,
                           P33717Version version)>
      p33717_read;
  std::function<ResultCode(const DeviceRecord& record, std::uint16_t timeout, P33717Message& image)> p33717_write;
  std::function<ResultCode(const DeviceRecord& record, P33717Version version)> p33717_close;
  // Wake-ups: identification of the printer at its IPv4 address, the SLP
  // wake-up with a TTL, the SNMP wake-up broadcast.
  std::function<void(const char* ipv4)> identify_refresh_v4;
  std::function<void(int ttl)> slp_wakeup;
  std::function<void()> wakeup_broadcast;
  // The window-pumping wait; ends early on a cancel request.
  std::function<void(std::uint16_t seconds)> wait;
};

SettingsWriteSteps library_settings_write_steps();

// 0 done; 200 no record (or no IPv4 address on the SNMP path); 619
// cancelled; 1000 (SNMP path) or 600 (port-33717 paths) the printer did not
// answer the settings read, even after the wake-up; a printer's status for a
// write it refused (4097, 4098, 4100, ...) or -1 when a version 1.1 write got
// no answer; 758 a settings SET answered with an error-status; 616 or 618
// the name or location SET answered with an error-status; 222 the device
// answering at the address is not the record's printer, or two senders
// claimed the record's MAC (nothing was set). `wakeup_ttl` is the TTL of an SLP wake-up, should one be sent.
ResultCode device_apply_settings(const SettingsWriteSteps& steps, const char* ipv4, const char* ipv6,
                                 const DeviceRecord* edited, std::uint16_t wake_wait, std::uint16_t timeout,
                                 int wakeup_ttl, const ProgressReporter& progress);

// The C-compatible entry point over the library's own exchanges; the TTL is
// taken as it stands when the write starts.
ResultCode device_apply_settings(const char* ipv4, const char* ipv6, const DeviceRecord* edited,
                                 std::uint16_t wake_wait, std::uint16_t timeout, const int& wakeup_ttl,
                                 ProgressCallback progress);

}  // namespace devlib

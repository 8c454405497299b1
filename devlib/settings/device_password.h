#pragma once
// The device password: read from the printer (scrambled) after making sure
// the printer answering at the address is the one selected, compared by the
// caller, and replaced with an SNMP SET. The printer never gets the old one.
// Password texts are secrets: never log or show them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "devlib/core/address_family.h"
#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"
#include "devlib/snmp/snmp_build.h"

namespace devlib {

inline constexpr std::size_t kPasswordTextSize = 17;
using PasswordText = std::array<char, kPasswordTextSize>;

// Each character up to the first NUL (at most 16, so the result always ends
// with one) is combined by exclusive-or with the configured scramble
// constant; the same call scrambles and unscrambles. The output is zeroed
// first. A character that scrambles to 0 ends the text.
void password_scramble(std::span<const char> text, PasswordText& out);

// Reads the printer's password (unscrambled) into `out`. With a record, the
// printer's physical address must be the record's: 222 otherwise. `family`
// is a family code (kFamilyCodeIpv4 or kFamilyCodeIpv6). 1; 200 bad family,
// no address or no output; else the GET's result (1000 silent, 722
// variable missing, ...).
ResultCode device_read_password(int family, const char* address, const DeviceRecord* record, PasswordText* out,
                                std::uint16_t timeout, std::uint16_t port = kSnmpPort);

// Sets the printer's password to the scrambled new text (at most 15
// characters reach the printer). 1; 200 bad family or missing text; else the
// SET's result (758 refused, 1000 silent, ...).
ResultCode device_change_password(int family, const char* address, const char* new_password, std::uint16_t timeout,
                                  std::uint16_t port = kSnmpPort);

}  // namespace devlib

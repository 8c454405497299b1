/*
 * Reads and replaces a printer's password over SNMP, with the exclusive-or step in
 * password_scramble standing between the caller's plain text and the form exchanged with the
 * printer. Reading unscrambles what a GET returned; changing scrambles the new text into a zeroed
 * scratch record that a SET then takes its value from. The intermediate copies each sit under a
 * wipe guard that clears them on return.
 */
#include "devlib/settings/device_password.h"

#include <algorithm>
#include <cstring>

#include "devlib/config/library_config.h"
#include "devlib/core/secret_wipe.h"
#include "devlib/snmp/snmp_transport.h"
#include "devlib/snmp/snmp_value_block.h"

namespace devlib {
namespace {

// The last element stays NUL however long the input is.
constexpr std::size_t kScrambledLimit = kPasswordTextSize - 1;
constexpr std::size_t kScratchPasswordLimit = 15;  // what the record's field carries


}  // namespace

// With a key of 1, 'a' (0x61) becomes 0x60, and a second pass gives 0x61 back.
void password_scramble(std::span<const char> text, PasswordText& out) {
  out.fill('\0');
  const auto key = static_cast<char>(library_config().password_scramble);
  const std::size_t limit = std::min(text.size(), kScrambledLimit);
  for (std::size_t i = 0; i < limit && text[i] != '\0'; ++i) {
    out[i] = static_cast<char>(text[i] ^ key);
  }
}

ResultCode device_read_password(int family_code, const char* address, const DeviceRecord* record, PasswordText* out,
                                std::uint16_t timeout, std::uint16_t port) {
  const auto family = family_from_code(family_code);
  if (!family || address == nullptr || out == nullptr) return rc::kInvalidArgument;
  const bool v4 = *family == AddressFamily::kIpv4;
  // Secrets do not outlive the call in stack memory.
  SnmpValueBlock block{};
  const WipeOnExit wipe_block(block);
  const auto get = [&](SnmpVarCode code) {
    const SnmpVarCode codes[] = {code};
    return v4 ? snmp_get_v4(address, codes, timeout, block, port) : snmp_get_v6(address, codes, timeout, block, port);
  };
  // Both GETs share one block, so the password waits there while the physical address is fetched
  // and compared. The caller's output is written only after the last check and stays untouched on
  // failure.
  if (const ResultCode r = get(SnmpVarCode::kPassword); r != rc::kSuccess) return r;
  if (record != nullptr) {
    if (const ResultCode r = get(SnmpVarCode::kMacAddress); r != rc::kSuccess) return r;
    if (block.mac_address != record->mac_address) return rc::kWrongDevice;
  }
  PasswordText plain{};
  const WipeOnExit wipe_plain(plain);
  password_scramble(block.password, plain);
  *out = plain;
  return rc::kSuccess;
}

ResultCode device_change_password(int family_code, const char* address, const char* new_password,
                                  std::uint16_t timeout, std::uint16_t port) {
  const auto family = family_from_code(family_code);
  if (!family || address == nullptr || new_password == nullptr) return rc::kInvalidArgument;
  DeviceRecord scratch{};
  const WipeOnExit wipe_scratch(scratch);
  PasswordText scrambled{};
  const WipeOnExit wipe_scrambled(scrambled);
  password_scramble(std::span<const char>(new_password, ::strnlen(new_password, kPasswordTextSize)), scrambled);
  // The scratch record starts zeroed, so a shorter password is followed by NULs; the sixteenth
  // character of a longer one is dropped here.
  std::copy_n(scrambled.begin(), kScratchPasswordLimit, scratch.password_scrambled.begin());
  const SnmpVarCode codes[] = {SnmpVarCode::kPassword};
  return *family == AddressFamily::kIpv4 ? snmp_set_v4(address, codes, timeout, &scratch, port)
                                         : snmp_set_v6(address, codes, timeout, &scratch, port);
}

}  // namespace devlib

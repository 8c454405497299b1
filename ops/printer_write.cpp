/*
 * Chooses the addresses and the address family for a settings write from how the printer was
 * found, and puts outcome codes into words. PlanWriter::write uses both: the first to write, the
 * second for the text it journals.
 */
#include "ops/printer_write.h"

#include "devlib/core/address_family.h"
#include "ops/messages.h"

namespace ops {

int write_printer_settings(DeviceAdapters& adapters, const devlib::DeviceRecord& stored,
                           devlib::DeviceRecord& edited, DocumentHooks& document, bool addresses_checked) {
  const bool answered = stored.address_status != devlib::kReachNoAnswer;
  const std::string ipv4(devlib::field_text(stored.ipv4_address));
  const std::string ipv6(devlib::field_text(stored.ipv6_access_address));
  // Any status other than kReachAnswers gives IPv6, kReachNoAnswer included; in that case both
  // address pointers below are null.
  const devlib::AddressFamily shown = stored.address_status == devlib::kReachAnswers ? devlib::AddressFamily::kIpv4
                                                                                  : devlib::AddressFamily::kIpv6;
  // These point into the local strings above, which therefore have to live until the adapter call
  // returns.
  const char* a4 = answered ? ipv4.c_str() : nullptr;
  const char* a6 = answered ? ipv6.c_str() : nullptr;
  return addresses_checked ? adapters.apply_checked_settings(stored, edited, &document, a4, a6, shown)
                           : adapters.apply_device_settings(stored, edited, &document, a4, a6, shown);
}

std::string outcome_text(int outcome) {
  if (outcome == outcome::kDone) return "done";
  if (outcome == outcome::kCancelled) return "cancelled";
  // Done and cancelled are settled before the message lookup; a code without a message falls
  // through and is shown by its number.
  if (const int message = settings_outcome_message(outcome); message != msg::kNone) {
    return message_text(message);
  }
  return "not written (" + std::to_string(outcome) + ")";
}

}  // namespace ops

/*
 * Tests a change plan's new addresses on parallel threads, then writes its printers one call at a
 * time. check_plan_addresses has to come first, because write passes each record on as already
 * checked. Each write makes its own adapters, goes through unlock, writes and then journals the
 * outcome. The password and the flag that it was asked for live in the PlanWriter and carry over
 * from one printer to the next.
 */
#include "ops/plan_writer.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "devlib/core/secret_wipe.h"
#include "ops/device_adapters.h"
#include "ops/journal_entry.h"
#include "ops/messages.h"
#include "ops/password_rules.h"
#include "ops/printer_write.h"
#include "ops/record_json.h"

namespace ops {
namespace {

constexpr std::size_t kAddressChecksAtOnce = 256;

// Clearing an address counts as a move too, since the texts then differ.
bool moves_address(const PlanItem& item) {
  return devlib::field_text(item.edited.ipv4_address) != devlib::field_text(item.found.ipv4_address) ||
         devlib::field_text(item.edited.ipv6_manual_address) != devlib::field_text(item.found.ipv6_manual_address);
}

std::string address_error(const PlanItem& item, int checked) {
  const std::string at = "line " + std::to_string(item.line) + ": " + mac_text(item.mac) + ": ";
  switch (checked) {
    case outcome::kNotDone: return at + message_text(msg::kAddressInUse);
    case outcome::kIpv6Unreachable: return at + message_text(msg::kIpv6Unreachable);
    case outcome::kEchoNotPermitted: return at + message_text(msg::kEchoNotPermitted);
    case outcome::kCancelled: return at + "the address check was cancelled";
    // An empty text means nothing to report; check_plan_addresses drops such items.
    default: return {};
  }
}

WriteOutcome ended(int code, std::string text) {
  WriteOutcome result;
  result.code = code;
  result.text = std::move(text);
  return result;
}

WriteOutcome password_refused(std::string text) {
  WriteOutcome result = ended(outcome::kNotDone, std::move(text));
  result.password_refused = true;
  return result;
}

}  // namespace

std::vector<std::string> check_plan_addresses(const ChangePlan& plan, const LibraryCalls& calls,
                                              const SearchSettings& settings) {
  std::vector<const PlanItem*> moving;
  for (const PlanItem& item : plan.items) {
    if (item.status == PlanStatus::kWrite && moves_address(item)) moving.push_back(&item);
  }
  // Sized before the threads start, so each worker writes its own element and no lock is needed.
  std::vector<int> results(moving.size(), outcome::kDone);
  std::atomic<std::size_t> next{0};
  const auto worker = [&] {
    DeviceAdapters adapters(calls, settings);
    // The atomic next++ gives each index to one worker. With 300 moving items, 256 threads take
    // the first 256 and the other 44 are claimed as checks finish.
    for (std::size_t i = next++; i < moving.size(); i = next++) {
      results[i] = adapters.check_new_addresses(moving[i]->edited, moving[i]->found);
    }
  };
  std::vector<std::thread> workers;
  for (std::size_t n = 0; n < std::min(moving.size(), kAddressChecksAtOnce); ++n) workers.emplace_back(worker);
  for (std::thread& t : workers) t.join();
  std::vector<std::string> errors;
  // Runs after every join and in index order, so the errors follow the plan's order whichever
  // check ended first.
  for (std::size_t i = 0; i < moving.size(); ++i) {
    if (std::string error = address_error(*moving[i], results[i]); !error.empty()) errors.push_back(std::move(error));
  }
  return errors;
}

PlanWriter::~PlanWriter() { devlib::wipe_secret(password_); }

WriteOutcome PlanWriter::unlock(const PlanItem& item, DeviceAdapters& adapters) {
  switch (adapters.password_needed(&item.found)) {
    case outcome::kNoAnswer: return ended(outcome::kNoAnswer, message_text(msg::kNoAnswer));
    case outcome::kNotThatPrinter: return ended(outcome::kNotThatPrinter, message_text(msg::kNotThatPrinter));
    case outcome::kPasswordRequired: break;
    default: return ended(outcome::kDone, {});
  }
  std::string error;
  if (!password_asked_) {
    // Set before the source is called, so a refusal or an unusable password is not asked for again
    // on later printers.
    password_asked_ = true;
    std::optional<std::string> typed = password_source_ ? password_source_(error) : std::nullopt;
    if (typed && check_certify_password_form(*typed) == msg::kNone) password_ = *typed;
    // password_ holds its own copy by now, so the typed one is wiped whether or not it was
    // accepted.
    if (typed) devlib::wipe_secret(*typed);
  }
  if (password_.empty()) return password_refused(error.empty() ? "no usable password given" : error);
  const int certified = adapters.certify_password(&item.found, password_);
  if (certified == outcome::kNoAnswer) return ended(certified, message_text(msg::kNoAnswer));
  if (certified == outcome::kNotThatPrinter) return ended(certified, message_text(msg::kNotThatPrinter));
  // password_ is kept, as the next printer may still accept it.
  if (certified != outcome::kDone) return password_refused("its password differs; skipped");
  return ended(outcome::kDone, {});
}

WriteOutcome PlanWriter::write(const PlanItem& item, DocumentHooks& document) {
  DeviceAdapters adapters(calls_, settings_);
  if (WriteOutcome locked = unlock(item, adapters); locked.code != outcome::kDone) return locked;
  // A copy, because the write takes a record it may change while the plan's item stays const.
  devlib::DeviceRecord edited = item.edited;
  const int result = write_printer_settings(adapters, item.found, edited, document, true);
  WriteOutcome written = ended(result, outcome_text(result));
  // The journal gets failed writes too. Only a successful write that could not be recorded is
  // turned into kNotDone; a failed one keeps its own code and text.
  if (journal_ != nullptr &&
      !journal_->record(journal_kind::kSettings, item.found, edited, result, written.text, written.journal_error) &&
      result == outcome::kDone) {
    written.code = outcome::kNotDone;
    written.text = "written, but not recorded in the journal";
  }
  return written;
}

}  // namespace ops

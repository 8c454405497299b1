#pragma once
// What the printer commands (set, reset, passwd) share: the MAC they act on,
// finding the printer, the adapters over the real library, the password
// check that guards a change, and a document that shows progress.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "cli/device_lookup.h"
#include "cli/option_parser.h"
#include "cli/password_input.h"
#include "devlib/core/device_record.h"
#include "ops/device_adapters.h"
#include "ops/document_hooks.h"
#include "ops/library_calls.h"
#include "ops/search_settings.h"

namespace qolmax::cli {

// The options every printer command takes besides its own.
std::vector<OptionSpec> device_option_specs();

class DeviceSession {
 public:
  DeviceSession() : calls_(ops::real_library_calls()), search_(library_search()) {}
  DeviceSession(ops::LibraryCalls calls, DeviceSearch search) : calls_(std::move(calls)), search_(std::move(search)) {}

  // The MAC comes as the command's operand or as --mac.
  void set_operand(std::string_view operand) { operand_ = std::string(operand); }
  bool configure(const ParsedOptions& options, std::string& error);

  // Finds the printer; false with the reason written and `status` set.
  bool find(std::ostream& err, int& status);
  devlib::DeviceRecord& record() { return record_; }

  ops::DeviceAdapters adapters() const { return ops::DeviceAdapters(calls_, search_settings_); }

  // Asks for the printer's password when it has one and certifies it. true
  // to go on; false with the message written and `status` set.
  bool password_precheck(SecretSource& secrets, std::ostream& err, int& status);

  const std::optional<std::string>& password_file() const { return password_file_; }
  bool show_progress() const { return show_progress_; }

 private:
  ops::LibraryCalls calls_;
  DeviceSearch search_;
  std::optional<std::string> operand_;
  devlib::MacAddress mac_{};
  LookupSettings lookup_;
  ops::SearchSettings search_settings_;
  std::optional<std::string> password_file_;
  bool show_progress_ = false;
  devlib::DeviceRecord record_{};
};

// A document without lists: it keeps the record written last and prints the
// progress of a write ("progress N") when asked to.
class CliDocument : public ops::DocumentHooks {
 public:
  CliDocument(std::ostream& out, bool show_progress) : out_(out), show_progress_(show_progress) {}

  void report_progress(int percent) override;
  void set_shown_family(devlib::AddressFamily) override {}
  void replace_record(const devlib::DeviceRecord& record) override { written_ = record; }
  void mirror_record(devlib::AddressFamily, const devlib::DeviceRecord&, bool) override {}
  void reselect(const devlib::DeviceRecord&) override {}
  void clear_library_busy() override {}

  const std::optional<devlib::DeviceRecord>& written() const { return written_; }

 private:
  std::ostream& out_;
  bool show_progress_;
  std::optional<devlib::DeviceRecord> written_;
};

// Prints a numbered message ("message N: text").
void print_message(std::ostream& stream, int number);

// The refusal of a write to a record that is not (or may not be) the
// printer; for a MAC two senders claimed, also the other sender's address.
void print_not_that_printer(std::ostream& stream, const devlib::DeviceRecord& record);

}  // namespace qolmax::cli

#pragma once
// The journal as every writer uses it, the command line and the window
// alike: opened before the first write of a command (a journal that cannot
// be written stops the command before anything is sent), then one entry
// per printer written, all under the command's one id. Password changes
// keep no settings, and never the password.

#include <memory>
#include <string>
#include <string_view>

#include "devlib/core/device_record.h"
#include "ops/journal_file.h"

namespace ops {

class ChangeRecorder {
 public:
  explicit ChangeRecorder(std::string_view command) : command_(command) {}

  // Opens journal_path() as it is now. false with `error` saying why:
  // nothing may be written.
  bool open(std::string& error);
  bool is_open() const { return writer_ != nullptr; }

  // One change: the settings before and after, and the outcome. false with
  // `error` when the entry could not be appended.
  bool record(std::string_view kind, const devlib::DeviceRecord& before, const devlib::DeviceRecord& after,
              int outcome, std::string_view outcome_text, std::string& error);

  const std::string& command_id() const { return command_id_; }

 private:
  std::string command_;
  std::string command_id_ = new_command_id();
  std::unique_ptr<JournalWriter> writer_;
};

}  // namespace ops

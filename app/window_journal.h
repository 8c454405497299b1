#pragma once
// The journal of one write made from the window (settings, reset, password
// change): opened before the write, which is refused with message 125 and
// the reason when the journal cannot be written (a change with no record
// is what the journal exists to prevent), then the entry after it.

#include <QString>
#include <string_view>

#include "devlib/core/device_record.h"
#include "ops/change_recorder.h"

class QWidget;

namespace qolmax {

class MessageBoxes;

class WindowJournal {
 public:
  explicit WindowJournal(std::string_view command = "window") : recorder_(command) {}

  // false after telling the user why: nothing may be written.
  bool open(const MessageBoxes& boxes, QWidget* owner);
  // An entry that cannot be appended after all is left out with a line on
  // stderr: the write it records has happened already.
  void record(std::string_view kind, const devlib::DeviceRecord& before, const devlib::DeviceRecord& after,
              int outcome);

  ops::ChangeRecorder& recorder() { return recorder_; }

 private:
  ops::ChangeRecorder recorder_;
};

}  // namespace qolmax

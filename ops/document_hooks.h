#pragma once
// What the adapters need from the front end's document after a write or a
// reset: the lists of found printers, the row selection and the progress
// display. The window layer implements it over its document and views; a
// front end without lists (the command line) implements what it shows.

#include "devlib/core/address_family.h"
#include "devlib/core/device_record.h"

namespace ops {

class DocumentHooks {
 public:
  virtual ~DocumentHooks() = default;
  // Shows the percentage done of a settings write; the write reports
  // through it as it goes.
  virtual void report_progress(int percent) = 0;
  virtual void set_shown_family(devlib::AddressFamily family) = 0;
  // Overwrites the copy with the same MAC in the list of the shown family.
  virtual void replace_record(const devlib::DeviceRecord& record) = 0;
  // Brings the copy in the list of the family other than `family` in step.
  virtual void mirror_record(devlib::AddressFamily family, const devlib::DeviceRecord& record, bool clear) = 0;
  // Refreshes the views and selects the record's row again.
  virtual void reselect(const devlib::DeviceRecord& record) = 0;
  virtual void clear_library_busy() = 0;
};

}  // namespace ops

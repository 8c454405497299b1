#pragma once
// The window side of what the device adapters (ops/device_adapters.h) do to
// the document after a settings write or a factory reset: the records in
// both lists, the list rebuilt with the device's row selected again, the
// settings progress bar and the library-busy flag. The write runs on a
// worker thread; each of these steps is carried out on the window thread.
//
// The row to select again is found by the device's MAC, since the list's
// order (a sort, the IPv6 view leaving printers out) is not the document's.

#include "ops/document_hooks.h"

namespace qolmax {

class CMainFrame;
class CQolmaxDoc;

class FrameDocumentHooks : public ops::DocumentHooks {
 public:
  FrameDocumentHooks(CMainFrame& frame, CQolmaxDoc& document) : frame_(frame), document_(document) {}

  // Moves the settings progress dialog's bar.
  void report_progress(int percent) override;
  void set_shown_family(devlib::AddressFamily family) override;
  void replace_record(const devlib::DeviceRecord& record) override;
  void mirror_record(devlib::AddressFamily family, const devlib::DeviceRecord& record, bool clear) override;
  void reselect(const devlib::DeviceRecord& record) override;
  void clear_library_busy() override;

 private:
  void reselect_here(const devlib::DeviceRecord& record);

  CMainFrame& frame_;
  CQolmaxDoc& document_;
};

}  // namespace qolmax

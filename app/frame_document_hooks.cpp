#include "app/frame_document_hooks.h"

#include "app/main_frame.h"
#include "app/printer_list_view.h"
#include "app/qolmax_doc.h"
#include "widgets/window_thread.h"

namespace qolmax {

// Each step runs on the window thread, whichever thread the write runs on.

void FrameDocumentHooks::report_progress(int percent) {
  run_on_window_thread(frame_, [this, percent] { frame_.report_progress(percent); });
}

void FrameDocumentHooks::set_shown_family(devlib::AddressFamily family) {
  run_on_window_thread(frame_, [this, family] { document_.set_shown_family(family); });
}

void FrameDocumentHooks::replace_record(const devlib::DeviceRecord& record) {
  run_on_window_thread(frame_, [this, &record] { document_.replace_record(record); });
}

void FrameDocumentHooks::mirror_record(devlib::AddressFamily family, const devlib::DeviceRecord& record, bool clear) {
  run_on_window_thread(frame_, [this, family, &record, clear] { document_.mirror_record(family, record, clear); });
}

void FrameDocumentHooks::reselect(const devlib::DeviceRecord& record) {
  run_on_window_thread(frame_, [this, &record] { reselect_here(record); });
}

void FrameDocumentHooks::reselect_here(const devlib::DeviceRecord& record) {
  CPrinterListView* list = frame_.list_view();
  if (list == nullptr) return;
  // The row goes by MAC: the list's order is its own, not the document's.
  list->OnUpdate(nullptr, -1, &document_);
  list->select_printer(record.mac_address);
}

void FrameDocumentHooks::clear_library_busy() { frame_.clear_library_busy(); }

}  // namespace qolmax

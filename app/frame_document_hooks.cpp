#include "app/frame_document_hooks.h"

#include "app/main_frame.h"
#include "app/printer_list_view.h"
#include "app/qolmax_doc.h"

namespace qolmax {

void FrameDocumentHooks::report_progress(int percent) { frame_.report_progress(percent); }

void FrameDocumentHooks::set_shown_family(int family) { document_.set_shown_family(family); }

void FrameDocumentHooks::replace_record(const devlib::DeviceRecord& record) { document_.replace_record(record); }

void FrameDocumentHooks::mirror_record(int family, const devlib::DeviceRecord& record, bool clear) {
  document_.mirror_record(family, record, clear);
}

void FrameDocumentHooks::reselect(const devlib::DeviceRecord& record) {
  CPrinterListView* list = frame_.list_view();
  if (list == nullptr) return;
  const int family = document_.shown_family() == 6 ? 6 : 4;
  list->OnUpdate(nullptr, CPrinterListView::row_of_record(document_, family, record), &document_);
}

void FrameDocumentHooks::clear_library_busy() { frame_.clear_library_busy(); }

}  // namespace qolmax

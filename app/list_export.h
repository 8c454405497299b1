#pragma once
// File > Export List...: the printers of the family shown, as the list shows
// them (filtered, in its order), or only the selected rows when more than
// one is selected, written to a file the user names: JSON in the shape of
// `qolmax-cli search --json` (so `--from` reads it) for a name ending in
// .json, otherwise the CSV table of ops/device_csv.h. The file is written to
// a temporary file beside it and renamed over the name only when whole: a
// failed write (read-only folder, full disk) leaves nothing under the name,
// keeps a file that was there, and is told in message 98. A file that exists
// is replaced only when the user says Yes to message 104.

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "devlib/core/device_record.h"

class QWidget;

namespace qolmax {

class CPrinterListView;
class WindowContext;
class CQolmaxDoc;

enum class ExportFormat { kCsv, kJson };

// JSON for a name ending in .json (any case), CSV for any other.
ExportFormat export_format(const QString& path);

// The file's whole content for `records`.
std::string export_text(ExportFormat format, const std::vector<devlib::DeviceRecord>& records);

// Writes through a temporary file renamed over `path`; false when any step
// failed, and then nothing new is under `path`.
bool write_export(const QString& path, const std::vector<devlib::DeviceRecord>& records);

class ListExport {
 public:
  // Answers the file dialog instead of showing it (tests): the path chosen,
  // empty for Cancel. `suggested` is the path the dialog would offer.
  using PathChooser = std::function<QString(QWidget* owner, const QString& suggested)>;

  // Command 126, over the frame `owner`: the file dialog asks unless
  // `chooser` is set, offering `last_folder` (the documents folder while it
  // is empty), which then holds the folder written to.
  static void run(const WindowContext& context, QWidget* owner, const CPrinterListView& list, CQolmaxDoc& document,
                  const PathChooser& chooser, QString& last_folder);
  // The records of the rows the export writes, in the list's order.
  static std::vector<devlib::DeviceRecord> records_to_export(const CPrinterListView& list, CQolmaxDoc& document);
};

}  // namespace qolmax

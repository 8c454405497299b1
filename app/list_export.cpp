/*
 * Writes the printer list to a CSV or JSON file. ListExport::run collects the records, gets a
 * path, asks before replacing a file and then writes; an empty path or a refusal ends it with
 * nothing written and the last folder unchanged. The format follows from the ending of the path
 * alone, so the type picked in the dialog counts only through the suffix it adds.
 */
#include "app/list_export.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "app/printer_list_view.h"
#include "app/qolmax_doc.h"
#include "devlib/core/result_code.h"
#include "ops/device_csv.h"
#include "ops/record_json.h"
#include "resources/message_table.h"
#include "resources/string_numbers.h"
#include "widgets/window_context.h"
#include "widgets/resource_module.h"

namespace qolmax {
namespace {

QString suggested_path(const QString& last_folder) {
  QString folder = last_folder;
  if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) folder = QDir::homePath();
  return QDir(folder).filePath(QStringLiteral("printers.csv"));
}

QString choose_path(const WindowContext& context, QWidget* owner, const ListExport::PathChooser& chooser,
                    const QString& last_folder) {
  const QString suggested = suggested_path(last_folder);
  // The chooser's answer is used as it is: no suffix is added, so a name without an ending gives
  // CSV.
  if (chooser) return chooser(owner, suggested);
  QFileDialog dialog(owner, context.string(res::str::kExportCaption));
  dialog.setObjectName(QStringLiteral("export_dialog"));
  // The same dialog on every desktop, its texts from the language module.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  const QString csv = context.string(res::str::kExportTypeCsv) + QStringLiteral(" (*.csv)");
  const QString json = context.string(res::str::kExportTypeJson) + QStringLiteral(" (*.json)");
  dialog.setNameFilters({csv, json});
  dialog.setDefaultSuffix(QStringLiteral("csv"));
  // The suffix is added only to a name typed without one: "list" under the JSON type becomes
  // list.json and is written as JSON, while "list.csv" stays CSV under either type. CSV, the first
  // filter, is the one selected at the start, matching the default suffix set above.
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, json](const QString& filter) {
    dialog.setDefaultSuffix(filter == json ? QStringLiteral("json") : QStringLiteral("csv"));
  });
  dialog.setLabelText(QFileDialog::LookIn, context.string(res::str::kExportLookIn));
  dialog.setLabelText(QFileDialog::FileName, context.string(res::str::kExportFileName));
  dialog.setLabelText(QFileDialog::FileType, context.string(res::str::kExportFileType));
  dialog.setLabelText(QFileDialog::Accept, context.string(res::str::kExportAccept));
  if (const ResourceModule* module = context.module()) {
    dialog.setLabelText(QFileDialog::Reject, module->platform_string("platform.cancel"));
  }
  // Only the parts whose texts the module gives: no detail columns, no
  // sidebar, and the question about a file that exists asked below.
  dialog.setViewMode(QFileDialog::List);
  // Found by the object name Qt gives it inside its own dialog, hence the check for null.
  if (auto* sidebar = dialog.findChild<QWidget*>(QStringLiteral("sidebar"))) sidebar->hide();
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setDirectory(QFileInfo(suggested).absolutePath());
  dialog.selectFile(QFileInfo(suggested).fileName());
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

bool replace_confirmed(const WindowContext& context, QWidget* owner, const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  MessageBox::Shown box;
  box.text_number = res::msg::kReplaceExportFile;
  box.text = context.string(res::msg::kReplaceExportFile);
  box.caption_number = res::str::kInformationCaption;
  box.caption = context.string(res::str::kInformationCaption);
  box.icon = MessageBox::Question;
  box.owner = owner;
  // With no text for the question nothing is asked and the answer counts as No, so a file is not
  // replaced unasked.
  return !box.text.isEmpty() && context.boxes().ask(box, MessageBox::YesNo) == MessageBox::Yes;
}

}  // namespace

ExportFormat export_format(const QString& path) {
  // Only the part after the last dot counts: "LIST.JSON" is JSON, "list.json.txt" is CSV.
  return QFileInfo(path).suffix().compare(QStringLiteral("json"), Qt::CaseInsensitive) == 0 ? ExportFormat::kJson
                                                                                            : ExportFormat::kCsv;
}

std::string export_text(ExportFormat format, const std::vector<devlib::DeviceRecord>& records) {
  if (format == ExportFormat::kCsv) return ops::devices_csv(records);
  nlohmann::ordered_json document;
  document["result"] = devlib::rc::kSuccess;
  // Set as an array up front, so that an empty list is written as [] and the key is not left out.
  document["devices"] = nlohmann::ordered_json::array();
  for (const devlib::DeviceRecord& record : records) document["devices"].push_back(ops::record_to_json(record));
  return ops::json_text(document) + '\n';
}

bool write_export(const QString& path, const std::vector<devlib::DeviceRecord>& records) {
  const std::string text = export_text(export_format(path), records);
  QSaveFile file(path);
  // Never write into the file itself: a failure halfway would leave half a list.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    // After cancelWriting, commit discards the temporary file and leaves whatever was at the path.
    file.cancelWriting();
    file.commit();
    return false;
  }
  // The rename happens here, and late write errors show only here, so success is not known before
  // commit returns.
  return file.commit();
}


std::vector<devlib::DeviceRecord> ListExport::records_to_export(const CPrinterListView& list, CQolmaxDoc& document) {
  std::vector<devlib::DeviceRecord> records;
  std::vector<int> rows = list.chosen_rows();
  // One selected row counts as no choice: of 40 rows, one selected exports all 40, three selected
  // export those three.
  if (rows.size() < 2) {
    rows.clear();
    for (int row = 0; row < list.row_count(); ++row) rows.push_back(row);
  }
  for (const int row : rows) {
    // Rows are matched to the document by MAC, since a row number is a position in the list only.
    devlib::DeviceRecord key{};
    key.mac_address = list.mac_of_row(row);
    // A printer the running search has heard is not checked yet: no record.
    if (const devlib::DeviceRecord* record = document.find_record(document.shown_family(), key)) {
      records.push_back(*record);
    }
  }
  return records;
}

void ListExport::run(const WindowContext& context, QWidget* owner, const CPrinterListView& list, CQolmaxDoc& document,
                     const PathChooser& chooser, QString& last_folder) {
  // Taken before the dialog opens: events still run while it is up, so the list may change, and
  // the export keeps the rows there were when the command was given.
  const std::vector<devlib::DeviceRecord> records = records_to_export(list, document);
  const QString path = choose_path(context, owner, chooser, last_folder);
  if (path.isEmpty() || !replace_confirmed(context, owner, path)) return;
  // Remembered before the write, so a failed attempt also moves the folder offered next time.
  last_folder = QFileInfo(path).absolutePath();
  if (!write_export(path, records)) context.boxes().warning_box(owner, res::msg::kListNotWritten);
}

}  // namespace qolmax

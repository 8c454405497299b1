/*
 * Turns a CSV file the user picks into change requests, writing nothing itself. The path comes
 * from the caller's chooser or from a Qt dialog; the file's bytes are parsed into a table, and the
 * table into requests, each stage running only if the one before it succeeded. A cancelled choice
 * gives nullopt silently, while a later failure gives nullopt after one warning box, so the caller
 * needs a single test.
 */
#include "app/apply_table.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QStandardPaths>

#include "ops/csv_table.h"
#include "ops/settings_table.h"
#include "resources/message_table.h"
#include "resources/string_numbers.h"
#include "widgets/window_context.h"
#include "widgets/resource_module.h"

namespace qolmax {
namespace {

QString choose_table(const WindowContext& context, QWidget* owner) {
  QFileDialog dialog(owner, context.string(res::str::kApplyTableCaption));
  dialog.setObjectName(QStringLiteral("apply_table_dialog"));
  // The same dialog on every desktop, its texts from the language module.
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({context.string(res::str::kExportTypeCsv) + QStringLiteral(" (*.csv *.CSV *.txt)")});
  dialog.setLabelText(QFileDialog::LookIn, context.string(res::str::kExportLookIn));
  dialog.setLabelText(QFileDialog::FileName, context.string(res::str::kExportFileName));
  dialog.setLabelText(QFileDialog::FileType, context.string(res::str::kExportFileType));
  dialog.setLabelText(QFileDialog::Accept, context.string(res::str::kApplyTableCaption));
  // Without a language module the Reject button keeps Qt's own text.
  if (const ResourceModule* module = context.module()) {
    dialog.setLabelText(QFileDialog::Reject, module->platform_string("platform.cancel"));
  }
  dialog.setViewMode(QFileDialog::List);
  // Found by the object name Qt gives it in its own dialog, which exists because the native one is
  // switched off above; a failed lookup merely leaves the dialog as it is.
  if (auto* sidebar = dialog.findChild<QWidget*>(QStringLiteral("sidebar"))) sidebar->hide();
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  dialog.setDirectory(folder.isEmpty() ? QDir::homePath() : folder);
  // The empty path is what read() takes for a cancelled choice.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().front();
}

}  // namespace


std::optional<std::vector<ops::ChangeRequest>> ApplyTable::read(const WindowContext& context, QWidget* owner,
                                                                 const PathChooser& chooser) {
  const QString path = chooser ? chooser(owner) : choose_table(context, owner);
  if (path.isEmpty()) return std::nullopt;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    context.boxes().detail_warning_box(owner, res::msg::kTableRefused, {path + QStringLiteral(": ") + file.errorString()});
    return std::nullopt;
  }
  const QByteArray bytes = file.readAll();
  ops::CsvTable table;
  std::string error;
  // The size is passed along so that a zero byte in the file does not cut the text short.
  if (!ops::read_csv_table(std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())), table, error)) {
    context.boxes().detail_warning_box(owner, res::msg::kTableRefused, {QString::fromStdString(error)});
    return std::nullopt;
  }
  // An empty cell leaves a setting as it is, as the command line without
  // --clear-empty does: a blank in a spreadsheet never wipes a name.
  const ops::TableRequests requests = ops::table_requests(table, false);
  // Errors refuse the whole table: with nine good rows and one error, the box lists the error and
  // none of the nine is returned.
  if (!requests.errors.empty()) {
    QStringList lines;
    for (const std::string& line : requests.errors) lines << QString::fromStdString(line);
    context.boxes().detail_warning_box(owner, res::msg::kTableRefused, lines);
    return std::nullopt;
  }
  return requests.requests;
}

}  // namespace qolmax

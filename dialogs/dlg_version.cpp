/*
 * Shows the version and copy_year strings of a product file in two labels, read once at
 * construction, so a later change to the file appears only in a new dialog.
 */
#include "dialogs/dlg_version.h"

#include <QLabel>
#include <QPushButton>

#include "widgets/owner_modality.h"
#include "widgets/dialog_template.h"
#include "dialogs/product_info.h"
#include "resources/control_ids.h"
#include "resources/template_numbers.h"
#include "widgets/window_context.h"

namespace qolmax {
namespace {

// A missing key leaves its field empty.
QString product_string(const QString& ini_path, const char* key) {
  std::string value;
  if (!read_product_string(ini_path.toStdString(), key, value)) return {};
  return QString::fromStdString(value);
}

}  // namespace

CDlgVersion::CDlgVersion(const WindowContext& context, QString ini_path, QWidget* parent) : QDialog(parent), context_(context), ini_path_(std::move(ini_path)) {
  // fill uses both labels without a null test, so it runs only after build has succeeded.
  if (build()) fill();
}

bool CDlgVersion::build() {
  auto form = DialogTemplate::load(context_.module(), res::tpl::kVersion, *this);
  if (!form) return false;
  auto* version = form->control<QLabel>(res::ctl::kVersionText);
  auto* copy_year = form->control<QLabel>(res::ctl::kCopyYearText);
  if (!form->complete()) return false;
  // The labels reach the members only when both were found, which keeps built() false after a
  // partial load.
  version_ = version;
  copy_year_ = copy_year;
  // The button is optional: without it the dialog still builds and can be closed with Esc.
  if (auto* ok = form->optional_control<QPushButton>(res::ctl::kVersionOk)) {
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  }
  return true;
}

void CDlgVersion::fill() {
  // Installation data, shown as written: never read as markup.
  version_->setTextFormat(Qt::PlainText);
  copy_year_->setTextFormat(Qt::PlainText);
  version_->setText(product_string(ini_path_, "version"));
  copy_year_->setText(product_string(ini_path_, "copy_year"));
}

int CDlgVersion::exec() {
  if (!built()) return QDialog::Rejected;
  block_owner_only(*this);
  return QDialog::exec();
}

}  // namespace qolmax

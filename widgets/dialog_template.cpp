/*
 * Places a dialog form built by a resource module inside a host widget and looks up its controls
 * by numeric id. Loading fails with a message on stderr if there is no module, no form, or already
 * a layout on the host.
 */
#include "widgets/dialog_template.h"

#include <QLayout>
#include <QStringList>
#include <QVBoxLayout>
#include <cstdio>

#include "widgets/resource_module.h"
#include "resources/control_ids.h"

namespace qolmax {

QString control_name(int id) { return QString::fromStdString(res::ctl::control_object_name(id)); }

std::optional<DialogTemplate> DialogTemplate::load(const ResourceModule* module, int number, QWidget& host) {
  std::unique_ptr<QWidget> form = module != nullptr ? module->build_template(number, &host) : nullptr;
  if (!form || host.layout() != nullptr) {
    std::fprintf(stderr, "qolmax: dialog template %d is missing from the language module\n", number);
    return std::nullopt;
  }
  auto* layout = new QVBoxLayout(&host);  // owned by the host
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(form.get());
  host.setWindowTitle(form->windowTitle());
  // The release keeps the unique_ptr from deleting a form that the host now owns; on the early
  // return above it still cleans up.
  return DialogTemplate(number, form.release());  // now owned by the host
}

QWidget* DialogTemplate::find(int id) const { return form_->findChild<QWidget*>(control_name(id)); }

bool DialogTemplate::complete() const {
  if (missing_.empty()) return true;
  QStringList ids;
  for (int id : missing_) ids << QString::number(id);
  std::fprintf(stderr, "qolmax: dialog template %d lacks control(s) %s\n", number_, qPrintable(ids.join(QStringLiteral(", "))));
  return false;
}

}  // namespace qolmax

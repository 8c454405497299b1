/*
 * Steps into QUiLoader's widget creation so that one class name yields a CIpv4AddressEdit.
 */
#include "widgets/template_loader.h"

#include "widgets/ipv4_address_edit.h"

namespace qolmax {

QWidget* TemplateLoader::createWidget(const QString& class_name, QWidget* parent, const QString& name) {
  if (class_name == QLatin1String(CIpv4AddressEdit::kTemplateClass)) {
    auto* edit = new CIpv4AddressEdit(parent);
    // QUiLoader is bypassed here, so the name is set by hand.
    edit->setObjectName(name);
    return edit;
  }
  return QUiLoader::createWidget(class_name, parent, name);
}

}  // namespace qolmax

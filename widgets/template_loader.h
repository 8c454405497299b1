#pragma once
// Builds the widgets of a module's Designer template. Besides Qt's own
// widget classes it knows the controls of ours that templates place by class
// name (the four-field IPv4 address entry).

#include <QUiLoader>

namespace qolmax {

class TemplateLoader : public QUiLoader {
 public:
  using QUiLoader::QUiLoader;

  QWidget* createWidget(const QString& class_name, QWidget* parent = nullptr, const QString& name = QString()) override;
};

}  // namespace qolmax

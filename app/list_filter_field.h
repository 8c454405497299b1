#pragma once
// The filter field above the printer list: what is typed filters the list
// at once (PrinterFilter); Esc clears it, and Esc in an empty field gives
// the focus back to the list. Its hint names what it matches (string 94).

#include <QLineEdit>

namespace qolmax {

class ListFilterField : public QLineEdit {
  Q_OBJECT

 public:
  // `hint`: the module's text naming what the filter matches.
  explicit ListFilterField(const QString& hint, QWidget* parent = nullptr);

 signals:
  // Esc in the empty field: the list may take the focus back.
  void done();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace qolmax

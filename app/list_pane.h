#pragma once
// The right pane of the splitter: the filter field over the printer list.
// Ctrl+F and '/' anywhere in the main window put the focus into the field;
// what is typed there filters the list (CPrinterListView::set_filter_text).

#include <QWidget>

namespace qolmax {

class CPrinterListView;
class ListFilterField;

class ListPane : public QWidget {
  Q_OBJECT

 public:
  // Takes `list` into the pane, below the field.
  // `filter_hint`: the filter field's hint (string 94).
  ListPane(CPrinterListView* list, const QString& filter_hint, QWidget* parent = nullptr);

  ListFilterField* filter_field() const { return field_; }
  // Ctrl+F and '/' on `window` focus the field, its text selected.
  void add_focus_shortcuts(QWidget* window);
  void focus_filter();

 private:
  ListFilterField* field_ = nullptr;
  CPrinterListView* list_ = nullptr;
};

}  // namespace qolmax

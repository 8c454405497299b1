#pragma once
// The change history of one printer (template 153): its journal entries,
// newest first (time, what changed, outcome). Undo asks to write back what
// the chosen entry replaced; it is offered for an entry that can be undone
// or that explains why not (a password change).

#include <QDialog>
#include <QString>
#include <vector>

class QPushButton;
class QTreeWidget;

namespace qolmax {

class WindowContext;

class CDlgChangeHistory : public QDialog {
  Q_OBJECT

 public:
  struct Entry {
    int line = 0;  // the entry number in the journal
    QString time, change, outcome;
    bool undoable = false;
  };

  explicit CDlgChangeHistory(const WindowContext& context, QWidget* parent = nullptr);

  bool built() const { return list_ != nullptr; }
  int exec() override;  // Rejected without showing when not built

  void show_entries(const std::vector<Entry>& entries);
  // The entry number of the chosen row, or 0.
  int chosen_entry() const;

  QTreeWidget* entry_list() const { return list_; }
  QPushButton* undo_button() const { return undo_; }

 signals:
  void undo_requested(int entry);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const WindowContext& context_;
  bool build();
  void update_undo();
  void fit_columns();

  QTreeWidget* list_ = nullptr;
  QPushButton* undo_ = nullptr;
  std::vector<Entry> entries_;
};

}  // namespace qolmax

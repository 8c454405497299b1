#pragma once
// The plan of a change to many printers (template 152), before and while
// it is written: one top row per printer (its MAC and model, its state in
// the plan, and the outcome column that fills in as the writes go), under
// it one row per setting, now -> new. Apply asks for the writes; while they
// run, Cancel (and Esc, and the window's close button) asks them to stop
// after the printer in hand, and Close is offered once they have ended.
// The dialog only shows: whoever runs the writes drives it.

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace qolmax {

class WindowContext;

class CDlgApplyPlan : public QDialog {
  Q_OBJECT

 public:
  struct Change {
    QString setting, now, fresh;
  };
  struct Printer {
    QString name;   // MAC and model
    QString state;   // its state in the plan, shown in the outcome column
    QString detail;  // why it is skipped, as its tooltip
    std::vector<Change> changes;
  };

  explicit CDlgApplyPlan(const WindowContext& context, QWidget* parent = nullptr);

  bool built() const { return list_ != nullptr; }
  int exec() override;  // Rejected without showing when not built

  // The plan; Apply is offered when `can_apply`.
  void show_plan(const std::vector<Printer>& printers, bool can_apply);
  // The writes have started: Apply and Close go, Cancel now stops them.
  void set_running(int total);
  void set_outcome(int printer, const QString& text, int handled);
  // The writes have ended: the summary, and Close.
  void set_finished(const QString& summary);
  bool running() const { return running_; }
  bool stop_asked() const { return stop_asked_; }

  QTreeWidget* plan_list() const { return list_; }
  QProgressBar* progress_bar() const { return bar_; }
  QLabel* summary_label() const { return summary_; }
  QPushButton* apply_button() const { return apply_; }
  QPushButton* cancel_button() const { return cancel_; }
  QPushButton* close_button() const { return close_; }

 signals:
  void apply_requested();
  void stop_requested();

 public slots:
  void reject() override;

 private:
  const WindowContext& context_;
  bool build();

  QTreeWidget* list_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QLabel* summary_ = nullptr;
  QPushButton* apply_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* close_ = nullptr;
  bool running_ = false;
  bool stop_asked_ = false;
};

}  // namespace qolmax

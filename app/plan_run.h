#pragma once
// A change to many printers from the window (a table applied, an undo):
// the plan over the printers the window lists, refused with the lines at
// fault when it cannot be valid; shown in the plan dialog; on Apply the
// journal opened (or the writes refused, saying why), the printer password
// asked once when a listed model has one, then on a worker the
// address-in-use check of every new address and printer by printer the
// write, its journal entry and its outcome in the dialog. Cancel stops
// after the printer in hand. All of it goes through ops' plan and writer,
// the very steps of the command line.

#include <QObject>
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ops/change_plan.h"
#include "ops/plan_writer.h"

namespace qolmax {

class CMainFrame;
class CDlgApplyPlan;

class PlanRun : public QObject {
  Q_OBJECT

 public:
  // `command`: the journal's name of what the user did ("apply", "undo").
  PlanRun(CMainFrame& frame, std::string command) : frame_(frame), command_(std::move(command)) {}
  ~PlanRun() override;
  PlanRun(const PlanRun&) = delete;
  PlanRun& operator=(const PlanRun&) = delete;

  void run(const std::vector<ops::ChangeRequest>& requests);

  // The printers the window lists, both families, each MAC once.
  static std::vector<devlib::DeviceRecord> listed_printers(const CMainFrame& frame);

 private:
  struct Tally {
    int written = 0, failed = 0;
  };
  void start(CDlgApplyPlan& dialog);
  bool ask_password_if_needed(CDlgApplyPlan& dialog, std::string& password);
  void write_all(CDlgApplyPlan& dialog, std::string password);
  void finish(CDlgApplyPlan& dialog, const Tally& tally);

  CMainFrame& frame_;
  std::string command_;
  ops::ChangePlan plan_;
  std::vector<std::size_t> to_write_;  // the plan's items to write, by index
  std::atomic<bool> stop_{false};
  std::thread worker_;
};

}  // namespace qolmax

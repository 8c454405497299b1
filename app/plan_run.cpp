/*
 * Builds a plan from the requested changes, shows it in a modal dialog and, on Apply, writes it
 * printer by printer on a worker thread. run prepares plan_ and to_write_ before the dialog opens;
 * the dialog's signals then lead to start, which launches the worker, or set stop_, the atomic
 * flag the worker polls. Outcomes travel back to the dialog as queued calls, and the last of these
 * runs finish on the window thread. The worker refers to the dialog and to this object, so it is
 * joined before either goes away.
 */
#include "app/plan_run.h"

#include <QDialog>
#include <algorithm>
#include <memory>
#include <unordered_set>

#include "app/change_labels.h"
#include "app/frame_document_hooks.h"
#include "app/main_frame.h"
#include "app/qolmax_doc.h"
#include "devlib/core/secret_wipe.h"
#include "dialogs/dlg_apply_plan.h"
#include "dialogs/dlg_certify_password.h"
#include "dialogs/password_buffers.h"
#include "ops/messages.h"
#include "ops/record_json.h"
#include "resources/message_table.h"
#include "resources/string_numbers.h"
#include "widgets/window_context.h"
#include "widgets/resource_module.h"

namespace qolmax {
namespace {

using ops::PlanStatus;
namespace out = ops::outcome;

// The four reasons for skipping share one word here; plan_rows puts the particular reason in the
// row's detail. An invalid item has no word of its own and shows its detail text instead.
QString plan_state(const WindowContext& context, const ops::PlanItem& item) {
  switch (item.status) {
    case PlanStatus::kWrite: return context.string(res::str::kPlanToWrite);
    case PlanStatus::kUnchanged: return context.string(res::str::kPlanUnchanged);
    case PlanStatus::kNotFound:
    case PlanStatus::kConflict:
    case PlanStatus::kModelDiffers:
    case PlanStatus::kUnreadable: return context.string(res::str::kPlanSkipped);
    case PlanStatus::kInvalid: break;
  }
  return QString::fromStdString(item.detail);
}

// Names the same four statuses that plan_state shows as skipped, so that the count in the summary
// agrees with the rows. A new status of that kind belongs in both.
bool skipped(PlanStatus status) {
  return status == PlanStatus::kNotFound || status == PlanStatus::kConflict || status == PlanStatus::kModelDiffers ||
         status == PlanStatus::kUnreadable;
}

// Makes one row per plan item, in plan order. The row number therefore equals the index into
// plan_.items, which set_outcome relies on later.
std::vector<CDlgApplyPlan::Printer> plan_rows(const WindowContext& context, const ops::ChangePlan& plan) {
  std::vector<CDlgApplyPlan::Printer> rows;
  for (const ops::PlanItem& item : plan.items) {
    CDlgApplyPlan::Printer row;
    row.name = QString::fromStdString(ops::mac_text(item.mac));
    if (item.status != PlanStatus::kNotFound) {
      row.name += QStringLiteral("  ") + QString::fromStdString(std::string(devlib::field_text(item.found.product_name)));
    }
    row.state = plan_state(context, item);
    row.detail = QString::fromStdString(item.detail);
    for (const auto& [field, pair] : item.changes.items()) {
      row.changes.push_back(
          {setting_label(context, field), setting_value_label(context, field, pair[0]),
           setting_value_label(context, field, pair[1])});
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

// The outcome in the module's words; the journal keeps the English ones.
QString write_outcome_label(const WindowContext& context, const ops::WriteOutcome& outcome) {
  // The order of the tests picks the cause shown: success first, then a refused password, then a
  // journal error with its text, and the general label for the code last.
  if (outcome.code == out::kDone) return outcome_label(context, outcome.code);
  if (outcome.password_refused) return context.string(res::str::kOutcomePasswordDiffers);
  if (!outcome.journal_error.empty()) {
    return context.string(res::msg::kJournalUnwritable) + u' ' + QString::fromStdString(outcome.journal_error);
  }
  return outcome_label(context, outcome.code);
}

QStringList texts(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list << QString::fromStdString(line);
  return list;
}

}  // namespace

// The flag lets the worker leave its loop before the next printer. The join is required, since
// destroying a joinable std::thread ends the program.
PlanRun::~PlanRun() {
  stop_ = true;
  if (worker_.joinable()) worker_.join();
}

// IPv4 is read first, so a printer listed in both families is represented by its IPv4 record; the
// second insert of its MAC key fails and the IPv6 record is passed over.
std::vector<devlib::DeviceRecord> PlanRun::listed_printers(const CMainFrame& frame) {
  std::vector<devlib::DeviceRecord> printers;
  std::unordered_set<std::uint64_t> seen;
  for (const devlib::AddressFamily family : {devlib::AddressFamily::kIpv4, devlib::AddressFamily::kIpv6}) {
    for (const devlib::DeviceRecord& record : frame.document().records(family)) {
      if (seen.insert(devlib::mac_key(record.mac_address)).second) printers.push_back(record);
    }
  }
  return printers;
}

void PlanRun::run(const std::vector<ops::ChangeRequest>& requests) {
  plan_ = ops::build_change_plan(requests, listed_printers(frame_));
  if (!plan_.writable()) {
    frame_.context().boxes().detail_warning_box(&frame_, res::msg::kTableRefused, texts(plan_.errors));
    return;
  }
  // Indexes are kept so that an outcome finds the row of its item: with the statuses write,
  // unchanged, write, to_write_ becomes {0, 2}.
  for (std::size_t i = 0; i < plan_.items.size(); ++i) {
    if (plan_.items[i].status == PlanStatus::kWrite) to_write_.push_back(i);
  }
  CDlgApplyPlan dialog(frame_.context(), &frame_);
  dialog.show_plan(plan_rows(frame_.context(), plan_), !to_write_.empty());
  connect(&dialog, &CDlgApplyPlan::apply_requested, this, [this, &dialog] { start(dialog); });
  connect(&dialog, &CDlgApplyPlan::stop_requested, this, [this] { stop_ = true; });
  dialog.exec();
  // The dialog lives on this stack frame and the worker holds a reference to it, so the worker
  // must have ended before run returns.
  if (worker_.joinable()) worker_.join();
}

// Returns false when the user cancels the prompt. True with an empty password means that none was
// needed or the field was left empty.
bool PlanRun::ask_password_if_needed(CDlgApplyPlan& dialog, std::string& password) {
  const ops::LibraryCalls calls = frame_.device_request().calls;
  if (!calls.model_has_password || !calls.settings_path) return true;
  const std::string settings = calls.settings_path();
  const bool needed = std::any_of(to_write_.begin(), to_write_.end(), [&](std::size_t i) {
    return calls.model_has_password(settings, plan_.items[i].found);
  });
  if (!needed) return true;
  // Asked once, here on the window thread; each printer that has one is
  // tried with it, and one whose password differs is skipped.
  auto buffers = std::make_unique<PasswordBuffers>();
  CDlgCertifyPassword ask(frame_.context(), *buffers, &dialog);
  const bool typed = ask.exec() == QDialog::Accepted;
  if (typed) password = std::string(PasswordBuffers::text(buffers->password_entry));
  buffers->wipe();
  return typed;
}

// The journal and the password come before anything is marked busy, so a failure or Cancel up to
// there leaves Apply usable again. Once started, worker_ stays joinable until run joins it, and a
// second Apply does nothing.
void PlanRun::start(CDlgApplyPlan& dialog) {
  if (worker_.joinable()) return;
  auto journal = std::make_shared<ops::ChangeRecorder>(command_);
  std::string error;
  if (!journal->open(error)) {
    frame_.context().boxes().detail_warning_box(&dialog, res::msg::kJournalUnwritable, {QString::fromStdString(error)});
    return;
  }
  std::string password;
  if (!ask_password_if_needed(dialog, password)) return;
  frame_.set_settings_busy(true);
  dialog.set_running(static_cast<int>(to_write_.size()));
  const CMainFrame::DeviceRequest request = frame_.device_request();
  // The journal is shared because start returns while the worker still uses it. The lambda is
  // mutable so that it can wipe its own copy of the password.
  worker_ = std::thread([this, &dialog, journal, request, password = std::move(password)]() mutable {
    // All new addresses are checked before the first write: a single one in use leaves the whole
    // plan unwritten.
    const std::vector<std::string> in_use = ops::check_plan_addresses(plan_, request.calls, request.settings);
    Tally tally;
    if (in_use.empty()) {
      FrameDocumentHooks hooks(frame_, frame_.document());
      ops::PlanWriter writer(request.calls, request.settings, journal.get(),
                             [&password](std::string&) -> std::optional<std::string> {
                               if (password.empty()) return std::nullopt;
                               return password;
                             });
      int handled = 0;
      for (const std::size_t index : to_write_) {
        // Tested between printers, so a write under way is completed and gets its outcome shown.
        if (stop_) break;
        const ops::WriteOutcome outcome = writer.write(plan_.items[index], hooks);
        ++(outcome.code == out::kDone ? tally.written : tally.failed);
        const QString label = write_outcome_label(frame_.context(), outcome);
        const int row = static_cast<int>(index);
        const int count = ++handled;
        QMetaObject::invokeMethod(
            &dialog, [&dialog, row, label, count] { dialog.set_outcome(row, label, count); }, Qt::QueuedConnection);
      }
    }
    // The writer, whose callback refers to this string, has gone out of scope by now.
    devlib::wipe_secret(password);
    // Queued calls from one thread to one receiver run in order, so finish comes after the last
    // set_outcome.
    QMetaObject::invokeMethod(
        &dialog,
        [this, &dialog, tally, in_use] {
          if (!in_use.empty()) frame_.context().boxes().detail_warning_box(&dialog, res::msg::kTableRefused, texts(in_use));
          finish(dialog, tally);
        },
        Qt::QueuedConnection);
  });
}

void PlanRun::finish(CDlgApplyPlan& dialog, const Tally& tally) {
  const int handled = tally.written + tally.failed;
  // The worker takes to_write_ in order, so the handled ones are its first entries. With 5 to
  // write and a stop after 2, positions 2, 3 and 4 are marked as not started; when an address was
  // in use, handled is 0 and all of them are.
  for (std::size_t n = static_cast<std::size_t>(handled); n < to_write_.size(); ++n) {
    dialog.set_outcome(static_cast<int>(to_write_[n]), frame_.context().string(res::str::kOutcomeNotStarted), handled);
  }
  int skipped_count = 0;
  for (const ops::PlanItem& item : plan_.items) skipped_count += skipped(item.status) ? 1 : 0;
  const std::pair<int, int> counts[] = {{res::str::kOutcomeWritten, tally.written},
                                       {res::str::kOutcomeFailed, tally.failed},
                                       {res::str::kPlanSkipped, skipped_count},
                                       {res::str::kPlanUnchanged, static_cast<int>(plan_.count(PlanStatus::kUnchanged))}};
  QStringList summary;
  for (const auto& [label, count] : counts) summary << frame_.context().string(label) + QStringLiteral(": ") + QString::number(count);
  dialog.set_finished(summary.join(QStringLiteral(", ")));
  frame_.set_settings_busy(false);
}

}  // namespace qolmax

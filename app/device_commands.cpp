// The main window's commands on the selected printer: protocol settings
// (105), factory reset (106) and password change (124), with the password
// check that guards the first two. The printer is reached only through the
// device adapters, on the command's worker thread (run_device_worker), never
// on the window thread; every outcome becomes at most one message.

#include <QDialog>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/frame_document_hooks.h"
#include "app/main_frame.h"
#include "widgets/window_context.h"
#include "app/qolmax_doc.h"
#include "app/window_journal.h"
#include "devlib/core/address_family.h"
#include "dialogs/dlg_certify_password.h"
#include "dialogs/dlg_change_password.h"
#include "dialogs/dlg_protocol_setting.h"
#include "ops/journal_entry.h"
#include "ops/messages.h"
#include "resources/string_numbers.h"

namespace qolmax {
namespace out = ops::outcome;

// Marks a device command as running for as long as it is on the stack, and
// keeps the frame busy meanwhile: the window stays alive while the command's
// worker runs, and no second command may start meanwhile.
class CMainFrame::DeviceCommandScope {
 public:
  explicit DeviceCommandScope(CMainFrame& frame) : frame_(frame) {
    if (frame_.device_commands_running_++ == 0) frame_.set_settings_busy(true);
  }
  ~DeviceCommandScope() {
    if (--frame_.device_commands_running_ == 0) frame_.set_settings_busy(false);
  }
  DeviceCommandScope(const DeviceCommandScope&) = delete;
  DeviceCommandScope& operator=(const DeviceCommandScope&) = delete;

 private:
  CMainFrame& frame_;
};

namespace {

// Wipes the password buffer when the step that used it is over, however it
// ends.
struct WipeAfterUse {
  PasswordBuffers& buffers;
  ~WipeAfterUse() { buffers.wipe(); }
};

}  // namespace

CMainFrame::DeviceRequest CMainFrame::device_request() const {
  return {hooks_.device_calls ? *hooks_.device_calls : ops::real_library_calls(), search_settings_};
}

template <class Work>
auto CMainFrame::on_device_worker(WorkerDialog dialog, Work work) {
  using Result = decltype(work(std::declval<ops::DeviceAdapters&>()));
  std::optional<Result> result;
  // The worker's own copy of the calls and the settings: it reads nothing
  // the window thread may change meanwhile.
  auto request = std::make_shared<const DeviceRequest>(device_request());
  run_device_worker(
      [&result, &work, request] {
        ops::DeviceAdapters adapters(request->calls, request->settings);
        result.emplace(work(adapters));
      },
      dialog);
  // run_device_worker returns after the worker has ended: its value is whole.
  return std::move(*result);
}

std::optional<devlib::DeviceRecord> CMainFrame::selected_copy() const {
  const devlib::DeviceRecord* selected = selected_device();
  return selected != nullptr ? std::optional(*selected) : std::nullopt;
}

bool CMainFrame::password_precheck(const std::optional<devlib::DeviceRecord>& device) {
  // The worker gets the command's own copy of the printer: it never looks at
  // a window, and the lists may not move under it.
  wait_result_.store(0);
  const int r = on_device_worker(WorkerDialog::kWaiting, [device](ops::DeviceAdapters& check) {
    return check.password_needed(device ? &*device : nullptr);
  });
  if (r == out::kCancelled || r == out::kPasswordRequired || r == out::kNoAnswer || r == out::kNotThatPrinter) {
    wait_result_.store(r);
  }
  switch (wait_result_.load()) {
    case out::kCancelled: return false;
    case out::kNoAnswer: context_.boxes().warning_box(this, res::msg::kNoAnswer); return false;
    // Another device answers at the printer's address: nothing may go there.
    case out::kNotThatPrinter: context_.boxes().warning_box(this, res::msg::kNotThatPrinter); return false;
    case out::kPasswordRequired:
      switch (ask_password(device ? &*device : nullptr)) {
        case out::kCancelled: return false;
        case out::kNoAnswer: context_.boxes().warning_box(this, res::msg::kNoAnswer); return false;
        case out::kNotThatPrinter: context_.boxes().warning_box(this, res::msg::kNotThatPrinter); return false;
        default: return true;
      }
    default: return true;
  }
}

int CMainFrame::ask_password(const devlib::DeviceRecord* device) {
  const std::optional<devlib::DeviceRecord> target = device != nullptr ? std::optional(*device) : std::nullopt;
  for (;;) {
    WipeAfterUse wipe{passwords_};
    passwords_.wipe();
    CDlgCertifyPassword dialog(context_, passwords_, this);
    if (dialog.exec() != QDialog::Accepted) return out::kCancelled;
    // The typed password stays in the frame's buffer, which nothing else
    // touches until the worker has ended; it is wiped after.
    const std::string_view typed = PasswordBuffers::text(passwords_.password_entry);
    const int r = on_device_worker(WorkerDialog::kWaiting, [&target, typed](ops::DeviceAdapters& adapters) {
      return adapters.certify_password(target ? &*target : nullptr, typed);
    });
    if (r == out::kNotDone) {
      passwords_.wipe();
      context_.boxes().warning_box(this, res::msg::kPasswordWrong);
      continue;
    }
    return r == out::kNoAnswer || r == out::kNotThatPrinter ? r : out::kDone;
  }
}

int CMainFrame::write_protocol_settings(const devlib::DeviceRecord& device, devlib::DeviceRecord& edit) {
  // A copy: the write puts the edited record into the document's list.
  const devlib::DeviceRecord stored = device;
  const std::string ipv4(devlib::field_text(stored.ipv4_address));
  const std::string ipv6(devlib::field_text(stored.ipv6_access_address));
  const bool no_address = stored.address_status == devlib::kReachNoAnswer;
  const devlib::AddressFamily family = shown_family();
  // What the write does to the document and the list, the worker hands to
  // the window thread step by step (FrameDocumentHooks).
  FrameDocumentHooks hooks(*this, document_);
  struct Written {
    int outcome;
    devlib::DeviceRecord edit;
  };
  const Written written = on_device_worker(
      WorkerDialog::kSettingProgress, [&, edited = edit](ops::DeviceAdapters& adapters) mutable {
        const int r = adapters.apply_device_settings(stored, edited, &hooks, no_address ? nullptr : ipv4.c_str(),
                                                     no_address ? nullptr : ipv6.c_str(), family);
        return Written{r, edited};
      });
  edit = written.edit;
  return written.outcome;
}

void CMainFrame::on_protocol_settings() {
  if (device_command_running()) return;
  const std::optional<devlib::DeviceRecord> device = selected_copy();
  if (!device) return;
  DeviceCommandScope running(*this);
  devlib::DeviceRecord edit = *device;
  if (edit.address_status == devlib::kReachSlpSilent) {
    context_.boxes().warning_box(this, res::msg::kSettingsUnreadable);
    return;
  }
  if (!password_precheck(device)) return;
  const bool host_has_ipv6 = hooks_.ipv6_usable && hooks_.ipv6_usable() == devlib::rc::kSuccess;
  int tab = 0;
  for (;;) {
    // Each run works on the same copy and opens on the page the last one
    // ended on, so a warning leaves the user's edits in place.
    CDlgProtocolSetting dialog(context_, edit, tab, host_has_ipv6, this);
    connect(&dialog, &CDlgProtocolSetting::help_requested, this, &CMainFrame::on_open_help);
    const int result = dialog.exec();
    tab = dialog.current_tab();
    if (result != QDialog::Accepted) break;
    const devlib::DeviceRecord* stored = document_.find_record(shown_family_, edit);
    if (stored == nullptr) break;
    if (edit == *stored) {
      context_.boxes().warning_box(this, res::msg::kNothingChanged);
      continue;
    }
    // No write without its record: the journal first, and the settings it
    // replaces as the list holds them now.
    WindowJournal journal;
    if (!journal.open(context_.boxes(), this)) break;
    const devlib::DeviceRecord before = *stored;
    const int r = write_protocol_settings(before, edit);
    journal.record(ops::journal_kind::kSettings, before, edit, r);
    if (r == out::kDone) {
      context_.boxes().info_box(this);
      break;
    }
    if (r == out::kCancelled) break;
    if (const int message = ops::settings_outcome_message(r); message != ops::msg::kNone) context_.boxes().warning_box(this, message);
    // Nothing can be written while another device has the printer's address.
    if (r == out::kNotThatPrinter) break;
  }
}

void CMainFrame::reset_selected_device(const devlib::DeviceRecord& device) {
  WindowJournal journal;
  if (!journal.open(context_.boxes(), this)) return;
  const devlib::AddressFamily family = shown_family();
  FrameDocumentHooks hooks(*this, document_);
  struct Reset {
    int outcome;
    devlib::DeviceRecord after;
  };
  const Reset reset = on_device_worker(WorkerDialog::kSettingProgress,
                                       [&hooks, family, record = device](ops::DeviceAdapters& adapters) mutable {
                                         const int outcome = adapters.reset_device(&hooks, family, record);
                                         return Reset{outcome, record};
                                       });
  // Undone by writing back the settings the reset replaced.
  journal.record(ops::journal_kind::kReset, device, reset.after, reset.outcome);
  const int r = reset.outcome;
  if (r == out::kDone) {
    context_.boxes().info_box(this);
  } else if (r == out::kNoAnswer) {
    context_.boxes().warning_box(this, res::msg::kNoAnswer);
  } else if (r == out::kNotThatPrinter) {
    context_.boxes().warning_box(this, res::msg::kNotThatPrinter);
  }
}

void CMainFrame::on_factory_reset() {
  if (device_command_running()) return;
  DeviceCommandScope running(*this);
  // The printer whose password is checked is the one reset, wherever the
  // selection moves during the check's waits.
  const std::optional<devlib::DeviceRecord> device = selected_copy();
  if (!password_precheck(device)) return;
  if (device && device_reachable_in_shown_family(*device) && context_.boxes().confirm_box(this)) reset_selected_device(*device);
}

void CMainFrame::on_change_password() {
  if (device_command_running()) return;
  DeviceCommandScope running(*this);
  for (;;) {
    WipeAfterUse wipe{passwords_};
    passwords_.wipe();
    CDlgChangePassword dialog(context_, passwords_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The printer as selected now; the window stays alive while the worker
    // runs, so the selection may move meanwhile.
    const std::optional<devlib::DeviceRecord> device = selected_copy();
    // The change is recorded without any secret; no journal, no change.
    WindowJournal journal;
    if (!journal.open(context_.boxes(), this)) return;
    struct Changed {
      int certified;
      int changed;
    };
    const std::string_view current = PasswordBuffers::text(passwords_.password_entry);
    const char* fresh = passwords_.new_password.data();
    const Changed result = on_device_worker(WorkerDialog::kWaiting, [&device, current, fresh](ops::DeviceAdapters& adapters) {
      const devlib::DeviceRecord* target = device ? &*device : nullptr;
      const int certified = adapters.certify_password(target, current);
      if (certified == out::kNotDone || certified == out::kNoAnswer || certified == out::kNotThatPrinter) {
        return Changed{certified, out::kNotDone};
      }
      return Changed{certified, adapters.change_device_password(target, fresh)};
    });
    const int certified = result.certified;
    if (certified == out::kNotDone) {
      passwords_.wipe();
      context_.boxes().warning_box(this, res::msg::kPasswordWrongOrChangeFailed);
      continue;
    }
    if (certified == out::kNoAnswer || certified == out::kNotThatPrinter) {
      context_.boxes().warning_box(this, certified == out::kNoAnswer ? res::msg::kNoAnswer : res::msg::kNotThatPrinter);
      return;
    }
    const int changed = result.changed;
    passwords_.wipe();
    if (device) journal.record(ops::journal_kind::kPassword, *device, *device, changed);
    if (changed == out::kDone) return;
    if (changed == out::kNoAnswer) {
      context_.boxes().warning_box(this, res::msg::kNoAnswer);
      continue;
    }
    if (changed == out::kNotThatPrinter) {
      context_.boxes().warning_box(this, res::msg::kNotThatPrinter);
      return;
    }
    context_.boxes().warning_box(this, res::msg::kPasswordWrongOrChangeFailed);
    return;
  }
}

}  // namespace qolmax

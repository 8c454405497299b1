// The main window's commands on the selected printer: protocol settings
// (105), factory reset (106) and password change (124), with the password
// check that guards the first two. The printer is reached only through the
// device adapters; every outcome becomes at most one message.

#include <QDialog>
#include <optional>
#include <string>

#include "app/frame_document_hooks.h"
#include "app/main_frame.h"
#include "widgets/message_box.h"
#include "app/qolmax_doc.h"
#include "devlib/core/address_family.h"
#include "dialogs/dlg_certify_password.h"
#include "dialogs/dlg_change_password.h"
#include "dialogs/dlg_protocol_setting.h"
#include "ops/messages.h"
#include "resources/string_numbers.h"

namespace qolmax {
namespace out = ops::outcome;

// Marks a device command as running for as long as it is on the stack, and
// keeps the frame busy meanwhile: the command's waits keep the window alive,
// and no second command may start inside them.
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

ops::DeviceAdapters& CMainFrame::adapters() {
  if (!adapters_) {
    adapters_ = std::make_unique<ops::DeviceAdapters>(
        hooks_.device_calls ? *hooks_.device_calls : ops::real_library_calls(), search_settings_);
  }
  return *adapters_;
}

std::optional<devlib::DeviceRecord> CMainFrame::selected_copy() const {
  const devlib::DeviceRecord* selected = selected_device();
  return selected != nullptr ? std::optional(*selected) : std::nullopt;
}

bool CMainFrame::password_precheck(const std::optional<devlib::DeviceRecord>& device) {
  // The worker gets the command's own copy of the printer: it never looks at
  // a window, and the lists may not move under it.
  ops::DeviceAdapters& check = adapters();
  wait_result_.store(0);
  run_waiting_worker([this, &check, &device] {
    const int r = check.password_needed(device ? &*device : nullptr);
    if (r == out::kCancelled || r == out::kPasswordRequired || r == out::kNoAnswer || r == out::kNotThatPrinter) {
      wait_result_.store(r);
    }
  });
  switch (wait_result_.load()) {
    case out::kCancelled: return false;
    case out::kNoAnswer: warning_box(this, res::msg::kNoAnswer); return false;
    // Another device answers at the printer's address: nothing may go there.
    case out::kNotThatPrinter: warning_box(this, res::msg::kNotThatPrinter); return false;
    case out::kPasswordRequired:
      switch (ask_password(device ? &*device : nullptr)) {
        case out::kCancelled: return false;
        case out::kNoAnswer: warning_box(this, res::msg::kNoAnswer); return false;
        case out::kNotThatPrinter: warning_box(this, res::msg::kNotThatPrinter); return false;
        default: return true;
      }
    default: return true;
  }
}

int CMainFrame::ask_password(const devlib::DeviceRecord* device) {
  for (;;) {
    WipeAfterUse wipe{passwords_};
    passwords_.wipe();
    CDlgCertifyPassword dialog(passwords_, this);
    if (dialog.exec() != QDialog::Accepted) return out::kCancelled;
    const int r = adapters().certify_password(device, PasswordBuffers::text(passwords_.password_entry));
    if (r == out::kNotDone) {
      passwords_.wipe();
      warning_box(this, res::msg::kPasswordWrong);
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
  FrameDocumentHooks hooks(*this, document_);
  show_setting_progress();
  const int r = adapters().apply_device_settings(stored, edit, &hooks, no_address ? nullptr : ipv4.c_str(),
                                                 no_address ? nullptr : ipv6.c_str(), shown_family());
  close_setting_progress();
  return r;
}

void CMainFrame::on_protocol_settings() {
  if (device_command_running()) return;
  const std::optional<devlib::DeviceRecord> device = selected_copy();
  if (!device) return;
  DeviceCommandScope running(*this);
  devlib::DeviceRecord edit = *device;
  if (edit.address_status == devlib::kReachSlpSilent) {
    warning_box(this, res::msg::kSettingsUnreadable);
    return;
  }
  if (!password_precheck(device)) return;
  const bool host_has_ipv6 = hooks_.ipv6_usable && hooks_.ipv6_usable() == devlib::rc::kSuccess;
  int tab = 0;
  for (;;) {
    // Each run works on the same copy and opens on the page the last one
    // ended on, so a warning leaves the user's edits in place.
    CDlgProtocolSetting dialog(edit, tab, host_has_ipv6, this);
    connect(&dialog, &CDlgProtocolSetting::help_requested, this, &CMainFrame::on_open_help);
    const int result = dialog.exec();
    tab = dialog.current_tab();
    if (result != QDialog::Accepted) break;
    const devlib::DeviceRecord* stored = document_.find_record(shown_family_, edit);
    if (stored == nullptr) break;
    if (edit == *stored) {
      warning_box(this, res::msg::kNothingChanged);
      continue;
    }
    const int r = write_protocol_settings(*stored, edit);
    if (r == out::kDone) {
      info_box(this);
      break;
    }
    if (r == out::kCancelled) break;
    if (const int message = ops::settings_outcome_message(r); message != ops::msg::kNone) warning_box(this, message);
    // Nothing can be written while another device has the printer's address.
    if (r == out::kNotThatPrinter) break;
  }
}

void CMainFrame::reset_selected_device(const devlib::DeviceRecord& device) {
  devlib::DeviceRecord record = device;
  FrameDocumentHooks hooks(*this, document_);
  show_setting_progress();
  const int r = adapters().reset_device(&hooks, shown_family(), record);
  close_setting_progress();
  if (r == out::kDone) {
    info_box(this);
  } else if (r == out::kNoAnswer) {
    warning_box(this, res::msg::kNoAnswer);
  } else if (r == out::kNotThatPrinter) {
    warning_box(this, res::msg::kNotThatPrinter);
  }
}

void CMainFrame::on_factory_reset() {
  if (device_command_running()) return;
  DeviceCommandScope running(*this);
  // The printer whose password is checked is the one reset, wherever the
  // selection moves during the check's waits.
  const std::optional<devlib::DeviceRecord> device = selected_copy();
  if (!password_precheck(device)) return;
  if (device && device_reachable_in_shown_family(*device) && confirm_box(this)) reset_selected_device(*device);
}

void CMainFrame::on_change_password() {
  if (device_command_running()) return;
  DeviceCommandScope running(*this);
  for (;;) {
    WipeAfterUse wipe{passwords_};
    passwords_.wipe();
    CDlgChangePassword dialog(passwords_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // The printer as selected now; the waits below keep the window alive, so
    // the selection may move meanwhile.
    const devlib::DeviceRecord* selected = selected_device();
    std::optional<devlib::DeviceRecord> device;
    if (selected != nullptr) device = *selected;
    const devlib::DeviceRecord* target = device ? &*device : nullptr;
    const int certified = adapters().certify_password(target, PasswordBuffers::text(passwords_.password_entry));
    if (certified == out::kNotDone) {
      passwords_.wipe();
      warning_box(this, res::msg::kPasswordWrongOrChangeFailed);
      continue;
    }
    if (certified == out::kNoAnswer || certified == out::kNotThatPrinter) {
      warning_box(this, certified == out::kNoAnswer ? res::msg::kNoAnswer : res::msg::kNotThatPrinter);
      return;
    }
    const int changed = adapters().change_device_password(target, passwords_.new_password.data());
    passwords_.wipe();
    if (changed == out::kDone) return;
    if (changed == out::kNoAnswer) {
      warning_box(this, res::msg::kNoAnswer);
      continue;
    }
    if (changed == out::kNotThatPrinter) {
      warning_box(this, res::msg::kNotThatPrinter);
      return;
    }
    warning_box(this, res::msg::kPasswordWrongOrChangeFailed);
    return;
  }
}

}  // namespace qolmax

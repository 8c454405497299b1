#pragma once
// The message boxes of the program. Each takes its text and caption from the
// language module by number; when either cannot be loaded nothing is shown
// (confirm_box then answers No). The application owns one and hands it to
// every window; what puts a box before the user is the presenter it is
// given, so tests answer the boxes without showing them.

#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "widgets/message_box.h"

namespace qolmax {

class MessageBoxes {
 public:
  // `module` may be null (no box can be shown then); both must outlive this.
  MessageBoxes(const ResourceModule* module, BoxPresenter& presenter) : module_(module), presenter_(presenter) {}

  void warning_box(QWidget* owner, int text_number) const;
  // The warning `text_number`, then string 140 and the refused value on a
  // line of its own (`value` as the user typed it; control characters shown
  // as \x1b, the way the command line shows them).
  void refusal_box(QWidget* owner, int text_number, const QString& value) const;
  void info_box(QWidget* owner) const;
  bool confirm_box(QWidget* owner) const;  // true: Yes
  void network_error_box(QWidget* owner) const;
  // The firewall message after a search that heard nothing: string
  // `text_number`, the ways through below it one a line, string
  // `after_number` below them (none for 0), and the buttons OK and Help.
  // True when the user chose Help.
  bool firewall_box(QWidget* owner, int text_number, const std::vector<std::string>& ways,
                    int after_number = 0) const;
  // A warning followed by the details that make it concrete (the lines of a
  // table that cannot be used, why a file cannot be written), one a line;
  // details come as they are, untranslated.
  void detail_warning_box(QWidget* owner, int text_number, const QStringList& details) const;

  // The warning `text_number` with the module's warning caption, for a box
  // that adds lines of its own; nothing when the module lacks either text.
  std::optional<MessageBox::Shown> module_warning(QWidget* owner, int text_number) const;
  // Puts a box before the user with `buttons`.
  MessageBox::Answer ask(MessageBox::Shown box, MessageBox::Buttons buttons) const;

 private:
  QString string(int number) const;
  std::optional<MessageBox::Shown> module_message(QWidget* owner, int text_number, int caption_number,
                                                  MessageBox::Icon icon) const;
  MessageBox::Answer module_box(QWidget* owner, int text_number, int caption_number, MessageBox::Icon icon,
                                MessageBox::Buttons buttons) const;

  const ResourceModule* module_;
  BoxPresenter& presenter_;
};

}  // namespace qolmax

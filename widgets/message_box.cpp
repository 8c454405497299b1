#include "widgets/message_box.h"
#include "widgets/owner_modality.h"

#include <QMessageBox>
#include <QPushButton>
#include <deque>
#include <utility>

#include "widgets/resource_module.h"
#include "resources/message_table.h"
#include "resources/string_numbers.h"

namespace qolmax {
namespace {

// The hook's state lives on the window thread, like the boxes themselves.
std::deque<MessageBox::Answer> g_next_answers;
std::optional<MessageBox::Answer> g_default_answer;
std::vector<MessageBox::Shown> g_shown;

QMessageBox::Icon platform_icon(MessageBox::Icon icon) {
  switch (icon) {
    case MessageBox::Information:
      return QMessageBox::Information;
    case MessageBox::Question:
      return QMessageBox::Question;
    case MessageBox::Warning:
      break;
  }
  return QMessageBox::Warning;
}

// A refused text as the box names it: control characters (a pasted tab or
// escape, U+0080..U+009F) would act on the box or vanish in it, so they
// show as \x1b, the way the command line shows them.
QString visible_characters(const QString& text) {
  QString shown;
  for (const QChar c : text) {
    if (c.category() == QChar::Other_Control) {
      shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
    } else {
      shown += c;
    }
  }
  return shown;
}

// A standard button with the module's text for it, where the module has one.
QPushButton* add_button(QMessageBox& box, QMessageBox::StandardButton which, const char* text_name) {
  QPushButton* button = box.addButton(which);
  const ResourceModule* module = current_module();
  const QString text = module != nullptr ? module->platform_string(text_name) : QString();
  if (!text.isEmpty()) button->setText(text);
  return button;
}

MessageBox::Answer show_box(const MessageBox::Shown& shown) {
  QMessageBox box(platform_icon(shown.icon), shown.caption, shown.text, QMessageBox::NoButton, shown.owner);
  block_owner_only(box);
  if (shown.buttons == MessageBox::OkOnly) {
    add_button(box, QMessageBox::Ok, "platform.ok");
    box.exec();
    return MessageBox::Ok;
  }
  if (shown.buttons == MessageBox::OkHelp) {
    QPushButton* ok = add_button(box, QMessageBox::Ok, "platform.ok");
    QPushButton* help = add_button(box, QMessageBox::Help, "platform.help");
    // The firewall box's commands are there to be copied into a terminal.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return box.clickedButton() == help ? MessageBox::Help : MessageBox::Ok;
  }
  add_button(box, QMessageBox::Yes, "platform.yes");
  QPushButton* no = add_button(box, QMessageBox::No, "platform.no");
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  return box.exec() == QMessageBox::Yes ? MessageBox::Yes : MessageBox::No;
}

// A box whose text and caption came from the module; nothing when one is missing.
MessageBox::Answer module_box(QWidget* owner, int text_number, int caption_number, MessageBox::Icon icon,
                              bool yes_no) {
  MessageBox::Shown box;
  box.text_number = text_number;
  box.caption_number = caption_number;
  box.text = load_string(text_number);
  box.caption = load_string(caption_number);
  box.icon = icon;
  box.owner = owner;
  if (box.text.isEmpty() || box.caption.isEmpty()) return MessageBox::No;
  return MessageBox::ask(box, yes_no);
}

}  // namespace

void MessageBox::setNextAnswer(Answer answer) { g_next_answers.push_back(answer); }

void MessageBox::setDefaultAnswer(std::optional<Answer> answer) { g_default_answer = answer; }

const std::vector<MessageBox::Shown>& MessageBox::shown() { return g_shown; }

void MessageBox::clearShown() { g_shown.clear(); }

MessageBox::Answer MessageBox::ask(Shown box, bool yes_no) { return ask(std::move(box), yes_no ? YesNo : OkOnly); }

MessageBox::Answer MessageBox::ask(Shown box, Buttons buttons) {
  box.buttons = buttons;
  std::optional<Answer> answer;
  if (!g_next_answers.empty()) {
    answer = g_next_answers.front();
    g_next_answers.pop_front();
  } else {
    answer = g_default_answer;
  }
  if (!answer) return show_box(box);
  box.answer = *answer;
  g_shown.push_back(box);
  return *answer;
}

void warning_box(QWidget* owner, int text_number) {
  module_box(owner, text_number, res::str::kWarningCaption, MessageBox::Warning, false);
}

std::optional<MessageBox::Shown> module_warning(QWidget* owner, int text_number) {
  MessageBox::Shown box;
  box.text_number = text_number;
  box.caption_number = res::str::kWarningCaption;
  box.text = load_string(text_number);
  box.caption = load_string(res::str::kWarningCaption);
  box.icon = MessageBox::Warning;
  box.owner = owner;
  if (box.text.isEmpty() || box.caption.isEmpty()) return std::nullopt;
  return box;
}

void refusal_box(QWidget* owner, int text_number, const QString& value) {
  std::optional<MessageBox::Shown> warning = module_warning(owner, text_number);
  const QString naming = load_string(res::msg::kValueRefused);
  if (!warning || naming.isEmpty()) return;
  MessageBox::Shown& box = *warning;
  // The value is the user's own, not words: on a line of its own, unquoted.
  box.text += QStringLiteral("\n\n") + naming + u'\n' + visible_characters(value);
  MessageBox::ask(box, false);
}

void info_box(QWidget* owner) {
  module_box(owner, res::msg::kCompleted, res::str::kInformationCaption, MessageBox::Information, false);
}

bool confirm_box(QWidget* owner) {
  return module_box(owner, res::msg::kConfirmFactoryReset, res::str::kInformationCaption, MessageBox::Question,
                    true) == MessageBox::Yes;
}

void network_error_box(QWidget* owner) {
  MessageBox::Shown box;
  box.text_number = res::msg::kNoUsableNetwork;
  box.text = load_string(res::msg::kNoUsableNetwork);
  box.caption = QString::fromLatin1(kNetworkErrorCaption);
  box.icon = MessageBox::Warning;
  box.owner = owner;
  if (box.text.isEmpty()) return;
  MessageBox::ask(box, false);
}

bool firewall_box(QWidget* owner, int text_number, const std::vector<std::string>& ways, int after_number) {
  std::optional<MessageBox::Shown> warning = module_warning(owner, text_number);
  if (!warning) return false;
  MessageBox::Shown& box = *warning;
  // The commands are the same in every language; they follow the module's text.
  box.text += u'\n';
  for (const std::string& way : ways) box.text += u'\n' + QString::fromStdString(way);
  if (const QString after = after_number != 0 ? load_string(after_number) : QString(); !after.isEmpty()) {
    box.text += u'\n' + (u'\n' + after);
  }
  return MessageBox::ask(box, MessageBox::OkHelp) == MessageBox::Help;
}

}  // namespace qolmax


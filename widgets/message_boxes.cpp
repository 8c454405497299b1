#include "widgets/message_boxes.h"

#include <utility>

#include "resources/message_table.h"
#include "resources/string_numbers.h"
#include "widgets/resource_module.h"

namespace qolmax {
namespace {

// A long table could list thousands of lines; the first ones tell the user
// what to mend, the rest are counted.
constexpr int kDetailsShown = 20;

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

}  // namespace

QString MessageBoxes::string(int number) const { return module_ != nullptr ? module_->string(number) : QString(); }

MessageBox::Answer MessageBoxes::ask(MessageBox::Shown box, MessageBox::Buttons buttons) const {
  box.buttons = buttons;
  return presenter_.present(box, module_);
}

// A box whose text and caption come from the module; nothing when one is missing.
std::optional<MessageBox::Shown> MessageBoxes::module_message(QWidget* owner, int text_number, int caption_number,
                                                              MessageBox::Icon icon) const {
  MessageBox::Shown box;
  box.text_number = text_number;
  box.caption_number = caption_number;
  box.text = string(text_number);
  box.caption = string(caption_number);
  box.icon = icon;
  box.owner = owner;
  if (box.text.isEmpty() || box.caption.isEmpty()) return std::nullopt;
  return box;
}

MessageBox::Answer MessageBoxes::module_box(QWidget* owner, int text_number, int caption_number,
                                            MessageBox::Icon icon, MessageBox::Buttons buttons) const {
  std::optional<MessageBox::Shown> box = module_message(owner, text_number, caption_number, icon);
  return box ? ask(std::move(*box), buttons) : MessageBox::No;
}

void MessageBoxes::warning_box(QWidget* owner, int text_number) const {
  module_box(owner, text_number, res::str::kWarningCaption, MessageBox::Warning, MessageBox::OkOnly);
}

std::optional<MessageBox::Shown> MessageBoxes::module_warning(QWidget* owner, int text_number) const {
  return module_message(owner, text_number, res::str::kWarningCaption, MessageBox::Warning);
}

void MessageBoxes::refusal_box(QWidget* owner, int text_number, const QString& value) const {
  std::optional<MessageBox::Shown> warning = module_warning(owner, text_number);
  const QString naming = string(res::msg::kValueRefused);
  if (!warning || naming.isEmpty()) return;
  MessageBox::Shown& box = *warning;
  // The value is the user's own, not words: on a line of its own, unquoted.
  box.text += QStringLiteral("\n\n") + naming + u'\n' + visible_characters(value);
  ask(box, MessageBox::OkOnly);
}

void MessageBoxes::info_box(QWidget* owner) const {
  module_box(owner, res::msg::kCompleted, res::str::kInformationCaption, MessageBox::Information,
             MessageBox::OkOnly);
}

bool MessageBoxes::confirm_box(QWidget* owner) const {
  return module_box(owner, res::msg::kConfirmFactoryReset, res::str::kInformationCaption, MessageBox::Question,
                    MessageBox::YesNo) == MessageBox::Yes;
}

void MessageBoxes::network_error_box(QWidget* owner) const {
  MessageBox::Shown box;
  box.text_number = res::msg::kNoUsableNetwork;
  box.text = string(res::msg::kNoUsableNetwork);
  box.caption = QString::fromLatin1(kNetworkErrorCaption);
  box.icon = MessageBox::Warning;
  box.owner = owner;
  if (box.text.isEmpty()) return;
  ask(box, MessageBox::OkOnly);
}

bool MessageBoxes::firewall_box(QWidget* owner, int text_number, const std::vector<std::string>& ways,
                                int after_number) const {
  std::optional<MessageBox::Shown> warning = module_warning(owner, text_number);
  if (!warning) return false;
  MessageBox::Shown& box = *warning;
  // The commands are the same in every language; they follow the module's text.
  box.text += u'\n';
  for (const std::string& way : ways) box.text += u'\n' + QString::fromStdString(way);
  if (const QString after = after_number != 0 ? string(after_number) : QString(); !after.isEmpty()) {
    box.text += u'\n' + (u'\n' + after);
  }
  return ask(box, MessageBox::OkHelp) == MessageBox::Help;
}

void MessageBoxes::detail_warning_box(QWidget* owner, int text_number, const QStringList& details) const {
  std::optional<MessageBox::Shown> warning = module_warning(owner, text_number);
  if (!warning) return;
  MessageBox::Shown& box = *warning;
  box.text += u'\n';
  for (int i = 0; i < details.size() && i < kDetailsShown; ++i) box.text += u'\n' + details[i];
  if (details.size() > kDetailsShown) box.text += QStringLiteral("\n(+%1)").arg(details.size() - kDetailsShown);
  ask(box, MessageBox::OkOnly);
}

}  // namespace qolmax

#include "widgets/detail_warning_box.h"

#include "widgets/message_box.h"

namespace qolmax {

// A long table could list thousands of lines; the first ones tell the user
// what to mend, the rest are counted.
constexpr int kDetailsShown = 20;

void detail_warning_box(QWidget* owner, int text_number, const QStringList& details) {
  std::optional<MessageBox::Shown> warning = module_warning(owner, text_number);
  if (!warning) return;
  MessageBox::Shown& box = *warning;
  box.text += u'\n';
  for (int i = 0; i < details.size() && i < kDetailsShown; ++i) box.text += u'\n' + details[i];
  if (details.size() > kDetailsShown) box.text += QStringLiteral("\n(+%1)").arg(details.size() - kDetailsShown);
  MessageBox::ask(box, MessageBox::OkOnly);
}

}  // namespace qolmax

#include "widgets/detail_warning_box.h"

#include "resources/string_numbers.h"
#include "widgets/message_box.h"
#include "widgets/resource_module.h"

namespace qolmax {

// A long table could list thousands of lines; the first ones tell the user
// what to mend, the rest are counted.
constexpr int kDetailsShown = 20;

void detail_warning_box(QWidget* owner, int text_number, const QStringList& details) {
  MessageBox::Shown box;
  box.text_number = text_number;
  box.caption_number = res::str::kWarningCaption;
  box.text = load_string(text_number);
  box.caption = load_string(res::str::kWarningCaption);
  box.icon = MessageBox::Warning;
  box.owner = owner;
  if (box.text.isEmpty() || box.caption.isEmpty()) return;
  box.text += u'\n';
  for (int i = 0; i < details.size() && i < kDetailsShown; ++i) box.text += u'\n' + details[i];
  if (details.size() > kDetailsShown) box.text += QStringLiteral("\n(+%1)").arg(details.size() - kDetailsShown);
  MessageBox::ask(box, MessageBox::OkOnly);
}

}  // namespace qolmax

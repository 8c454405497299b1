#pragma once
// The message boxes as the user sees them: a modal QMessageBox that blocks
// its owner only, with the language module's button texts.

#include "widgets/message_box.h"

namespace qolmax {

class QtBoxPresenter : public BoxPresenter {
 public:
  MessageBox::Answer present(const MessageBox::Shown& box, const ResourceModule* module) override;
};

}  // namespace qolmax

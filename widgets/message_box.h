#pragma once
// What a message box of the program says and how it is answered, and the
// interface that puts a box before the user. The application hands the real
// one (QtBoxPresenter) to MessageBoxes; tests hand one that answers from a
// queue and keeps what each box said.

#include <QString>

class QWidget;

namespace qolmax {

class ResourceModule;

struct MessageBox {
  enum Answer { Ok, Yes, No, Help };
  enum Buttons { OkOnly, YesNo, OkHelp };
  enum Icon { Warning, Information, Question };

  // What a box said and, once answered, its answer.
  struct Shown {
    int text_number = 0;
    int caption_number = 0;  // 0: the fixed caption of network_error_box
    QString text;
    QString caption;
    Icon icon = Warning;
    QWidget* owner = nullptr;
    Answer answer = Ok;
    Buttons buttons = OkOnly;
  };
};

class BoxPresenter {
 public:
  virtual ~BoxPresenter() = default;
  // Puts `box` before the user and gives the answer; `module` supplies the
  // buttons' texts (null: the platform's own).
  virtual MessageBox::Answer present(const MessageBox::Shown& box, const ResourceModule* module) = 0;
};

// The caption of network_error_box: it is shown when start-up cannot go on,
// so it does not depend on the module's captions.
inline constexpr const char* kNetworkErrorCaption = "Zelvantic";

}  // namespace qolmax

#pragma once
// The four message boxes of the program. Each takes its text and caption
// from the current language module by number; when either cannot be loaded
// nothing is shown (confirm_box then answers No).
//
// Tests never see a box: MessageBox::setNextAnswer() answers the next box
// instead of showing it, and MessageBox::shown() tells what each answered
// box said (string number, caption, icon):
//
//   MessageBox::setNextAnswer(MessageBox::Yes);
//   QVERIFY(confirm_box(nullptr));
//   QCOMPARE(MessageBox::shown().back().text_number, res::msg::kConfirmFactoryReset);

#include <QString>
#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace qolmax {

void warning_box(QWidget* owner, int text_number);
// The warning `text_number`, then string 140 and the refused value on a line
// of its own (`value` as the user typed it; control characters shown as
// \x1b, the way the command line shows them).
void refusal_box(QWidget* owner, int text_number, const QString& value);
void info_box(QWidget* owner);
bool confirm_box(QWidget* owner);  // true: Yes
void network_error_box(QWidget* owner);
// The firewall message after a search that heard nothing: string
// `text_number`, the ways through below it one a line, string `after_number`
// below them (none for 0), and the buttons OK and Help. True when the user
// chose Help.
bool firewall_box(QWidget* owner, int text_number, const std::vector<std::string>& ways, int after_number = 0);

class MessageBox {
 public:
  enum Answer { Ok, Yes, No, Help };
  enum Buttons { OkOnly, YesNo, OkHelp };
  enum Icon { Warning, Information, Question };

  // What a box said; kept for every box the test hook answered.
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

  // Test hook: the next box is answered with `answer` instead of being shown.
  // Several calls queue answers for as many boxes.
  static void setNextAnswer(Answer answer);
  // Test hook: every box without a queued answer is answered with `answer`
  // (std::nullopt: such boxes are shown again). A test sets this so that an
  // unexpected box can never block it; it then finds the box in shown().
  static void setDefaultAnswer(std::optional<Answer> answer);
  // Boxes answered by the hook, oldest first, and clearing that record.
  static const std::vector<Shown>& shown();
  static void clearShown();

  // Shows a box (or lets the hook answer it). Used by the functions above.
  static Answer ask(Shown box, bool yes_no);
  static Answer ask(Shown box, Buttons buttons);
};

// The warning `text_number` with the module's warning caption, for a box that
// adds lines of its own; nothing when the module lacks either text.
std::optional<MessageBox::Shown> module_warning(QWidget* owner, int text_number);

// The caption of network_error_box: it is shown when start-up cannot go on,
// so it does not depend on the module's captions.
inline constexpr const char* kNetworkErrorCaption = "Zelvantic";

}  // namespace qolmax

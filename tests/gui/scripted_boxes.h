#pragma once
// The message boxes as a test answers them: each box takes the next queued
// answer, or the default answer, and what it said is kept; a box with
// neither is shown for real.
//
//   test::boxes().setNextAnswer(MessageBox::Yes);
//   QVERIFY(context.boxes().confirm_box(nullptr));
//   QCOMPARE(test::boxes().shown().back().text_number, res::msg::kConfirmFactoryReset);

#include <deque>
#include <optional>
#include <vector>

#include "widgets/message_box.h"
#include "widgets/qt_box_presenter.h"

namespace qolmax::test {

class ScriptedBoxes : public BoxPresenter {
 public:
  // The next box is answered with `answer`; several calls queue answers.
  void setNextAnswer(MessageBox::Answer answer) { next_answers_.push_back(answer); }
  // Every box without a queued answer is answered with `answer` (nullopt:
  // shown again). A test sets this so that an unexpected box can never
  // block it; it then finds the box in shown().
  void setDefaultAnswer(std::optional<MessageBox::Answer> answer) { default_answer_ = answer; }
  // Boxes answered here, oldest first, and clearing that record.
  const std::vector<MessageBox::Shown>& shown() const { return shown_; }
  void clearShown() { shown_.clear(); }

  MessageBox::Answer present(const MessageBox::Shown& box, const ResourceModule* module) override {
    std::optional<MessageBox::Answer> answer = default_answer_;
    if (!next_answers_.empty()) {
      answer = next_answers_.front();
      next_answers_.pop_front();
    }
    if (!answer) return real_.present(box, module);
    shown_.push_back(box);
    shown_.back().answer = *answer;
    return *answer;
  }

 private:
  std::deque<MessageBox::Answer> next_answers_;
  std::optional<MessageBox::Answer> default_answer_;
  std::vector<MessageBox::Shown> shown_;
  QtBoxPresenter real_;
};

// The boxes of this test program: every context its tests build answers
// through them.
inline ScriptedBoxes& boxes() {
  static ScriptedBoxes scripted;
  return scripted;
}

}  // namespace qolmax::test

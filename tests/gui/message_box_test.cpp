// The four message boxes: texts and captions by number from the module they
// were given, the answer of the confirmation, nothing shown when a text is
// missing, and the scripted presenter that answers boxes and records what
// they said.

#include <QWidget>
#include <QtTest>

#include "widgets/message_boxes.h"
#include "gui_test_support.h"
#include "resources/message_table.h"
#include "resources/string_numbers.h"

using namespace qolmax;

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    test::boxes().clearShown();
    // Any box a test does not expect is answered and shows up in shown().
    test::boxes().setDefaultAnswer(MessageBox::No);
  }

  void each_box_says_its_string_with_its_caption_and_icon() {
    test::CurrentModule module("US");
    QVERIFY(module);
    const MessageBoxes& boxes = module.context().boxes();
    QWidget owner;
    boxes.warning_box(&owner, res::msg::kNoAnswer);
    boxes.info_box(&owner);
    test::boxes().setNextAnswer(MessageBox::Yes);
    QVERIFY(boxes.confirm_box(&owner));
    boxes.network_error_box(nullptr);

    const auto& shown = test::boxes().shown();
    QCOMPARE(shown.size(), std::size_t{4});
    struct Expected {
      int text;
      int caption;
      QString caption_text;
      MessageBox::Icon icon;
      QWidget* owner;
    };
    const Expected expected[] = {
        {res::msg::kNoAnswer, res::str::kWarningCaption, "Warning", MessageBox::Warning, &owner},
        {res::msg::kCompleted, res::str::kInformationCaption, "Information", MessageBox::Information, &owner},
        {res::msg::kConfirmFactoryReset, res::str::kInformationCaption, "Information", MessageBox::Question, &owner},
        {res::msg::kNoUsableNetwork, 0, "Zelvantic", MessageBox::Warning, nullptr},
    };
    for (std::size_t i = 0; i < shown.size(); ++i) {
      QCOMPARE(shown[i].text_number, expected[i].text);
      QCOMPARE(shown[i].caption_number, expected[i].caption);
      QCOMPARE(shown[i].caption, expected[i].caption_text);
      QCOMPARE(shown[i].text, module.get()->string(expected[i].text));
      QCOMPARE(shown[i].icon, expected[i].icon);
      QCOMPARE(shown[i].owner, expected[i].owner);
    }
  }

  void confirmation_answers_follow_the_queue() {
    test::CurrentModule module("DE");
    const MessageBoxes& boxes = module.context().boxes();
    test::boxes().setNextAnswer(MessageBox::No);
    test::boxes().setNextAnswer(MessageBox::Yes);
    QVERIFY(!boxes.confirm_box(nullptr));
    QVERIFY(boxes.confirm_box(nullptr));
    QVERIFY(!boxes.confirm_box(nullptr));  // queue empty: the default answer
    QCOMPARE(test::boxes().shown().size(), std::size_t{3});
    QCOMPARE(test::boxes().shown().front().caption, QStringLiteral("Hinweis"));
  }

  void nothing_is_shown_without_its_texts() {
    {
      test::CurrentModule module("US");
      const MessageBoxes& boxes = module.context().boxes();
      test::boxes().setNextAnswer(MessageBox::Ok);
      boxes.warning_box(nullptr, 4242);  // no such string
      QVERIFY(test::boxes().shown().empty());
      // The answer was not used up by a box that never appeared.
      boxes.warning_box(nullptr, res::msg::kWriteFailed);
      QCOMPARE(test::boxes().shown().size(), std::size_t{1});
      QCOMPARE(test::boxes().shown().back().answer, MessageBox::Ok);
    }
    test::boxes().clearShown();
    // No module at all: no box, and the confirmation counts as No.
    const MessageBoxes boxes(nullptr, test::boxes());
    test::boxes().setNextAnswer(MessageBox::Yes);
    QVERIFY(!boxes.confirm_box(nullptr));
    boxes.info_box(nullptr);
    boxes.network_error_box(nullptr);
    QVERIFY(test::boxes().shown().empty());
    // The queued Yes is still there for the first box that does appear.
    test::CurrentModule module("US");
    QVERIFY(module.context().boxes().confirm_box(nullptr));
  }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"

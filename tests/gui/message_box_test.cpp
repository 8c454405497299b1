// The four message boxes: texts and captions by number from the current
// module, the answer of the confirmation, nothing shown when a text is
// missing, and the test hook that answers boxes and records what they said.

#include <QWidget>
#include <QtTest>

#include "widgets/message_box.h"
#include "gui_test_support.h"
#include "resources/message_table.h"
#include "resources/string_numbers.h"

using namespace qolmax;

class MessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    MessageBox::clearShown();
    // Any box a test does not expect is answered and shows up in shown().
    MessageBox::setDefaultAnswer(MessageBox::No);
  }

  void each_box_says_its_string_with_its_caption_and_icon() {
    test::CurrentModule module("US");
    QVERIFY(module);
    QWidget owner;
    warning_box(&owner, res::msg::kNoAnswer);
    info_box(&owner);
    MessageBox::setNextAnswer(MessageBox::Yes);
    QVERIFY(confirm_box(&owner));
    network_error_box(nullptr);

    const auto& shown = MessageBox::shown();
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
    MessageBox::setNextAnswer(MessageBox::No);
    MessageBox::setNextAnswer(MessageBox::Yes);
    QVERIFY(!confirm_box(nullptr));
    QVERIFY(confirm_box(nullptr));
    QVERIFY(!confirm_box(nullptr));  // queue empty: the default answer
    QCOMPARE(MessageBox::shown().size(), std::size_t{3});
    QCOMPARE(MessageBox::shown().front().caption, QStringLiteral("Hinweis"));
  }

  void nothing_is_shown_without_its_texts() {
    {
      test::CurrentModule module("US");
      MessageBox::setNextAnswer(MessageBox::Ok);
      warning_box(nullptr, 4242);  // no such string
      QVERIFY(MessageBox::shown().empty());
      // The answer was not used up by a box that never appeared.
      warning_box(nullptr, res::msg::kWriteFailed);
      QCOMPARE(MessageBox::shown().size(), std::size_t{1});
      QCOMPARE(MessageBox::shown().back().answer, MessageBox::Ok);
    }
    MessageBox::clearShown();
    // No module at all: no box, and the confirmation counts as No.
    MessageBox::setNextAnswer(MessageBox::Yes);
    QVERIFY(!confirm_box(nullptr));
    info_box(nullptr);
    network_error_box(nullptr);
    QVERIFY(MessageBox::shown().empty());
    // The queued Yes is still there for the first box that does appear.
    test::CurrentModule module("US");
    QVERIFY(confirm_box(nullptr));
  }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"

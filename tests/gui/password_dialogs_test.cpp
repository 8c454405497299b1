// The two password dialogs: when OK may be pressed, what each accepts, what
// reaches the main window's password buffer, the warnings of the change
// dialog with its edits emptied, and that nothing typed is shown.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include "widgets/message_box.h"
#include "dialogs/dlg_certify_password.h"
#include "dialogs/dlg_change_password.h"
#include "gui_test_support.h"
#include "resources/message_table.h"
#include "resources/string_numbers.h"

using namespace qolmax;

namespace {

// Each test that opens a dialog first puts a language module in place, builds the dialog over a
// fresh PasswordBuffers, drives it with key presses and clicks, and then reads the dialog's result
// and the buffers. The dialogs are shown with show() and not run in a loop of their own, so a test
// goes on right after the click that closes one. Message boxes land in a recorder shared by the
// tests, which is emptied before each run.
QString text_of(const ops::PasswordBuffer& field) {
  const std::string_view text = PasswordBuffers::text(field);
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Looks at the whole field and not just up to the first zero, so a field of '\0' followed by '2'
// does not count as cleared.
bool all_zero(const ops::PasswordBuffer& field) {
  return std::all_of(field.begin(), field.end(), [](char c) { return c == '\0'; });
}

// Types into an edit as the keyboard would (the edit's length limit applies);
// characters beyond ASCII arrive as an input method would insert them.
void type_into(QLineEdit* edit, const QString& text) {
  edit->setFocus();
  for (QChar c : text) {
    // Goes by UTF-16 unit: below 128 toLatin1 keeps the character as it is, while a character
    // beyond U+FFFF would arrive as two halves, so the test texts must stay below that.
    if (c.unicode() < 128) {
      QTest::keyClick(edit, c.toLatin1());
    } else {
      edit->insert(QString(c));
    }
  }
}

}  // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the rows for the slot of
// the same name.
class PasswordDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Runs before every data row as well, so the box counts below are those of one row alone.
    test::boxes().clearShown();
    test::boxes().setDefaultAnswer(MessageBox::Ok);
  }

  void certify_ok_follows_the_edit() {
    test::CurrentModule module("US");
    QVERIFY(module);
    PasswordBuffers buffers;
    CDlgCertifyPassword dialog(test::context(), buffers);
    QVERIFY(dialog.built());
    QVERIFY(!dialog.ok_button()->isEnabled());
    QTest::keyClick(dialog.password_edit(), Qt::Key_A);
    QVERIFY(dialog.ok_button()->isEnabled());
    QTest::keyClick(dialog.password_edit(), Qt::Key_Backspace);
    QVERIFY(!dialog.ok_button()->isEnabled());
    // Enter with OK disabled does not close the dialog or fill the buffer.
    dialog.show();
    QTest::keyClick(dialog.password_edit(), Qt::Key_Return);
    // Means something only because the dialog was shown above: one never shown is not visible
    // either.
    QVERIFY(dialog.isVisible());
    QVERIFY(all_zero(buffers.password_entry));
  }

  void certify_hands_any_characters_to_the_buffer_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("digits") << "1234" << "1234";
    QTest::newRow("letters and signs") << "Ab#x y" << "Ab#x y";
    QTest::newRow("eighth character refused") << "12345678" << "1234567";
    // Three characters but six bytes, as each of them takes two in UTF-8.
    QTest::newRow("non-ASCII kept as UTF-8") << QStringLiteral("äöü") << QStringLiteral("äöü");
  }

  void certify_hands_any_characters_to_the_buffer() {
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    test::CurrentModule module("US");
    PasswordBuffers buffers;
    buffers.new_password[0] = 'x';  // the certify dialog never touches it
    CDlgCertifyPassword dialog(test::context(), buffers);
    dialog.show();
    type_into(dialog.password_edit(), typed);
    QTest::mouseClick(dialog.ok_button(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(text_of(buffers.password_entry), stored);
    // The last byte stays zero, so the stored text is terminated even at the full seven
    // characters.
    QCOMPARE(buffers.password_entry.back(), '\0');
    QCOMPARE(buffers.new_password[0], 'x');
    // Accepting also empties the edit, so the password does not stay behind in the widget.
    QVERIFY(dialog.password_edit()->text().isEmpty());
  }

  void certify_cancel_leaves_the_buffer() {
    test::CurrentModule module("US");
    PasswordBuffers buffers;
    CDlgCertifyPassword dialog(test::context(), buffers);
    dialog.show();
    type_into(dialog.password_edit(), QStringLiteral("999"));
    QTest::keyClick(dialog.password_edit(), Qt::Key_Escape);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(all_zero(buffers.password_entry));
  }

  void change_dialog_checks_before_it_hands_over_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("fresh");
    QTest::addColumn<QString>("again");
    QTest::addColumn<int>("warning");  // 0: accepted
    QTest::newRow("digits, equal") << "123" << "4567" << "4567" << 0;
    QTest::newRow("current empty") << "" << "1" << "1" << 0;
    QTest::newRow("letter in current") << "12a" << "1" << "1" << res::msg::kPasswordDigitsOnly;
    QTest::newRow("letter in new ones") << "1" << "12x" << "12x" << res::msg::kPasswordDigitsOnly;
    // The new ones also differ here, so this row fixes the order of the checks: digits first, then
    // the comparison.
    QTest::newRow("letter in again only") << "1" << "12" << "1x" << res::msg::kPasswordDigitsOnly;
    // A full-width one, which Unicode counts as a digit; only ASCII 0 to 9 pass.
    QTest::newRow("non-ASCII digit-like") << QStringLiteral("１") << "1" << "1" << res::msg::kPasswordDigitsOnly;
    QTest::newRow("new ones differ") << "1" << "2" << "3" << res::msg::kPasswordWrongOrChangeFailed;
    // One is the start of the other, so a comparison that stopped at the shorter length would
    // accept them.
    QTest::newRow("new ones differ by length") << "1" << "22" << "2" << res::msg::kPasswordWrongOrChangeFailed;
  }

  void change_dialog_checks_before_it_hands_over() {
    QFETCH(QString, current);
    QFETCH(QString, fresh);
    QFETCH(QString, again);
    QFETCH(int, warning);
    test::CurrentModule module("US");
    PasswordBuffers buffers;
    CDlgChangePassword dialog(test::context(), buffers);
    QVERIFY(dialog.built());
    dialog.show();
    type_into(dialog.current_edit(), current);
    type_into(dialog.new_edit(), fresh);
    type_into(dialog.again_edit(), again);
    QTest::mouseClick(dialog.ok_button(), Qt::LeftButton);
    if (warning == 0) {
      QVERIFY(test::boxes().shown().empty());
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      QCOMPARE(text_of(buffers.password_entry), current);
      QCOMPARE(text_of(buffers.new_password), fresh);
      return;
    }
    // One warning even where two rules are broken, as with "12" and "1x".
    QCOMPARE(test::boxes().shown().size(), std::size_t{1});
    QCOMPARE(test::boxes().shown().front().text_number, warning);
    QCOMPARE(test::boxes().shown().front().owner, &dialog);
    QVERIFY(dialog.isVisible());
    // All three are emptied, whichever was wrong: "12a" in the first also clears the valid "1" in
    // the others.
    for (QLineEdit* edit : {dialog.current_edit(), dialog.new_edit(), dialog.again_edit()}) {
      QVERIFY(edit->text().isEmpty());
    }
    // Nothing is handed over in part: with "1", "2", "3" the current password is valid, yet its
    // field stays zero too.
    QVERIFY(all_zero(buffers.password_entry));
    QVERIFY(all_zero(buffers.new_password));
  }

  void change_dialog_hands_over_an_all_empty_form() {
    test::CurrentModule module("US");
    PasswordBuffers buffers;
    // Shows that an empty current password overwrites the field and does not leave the old
    // content.
    buffers.password_entry[0] = 'x';
    CDlgChangePassword dialog(test::context(), buffers);
    dialog.show();
    QVERIFY(!dialog.ok_button()->isEnabled());  // as the template has it
    // Typing and deleting one character leaves all edits empty but has changed a text, which is
    // what enables OK; the certify dialog's OK goes off again in that case.
    QTest::keyClick(dialog.again_edit(), Qt::Key_5);
    QTest::keyClick(dialog.again_edit(), Qt::Key_Backspace);
    QVERIFY(dialog.ok_button()->isEnabled());  // stays usable with all three empty
    QTest::mouseClick(dialog.ok_button(), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(all_zero(buffers.password_entry));
    QVERIFY(all_zero(buffers.new_password));
  }

  void change_dialog_cancel_leaves_the_buffer() {
    test::CurrentModule module("US");
    PasswordBuffers buffers;
    CDlgChangePassword dialog(test::context(), buffers);
    dialog.show();
    // These entries would pass every check, so only the cancelling keeps them out of the buffers.
    type_into(dialog.current_edit(), QStringLiteral("12"));
    type_into(dialog.new_edit(), QStringLiteral("34"));
    type_into(dialog.again_edit(), QStringLiteral("34"));
    // Looked up by object name, which must match the template's control: findChild gives null
    // otherwise.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("id_1104")), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(all_zero(buffers.password_entry));
    QVERIFY(all_zero(buffers.new_password));
  }

  void no_password_edit_shows_or_gives_out_its_text() {
    test::CurrentModule module("DE");
    PasswordBuffers buffers;
    CDlgCertifyPassword certify(test::context(), buffers);
    CDlgChangePassword change(test::context(), buffers);
    for (QLineEdit* edit : {certify.password_edit(), change.current_edit(), change.new_edit(), change.again_edit()}) {
      QCOMPARE(edit->echoMode(), QLineEdit::Password);
      QCOMPARE(edit->maxLength(), 7);
      QVERIFY(!edit->dragEnabled());
      QCOMPARE(edit->contextMenuPolicy(), Qt::NoContextMenu);
      type_into(edit, QStringLiteral("12345678"));
      QCOMPARE(edit->text(), QStringLiteral("1234567"));  // an eighth character cannot be typed
      // A known text, set anew for each edit: a copy or cut that worked would replace it.
      QApplication::clipboard()->setText(QStringLiteral("before"));
      // Without a selection copy and cut would do nothing anyway, and the check would prove
      // nothing.
      edit->selectAll();
      QTest::keySequence(edit, QKeySequence::Copy);
      QTest::keySequence(edit, QKeySequence::Cut);
      QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
    }
  }

  void buffers_wipe_to_zero() {
    PasswordBuffers buffers;
    // Fills the field to its last byte with no terminator, so a wipe that stopped short would
    // show.
    buffers.password_entry.fill('7');
    buffers.new_password.fill('8');
    buffers.wipe();
    QVERIFY(all_zero(buffers.password_entry));
    QVERIFY(all_zero(buffers.new_password));
  }
};

QTEST_MAIN(PasswordDialogsTest)
#include "password_dialogs_test.moc"

// The About box and the [string] section of qolmax.ini: values read whole
// whatever their length, the missing-key sentinel, a file without the
// section, texts shown as written, and a template without its controls.

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "widgets/dialog_template.h"
#include "dialogs/dlg_version.h"
#include "dialogs/product_info.h"
#include "gui_test_support.h"
#include "resources/control_ids.h"

using namespace qolmax;

namespace {

// Checks the product texts at two levels, first through read_product_string alone and then through
// a real CDlgVersion built on the same kind of file. write_ini puts a fresh qolmax.ini in a
// temporary folder and hands its path to the code under test, and label_text reads back what the
// dialog shows. The dialog tests need a current module in place before the dialog is built,
// because its template and title come from there. write_ini returns an empty path if the file
// can't be opened, and the file is closed on return, so a reader sees all of the content.
QString write_ini(const QTemporaryDir& dir, const QByteArray& content) {
  const QString path = dir.filePath(QStringLiteral("qolmax.ini"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return {};
  file.write(content);
  return path;
}

// The marker for an absent control keeps a lost label apart from a label that is there but empty,
// which the test without the section expects.
QString label_text(const QDialog& dialog, int id) {
  auto* label = dialog.findChild<QLabel*>(control_name(id));
  return label != nullptr ? label->text() : QStringLiteral("<no control>");
}

}  // namespace

class VersionDialogTest : public QObject {
  Q_OBJECT

 private slots:
  void string_values_data() {
    QTest::addColumn<QByteArray>("value");
    // The lengths step across 512 and 1024, and 0 stands for a key that is present with nothing
    // after the equals sign, which still counts as found.
    for (int length : {0, 1, 510, 511, 512, 600, 1023, 1024, 1535, 5000}) {
      QByteArray value(length, 'v');
      if (length > 2) value[length - 1] = 'E';  // a cut value would lose this
      QTest::newRow(qPrintable(QStringLiteral("%1 characters").arg(length))) << value;
    }
  }

  void string_values() {
    QFETCH(QByteArray, value);
    QTemporaryDir dir;
    const QString ini = write_ini(dir, "[SUPPORTPRINTER]\nCOUNT=0\n[string]\nversion=" + value + "\n");
    // Starts non-empty so that a read that reports success without setting the result fails, even
    // in the row of length 0.
    std::string result = "left over";
    QVERIFY(read_product_string(ini.toStdString(), "version", result));
    QCOMPARE(QByteArray::fromStdString(result), value);
  }

  void missing_values_fail_with_an_empty_result() {
    QTemporaryDir dir;
    struct Case {
      const char* name;
      QByteArray content;
      const char* key;
    };
    // The first row has the right key under the wrong section, so a search that ignored sections
    // would wrongly find it. In the third the key exists, but its value is the sentinel and must
    // count as missing.
    const Case cases[] = {
        {"no [string] section", "[SUPPORTPRINTER]\nversion=1.0\n", "version"},
        {"key not in the section", "[string]\ncopy_year=2026\n", "version"},
        {"value is the sentinel", "[string]\nversion=$(QOLMAX_STR_ERR)\n", "version"},
        {"empty key name", "[string]\n=1.0\nversion=1.0\n", ""},
    };
    for (const Case& c : cases) {
      const QString ini = write_ini(dir, c.content);
      std::string result = "left over";
      QVERIFY2(!read_product_string(ini.toStdString(), c.key, result), c.name);
      // A failed read must also clear the old text; only the row with the empty key name is let
      // off this.
      QVERIFY2(result.empty() || std::string_view(c.key).empty(), c.name);
    }
    std::string result;
    QVERIFY(!read_product_string(dir.filePath(QStringLiteral("absent.ini")).toStdString(), "version", result));
  }

  void about_box_shows_both_values() {
    test::CurrentModule module("US");
    QTemporaryDir dir;
    // 610 characters in all, 10 of prefix and 600 digits, so the label has to carry a long value
    // whole as well.
    const QByteArray long_version = "2.0 build " + QByteArray(600, '7');
    const QString ini = write_ini(dir, "[string]\nversion=" + long_version + "\ncopy_year=2003-2026\n");
    CDlgVersion dialog(test::context(), ini);
    QVERIFY(dialog.built());
    QCOMPARE(label_text(dialog, res::ctl::kVersionText), QString::fromLatin1(long_version));
    QCOMPARE(label_text(dialog, res::ctl::kCopyYearText), QStringLiteral("2003-2026"));
    QCOMPARE(dialog.windowTitle(), module.get()->text("template.128.title"));
  }

  void a_file_without_the_section_leaves_both_fields_empty() {
    test::CurrentModule module("DE");
    QTemporaryDir dir;
    CDlgVersion dialog(test::context(), write_ini(dir, "[SUPPORTPRINTER]\nCOUNT=0\n"));
    QVERIFY(dialog.built());
    QCOMPARE(label_text(dialog, res::ctl::kVersionText), QString());
    QCOMPARE(label_text(dialog, res::ctl::kCopyYearText), QString());
  }

  void values_are_shown_as_written_not_as_markup() {
    test::CurrentModule module("US");
    QTemporaryDir dir;
    CDlgVersion dialog(test::context(), write_ini(dir, "[string]\nversion=<img src=\"/etc/passwd\"><b>1</b>\n"));
    auto* label = dialog.findChild<QLabel*>(control_name(res::ctl::kVersionText));
    QVERIFY(label != nullptr);
    // QLabel guesses the format by default and would render this text as markup. text() returns
    // the same string either way, so only the format shows the difference.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->text(), QStringLiteral("<img src=\"/etc/passwd\"><b>1</b>"));
  }

  void ok_closes_the_modal_box() {
    test::CurrentModule module("US");
    QTemporaryDir dir;
    CDlgVersion dialog(test::context(), write_ini(dir, "[string]\nversion=1\n"));
    auto* ok = dialog.findChild<QPushButton*>(control_name(res::ctl::kVersionOk));
    QVERIFY(ok != nullptr);
    // Queued before exec(), which blocks in its own event loop; the click is delivered inside that
    // loop and ends it.
    QTimer::singleShot(0, ok, &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
  }

  void a_template_without_its_controls_is_never_shown() {
    QTemporaryDir dir;
    {
      test::CurrentModule broken(ResourceModule::open(QStringLiteral(QOLMAX_BROKEN_MODULE)));
      QVERIFY(broken);
      CDlgVersion dialog(broken.context(), write_ini(dir, "[string]\nversion=1\n"));
      QVERIFY(!dialog.built());
      // Would block if the dialog were shown; it answers at once instead.
      QCOMPARE(dialog.exec(), int(QDialog::Rejected));
      QVERIFY(!dialog.isVisible());
    }
    // The broken module went out of scope with the block, while the ini written there is still in
    // the folder, so a missing file can't be why this dialog isn't built.
    CDlgVersion without_module(test::context(), dir.filePath(QStringLiteral("qolmax.ini")));
    QVERIFY(!without_module.built());
  }
};

QTEST_MAIN(VersionDialogTest)
#include "version_dialog_test.moc"

// The message table (resources/message_table.h) is the one English wording of
// every message: the command line prints it, and the window shows the
// language module's text of the same number. The English module, the source
// texts of every .ts and the string catalogue lupdate reads must all say
// what the table says, so neither side can drift from the other.

#include <QMap>
#include <QSet>
#include <QtTest>

#include "gui_test_support.h"
#include "ops/messages.h"
#include "resources/message_table.h"
#include "resources/module_catalogue.h"
#include "translation_sources.h"
#include "widgets/resource_module.h"

using namespace qolmax;

namespace {

QString table_text(const res::msg::MessageEntry& entry) { return QString::fromUtf8(entry.english); }

QString where(const res::msg::MessageEntry& entry) {
  return QStringLiteral("message %1 (%2)").arg(entry.number).arg(QString::fromLatin1(entry.name));
}

}  // namespace

class MessageTableTest : public QObject {
  Q_OBJECT

 private slots:
  void numbers_and_names_are_unique_and_every_module_must_hold_them() {
    QSet<int> numbers;
    QSet<QString> names;
    for (const auto& entry : res::msg::kMessages) {
      QVERIFY2(entry.number != res::msg::kNone, qPrintable(where(entry)));
      QVERIFY2(!numbers.contains(entry.number), qPrintable(where(entry) + " twice"));
      QVERIFY2(!names.contains(QString::fromLatin1(entry.name)), qPrintable(where(entry) + " name twice"));
      numbers.insert(entry.number);
      names.insert(QString::fromLatin1(entry.name));
      const bool listed = std::any_of(res::kModuleStrings.begin(), res::kModuleStrings.end(),
                                      [&](const res::StringEntry& s) { return s.number == entry.number; });
      QVERIFY2(listed, qPrintable(where(entry) + " is not among the strings every module must hold"));
    }
  }

  void english_module_shows_the_table_text() {
    test::CurrentModule module("US");
    QVERIFY2(module, "the English module must exist");
    for (const auto& entry : res::msg::kMessages) {
      QCOMPARE(module.get()->string(entry.number), table_text(entry));
    }
  }

  void command_line_prints_the_table_text() {
    for (const auto& entry : res::msg::kMessages) {
      QCOMPARE(QString::fromUtf8(ops::message_text(entry.number)), table_text(entry));
    }
    QCOMPARE(QString::fromUtf8(ops::message_text(res::msg::kNone)), QString());
    QCOMPARE(QString::fromUtf8(ops::message_text(res::str::kWarningCaption)), QString());
  }

  // The source text of every language file, so a translator translates the
  // table's wording, and the catalogue, so the next lupdate keeps it.
  void translation_sources_follow_the_table() {
    const QStringList paths = test::ts_files();
    QVERIFY(paths.size() >= 9);
    QList<QPair<QString, QMap<QString, QString>>> sources;
    for (const QString& path : paths) sources.append({QFileInfo(path).fileName(), test::english_texts(test::ts_source_texts(path))});
    sources.append({QStringLiteral("string_catalogue.cpp"),
                     test::english_texts(test::catalogue_source_texts(QStringLiteral(QOLMAX_STRING_CATALOGUE)))});
    for (const auto& [file, texts] : sources) {
      QVERIFY2(!texts.isEmpty(), qPrintable(file + " holds no texts"));
      for (const auto& entry : res::msg::kMessages) {
        const QString id = QStringLiteral("string.%1").arg(entry.number);
        QVERIFY2(texts.contains(id), qPrintable(file + ": " + id + " missing"));
        QVERIFY2(texts.value(id) == table_text(entry),
                 qPrintable(file + ": " + where(entry) + " reads \"" + texts.value(id) + "\", the table \"" +
                            table_text(entry) + "\""));
      }
    }
  }
};

QTEST_MAIN(MessageTableTest)
#include "message_table_test.moc"

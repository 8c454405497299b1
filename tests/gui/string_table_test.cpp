// Every text the user reads has one source: the string table
// (resources/string_numbers.h) and the message table
// (resources/message_table.h). The build writes from them the catalogue
// lupdate reads, and lupdate carries the English text and the note for
// translators into every .ts. A text added to a .ts by hand, a .ts left
// behind after a table changed, or a catalogue not written from the tables
// shows up here. That every module holds a text for every number is the
// completeness check's part (module_completeness_test).

#include <QFileInfo>
#include <QSet>
#include <QtTest>
#include <array>

#include "resources/message_table.h"
#include "resources/module_catalogue.h"
#include "resources/string_numbers.h"
#include "translation_sources.h"

using namespace qolmax;

namespace {

// What the tables say, by the ID the modules know each text by.
test::SourceTexts table_texts() {
  using res::StringKind;
  test::SourceTexts texts;
#define QOLMAX_TEST_STRING(number, name, kind, note, english) \
  texts.insert(QStringLiteral("string." #number),            \
               {QString::fromUtf8(english), QString::fromUtf8(note), res::is_count_text(StringKind::kind)});
#define QOLMAX_TEST_MESSAGE(number, name, note, english) \
  texts.insert(QStringLiteral("string." #number), {QString::fromUtf8(english), QString::fromUtf8(note)});
#define QOLMAX_TEST_PLATFORM(name, note, english) \
  texts.insert(QStringLiteral("platform." #name), {QString::fromUtf8(english), QString::fromUtf8(note)});
  QOLMAX_STRINGS(QOLMAX_TEST_STRING)
  QOLMAX_MESSAGES(QOLMAX_TEST_MESSAGE)
  QOLMAX_PLATFORM_STRINGS(QOLMAX_TEST_PLATFORM)
#undef QOLMAX_TEST_PLATFORM
#undef QOLMAX_TEST_MESSAGE
#undef QOLMAX_TEST_STRING
  return texts;
}

bool numbered_or_platform(const QString& id) {
  return id.startsWith(QLatin1String("string.")) || id.startsWith(QLatin1String("platform."));
}

// Each side's entries against the tables: every table text present with the
// table's English, note and count form, and nothing the tables lack.
QStringList differences(const test::SourceTexts& tables, const test::SourceTexts& side) {
  QStringList found;
  for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
    const QString& id = it.key();
    if (!side.contains(id) || side[id].vanished) {
      found << id + " missing";
      continue;
    }
    const test::SourceText& text = side[id];
    if (text.english != it->english) found << id + " reads \"" + text.english + "\", the table \"" + it->english + "\"";
    if (text.note != it->note) found << id + " note \"" + text.note + "\", the table \"" + it->note + "\"";
    if (text.counted != it->counted) found << id + (it->counted ? " must be" : " must not be") + " a count text";
  }
  for (auto it = side.cbegin(); it != side.cend(); ++it) {
    if (numbered_or_platform(it.key()) && !it->vanished && !tables.contains(it.key())) {
      found << it.key() + " is in no table";
    }
  }
  return found;
}

}  // namespace

class StringTableTest : public QObject {
  Q_OBJECT

 private slots:
  void tables_hold_texts_and_notes() {
    const test::SourceTexts tables = table_texts();
    QVERIFY(tables.size() >= 100);
    for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
      QVERIFY2(!it->english.trimmed().isEmpty(), qPrintable(it.key() + " has no English text"));
      QVERIFY2(!it->note.trimmed().isEmpty(), qPrintable(it.key() + " has no note for translators"));
      QVERIFY2(it->counted == it->english.contains(QLatin1String("%n")),
               qPrintable(it.key() + ": a count text, and only a count text, carries %n"));
    }
  }

  // Messages and strings share one number space, and the completeness check
  // walks exactly the tables' numbers.
  void module_strings_are_the_tables_numbers() {
    QSet<QString> numbers;
    for (const res::StringEntry& entry : res::kModuleStrings) {
      const QString id = QStringLiteral("string.%1").arg(entry.number);
      QVERIFY2(!numbers.contains(id), qPrintable(id + " twice"));
      numbers.insert(id);
    }
    for (const char* name : res::kModulePlatformStrings) numbers.insert(QString::fromLatin1(name));
    const QList<QString> ids = table_texts().keys();
    QCOMPARE(numbers, QSet<QString>(ids.begin(), ids.end()));
  }

  void count_and_same_flags_follow_the_kind() {
    QCOMPARE(res::string_entry(res::str::kStatusAnswers, res::StringKind::kText).count_placeholders, 0);
    for (const res::StringEntry& entry : res::kModuleStrings) {
      if (entry.number == res::str::kStatusBarPrintersShown) {
        QCOMPARE(entry.count_placeholders, 1);
        QVERIFY(!entry.has_argument);
      }
      if (entry.number == res::str::kStatusBarPrintersFiltered) QVERIFY(entry.has_argument);
      if (entry.number == res::str::kFamilyIpv4) QVERIFY(entry.same_in_every_language);
      if (entry.number == res::msg::kCompleted) {
        QVERIFY(!entry.same_in_every_language && entry.count_placeholders == 0 && !entry.has_argument);
      }
    }
  }

  // The check a merge of two branches that took the same number fails on.
  void number_clash_is_found() {
    using res::StringEntry;
    const std::array distinct = {StringEntry{1}, StringEntry{170}, StringEntry{57344}};
    const std::array clash = {StringEntry{1}, StringEntry{170}, StringEntry{170}};
    const std::array far_apart = {StringEntry{5}, StringEntry{2}, StringEntry{3}, StringEntry{5}};
    QVERIFY(res::numbers_unique(distinct));
    QVERIFY(!res::numbers_unique(clash));
    QVERIFY(!res::numbers_unique(far_apart));
    QVERIFY(res::numbers_unique({}));
  }

  void catalogue_is_written_from_the_tables() {
    const test::SourceTexts catalogue = test::catalogue_source_texts(QStringLiteral(QOLMAX_STRING_CATALOGUE));
    QVERIFY2(!catalogue.isEmpty(), "the build wrote no catalogue");
    const QStringList found = differences(table_texts(), catalogue);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
  }

  // lupdate carried every table text into every language file; run
  // qolmax_lupdate after changing a table (lang/README.md).
  void language_files_follow_the_tables() {
    const QStringList paths = test::ts_files();
    QVERIFY(paths.size() >= 9);
    const test::SourceTexts tables = table_texts();
    for (const QString& path : paths) {
      const QStringList found = differences(tables, test::ts_source_texts(path));
      QVERIFY2(found.isEmpty(), qPrintable(QFileInfo(path).fileName() + ":\n" + found.join(QLatin1Char('\n'))));
    }
  }

  // The reader sees what the test relies on: a vanished entry, a count
  // text, a note, an escaped quote in the catalogue.
  void readers_see_notes_counts_and_vanished_entries() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString ts = dir.filePath(QStringLiteral("qolmar_XX.ts"));
    QFile ts_file(ts);
    QVERIFY(ts_file.open(QIODevice::WriteOnly));
    ts_file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="xx"><context><name></name>
<message id="string.1"><source>Ready</source><extracomment>a note</extracomment><translation>Bereit</translation></message>
<message id="string.14" numerus="yes"><source>%n found</source><translation><numerusform>x</numerusform></translation></message>
<message id="string.2"><source>Gone</source><translation type="vanished">Weg</translation></message>
</context></TS>
)");
    ts_file.close();
    const test::SourceTexts read = test::ts_source_texts(ts);
    QCOMPARE(read.size(), 3);
    QCOMPARE(read[QStringLiteral("string.1")].note, QStringLiteral("a note"));
    QVERIFY(!read[QStringLiteral("string.1")].counted && !read[QStringLiteral("string.1")].vanished);
    QVERIFY(read[QStringLiteral("string.14")].counted);
    QVERIFY(read[QStringLiteral("string.2")].vanished);

    const QString cpp = dir.filePath(QStringLiteral("catalogue.cpp"));
    QFile cpp_file(cpp);
    QVERIFY(cpp_file.open(QIODevice::WriteOnly));
    cpp_file.write("//: a note\n//% \"say \\\"hi\\\" \\\\ back\"\nQT_TRID_NOOP(\"string.1\");\n"
                   "//: counted\n//% \"%n found\"\nQT_TRID_N_NOOP(\"string.14\");\n");
    cpp_file.close();
    const test::SourceTexts catalogue = test::catalogue_source_texts(cpp);
    QCOMPARE(catalogue.size(), 2);
    QCOMPARE(catalogue[QStringLiteral("string.1")].english, QStringLiteral("say \"hi\" \\ back"));
    QCOMPARE(catalogue[QStringLiteral("string.1")].note, QStringLiteral("a note"));
    QVERIFY(catalogue[QStringLiteral("string.14")].counted);
  }
};

QTEST_MAIN(StringTableTest)
#include "string_table_test.moc"

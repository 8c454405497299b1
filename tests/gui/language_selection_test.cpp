// Choosing the language module: the LANG system setting (exact, at most
// 8 bytes with its terminator), the user's locale, the module file of each
// language, the fallback to English, unusable module files, and the
// program's folder.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "widgets/language_selection.h"
#include "gui_test_support.h"

using namespace qolmax;

namespace {

// The system-wide settings live below this folder for the whole run
// (XDG_CONFIG_DIRS is read once per process).
QTemporaryDir* g_settings_root = nullptr;

// Needs g_settings_root, which main() sets before the tests run. The path below it is the one the
// settings reader has to look up in the system scope.
QString settings_file() { return g_settings_root->filePath(QStringLiteral("Varda/TELM/Zelvantic.conf")); }

// Writes the setting file; the padding gives every content its own size,
// so the settings reader never takes a new content for the one it read.
void write_settings(const QByteArray& content) {
  // Counts over the whole process, so the first write starts with "; x", the second with "; xx"
  // and so on. A line that begins with a semicolon is a comment in this format and does not change
  // the settings.
  static int padding = 0;
  QDir().mkpath(QFileInfo(settings_file()).path());
  QFile file(settings_file());
  QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("; " + QByteArray(++padding, 'x') + "\n" + content);
}

void copy_module(const char* language, const QString& to_folder) {
  // The folder must end with a slash, since the file name is simply appended. QFile::copy does not
  // overwrite, so copying the same language twice into one folder fails the test.
  QVERIFY(QFile::copy(test::module_path(language), to_folder + QStringLiteral("qolmar%1.rcc").arg(language)));
}

}  // namespace

// Tests the choice in stages: setting text to language, locale to language, language to file name,
// and file name to a loaded module. The first three are plain functions checked with tables.
// Reading the setting and loading modules work on real files, the setting below the shared
// settings root and the modules in a temporary folder of their own, so a case that loads modules
// cannot see another's files.
class LanguageSelectionTest : public QObject {
  Q_OBJECT

 private slots:
  void setting_codes_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("language");
    // Passed as the default and expected back unchanged, so a row that yields it shows that the
    // setting was rejected and not matched to some language.
    const int fallback = 4242;  // stands for the system default
    QTest::newRow("JP") << QByteArray("JP") << lang::kJapanese;
    QTest::newRow("US") << QByteArray("US") << lang::kEnglish;
    QTest::newRow("FR") << QByteArray("FR") << lang::kFrench;
    QTest::newRow("IT") << QByteArray("IT") << lang::kItalian;
    QTest::newRow("DE") << QByteArray("DE") << lang::kGerman;
    QTest::newRow("ES") << QByteArray("ES") << lang::kSpanish;
    QTest::newRow("CN") << QByteArray("CN") << lang::kChineseSimplified;
    QTest::newRow("KR") << QByteArray("KR") << lang::kKorean;
    QTest::newRow("RU") << QByteArray("RU") << lang::kRussian;
    QTest::newRow("jp in lower case") << QByteArray("jp") << fallback;
    QTest::newRow("code with a trailing space") << QByteArray("DE ") << fallback;
    QTest::newRow("empty") << QByteArray("") << fallback;
    QTest::newRow("unknown code") << QByteArray("XX") << fallback;
    // Seven bytes and a terminator fill the eight exactly, so the length is accepted, but the text
    // is still no code: starting with "DE" is not enough for German.
    QTest::newRow("7 bytes fit") << QByteArray("DEUTSCH") << fallback;
    QTest::newRow("over 8 bytes, known start") << QByteArray("DEUTSCHLAND") << fallback;
    // Eight characters leave no room for the terminator, so the value is rejected for its length
    // although it starts with a known code.
    QTest::newRow("8 bytes need a ninth for the terminator") << QByteArray("JPJPJPJP") << fallback;
  }

  void setting_codes() {
    QFETCH(QByteArray, value);
    QFETCH(int, language);
    QCOMPARE(language_of_setting(value, 4242), language);
  }

  void no_setting_gives_the_system_default() { QCOMPARE(language_of_setting(std::nullopt, 1049), 1049); }

  void setting_read_from_the_system_scope() {
    write_settings("[General]\nLANG=DE\n");
    QCOMPARE(read_lang_setting(), std::optional<QByteArray>("DE"));
    QCOMPARE(select_language(), lang::kGerman);

    write_settings("[General]\nLANG=jp\n");
    // The reader hands the text on as it stands, lower case included; rejecting it is left to
    // select_language(), which then uses the system default.
    QCOMPARE(read_lang_setting(), std::optional<QByteArray>("jp"));
    QCOMPARE(select_language(), system_default_language());

    // Whatever the value's type, its text counts: a list is not a code.
    write_settings("[General]\nLANG=DE, US\n");
    // QSettings splits an unquoted value at its commas into a list, so the reader has to put the
    // entries together again. Taking just the first would give "DE" and wrongly select German.
    QCOMPARE(read_lang_setting(), std::optional<QByteArray>("DE, US"));

    write_settings("[General]\nOTHER=DE\n");
    // A file without the key and, below, no file at all both give no value, which is distinct from
    // an empty text.
    QCOMPARE(read_lang_setting(), std::nullopt);

    QVERIFY(QFile::remove(settings_file()));
    QCOMPARE(read_lang_setting(), std::nullopt);
    QCOMPARE(select_language(), system_default_language());
  }

  void locales_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("language");
    QTest::newRow("de_DE") << "de_DE" << lang::kGerman;
    QTest::newRow("de_AT") << "de_AT" << lang::kGerman;
    QTest::newRow("en_GB") << "en_GB" << lang::kEnglish;
    // Spanish locales map to kSpanishModern, while the setting code ES maps to kSpanish; the file
    // name table sends both Spanish numbers, 1034 and 3082, to qolmarES.rcc.
    QTest::newRow("es_ES") << "es_ES" << lang::kSpanishModern;
    QTest::newRow("es_MX") << "es_MX" << lang::kSpanishModern;
    QTest::newRow("fr_CA") << "fr_CA" << lang::kFrench;
    QTest::newRow("it_IT") << "it_IT" << lang::kItalian;
    QTest::newRow("ja_JP") << "ja_JP" << lang::kJapanese;
    QTest::newRow("ko_KR") << "ko_KR" << lang::kKorean;
    QTest::newRow("ru_RU") << "ru_RU" << lang::kRussian;
    QTest::newRow("zh_CN") << "zh_CN" << lang::kChineseSimplified;
    // The script decides for Chinese, not the country alone: Singapore writes simplified like
    // zh_CN, Taiwan traditional.
    QTest::newRow("zh_SG") << "zh_SG" << lang::kChineseSimplified;
    QTest::newRow("zh_TW") << "zh_TW" << lang::kChineseTraditional;
    QTest::newRow("pt_BR") << "pt_BR" << lang::kUnknown;
    QTest::newRow("C") << "C" << lang::kUnknown;
  }

  void locales() {
    QFETCH(QString, locale);
    QFETCH(int, language);
    QCOMPARE(language_of_locale(QLocale(locale)), language);
  }

  void module_file_names_data() {
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("file");
    QTest::newRow("1031") << 1031 << "qolmarDE.rcc";
    QTest::newRow("1033") << 1033 << "qolmarUS.rcc";
    QTest::newRow("1034") << 1034 << "qolmarES.rcc";
    QTest::newRow("3082") << 3082 << "qolmarES.rcc";
    QTest::newRow("1036") << 1036 << "qolmarFR.rcc";
    QTest::newRow("1040") << 1040 << "qolmarIT.rcc";
    QTest::newRow("1041") << 1041 << "qolmarJP.rcc";
    QTest::newRow("1042") << 1042 << "qolmarKR.rcc";
    QTest::newRow("1049") << 1049 << "qolmarRU.rcc";
    QTest::newRow("2052") << 2052 << "qolmarCN.rcc";
    // Languages with no module of their own, here 1028 and 0, are given the English file name
    // already at this stage, before any file is looked for.
    QTest::newRow("1028 Chinese traditional") << 1028 << "qolmarUS.rcc";
    QTest::newRow("unknown") << 0 << "qolmarUS.rcc";
  }

  void module_file_names() {
    QFETCH(int, language);
    QFETCH(QString, file);
    QCOMPARE(module_file_name(language), file);
  }

  void modules_fall_back_to_english() {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    copy_module("US", folder);
    copy_module("DE", folder);
    struct Case {
      LanguageId language;
      const char* loaded;
    };
    // Only US and DE are in the folder. French and Spanish have file names of their own but no
    // file, so they test the fallback in the loader; kUnknown gets the English name from the
    // start.
    for (const Case& c : {Case{lang::kGerman, "qolmarDE.rcc"}, Case{lang::kFrench, "qolmarUS.rcc"},
                          Case{lang::kSpanishModern, "qolmarUS.rcc"}, Case{lang::kEnglish, "qolmarUS.rcc"},
                          Case{lang::kUnknown, "qolmarUS.rcc"}}) {
      auto module = load_resource_module(c.language, folder);
      QVERIFY(module);
      QCOMPARE(QFileInfo(module->file_path()).fileName(), QString::fromLatin1(c.loaded));
    }
  }

  void without_english_only_a_present_module_loads() {
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    copy_module("DE", folder);
    QVERIFY(load_resource_module(lang::kGerman, folder));
    // With no English file there is nothing to fall back to, so both English and French yield an
    // empty result, not the German module that is present.
    QVERIFY(!load_resource_module(lang::kEnglish, folder));
    QVERIFY(!load_resource_module(lang::kFrench, folder));
  }

  void a_damaged_module_counts_as_missing() {
    QFile us(test::module_path("US"));
    QVERIFY(us.open(QIODevice::ReadOnly));
    const QByteArray whole = us.readAll();
    // Three kinds of damage: an empty file, one that lacks its last 7 bytes, and foreign content.
    // The last needs its length of 11 spelled out, since the zero byte inside would otherwise end
    // the array after three bytes.
    for (const QByteArray& damaged : {QByteArray(), whole.left(whole.size() - 7), QByteArray("MZ\x90\0garbage", 11)}) {
      QTemporaryDir dir;
      const QString folder = dir.path() + QLatin1Char('/');
      copy_module("US", folder);
      QFile de(folder + QStringLiteral("qolmarDE.rcc"));
      QVERIFY(de.open(QIODevice::WriteOnly));
      de.write(damaged);
      // Closing writes out what QFile still buffers; without it the loader could find a file
      // shorter than intended.
      de.close();
      auto module = load_resource_module(lang::kGerman, folder);
      QVERIFY(module);
      QVERIFY(module->file_path().endsWith(QLatin1String("qolmarUS.rcc")));
      // A damaged English module leaves no module at all.
      QVERIFY(QFile::remove(folder + QStringLiteral("qolmarUS.rcc")));
      // The English file had to be removed first because QFile::copy does not overwrite. Now both
      // files hold the same damaged bytes and no fallback remains.
      QVERIFY(QFile::copy(de.fileName(), folder + QStringLiteral("qolmarUS.rcc")));
      QVERIFY(!load_resource_module(lang::kEnglish, folder));
    }
  }

  void program_folder() {
    // The result keeps its final slash, so a file name can be appended directly, and a file in the
    // root folder gives "/". A path without any slash has no folder to report, which is nullopt
    // and not an empty text.
    QCOMPARE(directory_of(QStringLiteral("/opt/qolmax/qolmax")), std::optional<QString>("/opt/qolmax/"));
    QCOMPARE(directory_of(QStringLiteral("/qolmax")), std::optional<QString>("/"));
    QCOMPARE(directory_of(QStringLiteral("qolmax")), std::nullopt);
    QCOMPARE(program_directory(), std::optional<QString>(QCoreApplication::applicationDirPath() + QLatin1Char('/')));
  }
};

int main(int argc, char** argv) {
  QTemporaryDir settings_root;
  g_settings_root = &settings_root;
  // Has to come before the application object and any settings access, as a later change would no
  // longer be seen. That order is why main() is written out here; settings_root is a local of
  // main() and so outlives the whole run.
  qputenv("XDG_CONFIG_DIRS", settings_root.path().toLocal8Bit());
  QApplication app(argc, argv);
  LanguageSelectionTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "language_selection_test.moc"

/*
 * Decides which language the program uses and opens the matching resource module. select_language
 * reads the system-wide setting and turns its code into an identifier, with the first user
 * interface language as the default. That identifier then goes to load_resource_module, which
 * derives a file name from it and falls back to the English module when the file does not open.
 * The two tables are separate because one reads setting codes and the other names files.
 */
#include "widgets/language_selection.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStringList>
#include <QVariant>
#include <array>

namespace qolmax {
namespace {

struct SettingCode {
  const char* code;
  LanguageId language;
};

constexpr std::array kSettingCodes = {
    SettingCode{"JP", lang::kJapanese}, SettingCode{"US", lang::kEnglish}, SettingCode{"FR", lang::kFrench},
    SettingCode{"IT", lang::kItalian},  SettingCode{"DE", lang::kGerman},  SettingCode{"ES", lang::kSpanish},
    SettingCode{"CN", lang::kChineseSimplified}, SettingCode{"KR", lang::kKorean}, SettingCode{"RU", lang::kRussian},
};

struct ModuleName {
  LanguageId language;
  const char* suffix;
};

// Both Spanish identifiers share one file, since the setting gives kSpanish and a locale gives
// kSpanishModern. An identifier without a row here gets the English file.
constexpr std::array kModuleNames = {
    ModuleName{lang::kGerman, "DE"},   ModuleName{lang::kEnglish, "US"},  ModuleName{lang::kSpanish, "ES"},
    ModuleName{lang::kSpanishModern, "ES"}, ModuleName{lang::kFrench, "FR"}, ModuleName{lang::kItalian, "IT"},
    ModuleName{lang::kJapanese, "JP"}, ModuleName{lang::kKorean, "KR"},   ModuleName{lang::kRussian, "RU"},
    ModuleName{lang::kChineseSimplified, "CN"},
};

constexpr const char* kEnglishModule = "qolmarUS.rcc";

}  // namespace

LanguageId language_of_locale(const QLocale& locale) {
  switch (locale.language()) {
    case QLocale::German:
      return lang::kGerman;
    case QLocale::English:
      return lang::kEnglish;
    case QLocale::Spanish:
      return lang::kSpanishModern;
    case QLocale::French:
      return lang::kFrench;
    case QLocale::Italian:
      return lang::kItalian;
    case QLocale::Japanese:
      return lang::kJapanese;
    case QLocale::Korean:
      return lang::kKorean;
    case QLocale::Russian:
      return lang::kRussian;
    case QLocale::Chinese:
      // Any script other than simplified counts as traditional, which has no row in kModuleNames
      // and so runs in English.
      return locale.script() == QLocale::SimplifiedHanScript ? lang::kChineseSimplified : lang::kChineseTraditional;
    default:
      return lang::kUnknown;
  }
}

LanguageId system_default_language() {
  const QStringList languages = QLocale::system().uiLanguages();
  if (languages.isEmpty()) return lang::kUnknown;
  // Later entries of the list are not tried: with Portuguese first and German second the result is
  // kUnknown, not German.
  return language_of_locale(QLocale(languages.front()));
}

LanguageId language_of_setting(const std::optional<QByteArray>& value, LanguageId system_default) {
  // The added 1 stands for the terminating zero: seven bytes still fit the limit of 8, eight do
  // not.
  if (!value || value->size() + 1 > kLangSettingBytes) return system_default;
  for (const SettingCode& entry : kSettingCodes) {
    // The comparison is case-sensitive, so "jp" gives the system default.
    if (*value == entry.code) return entry.language;
  }
  return system_default;
}

std::optional<QByteArray> read_lang_setting() {
  const QSettings settings(QSettings::SystemScope, QStringLiteral("Varda/TELM"), QStringLiteral("Zelvantic"));
  const QVariant value = settings.value(QStringLiteral("LANG"));
  // An absent key gives nullopt, whereas a present but empty one goes on as an empty value;
  // language_of_setting answers both with the default.
  if (!value.isValid()) return std::nullopt;
  // The INI reader turns "a, b" into a list; the value is the text as written.
  if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QStringLiteral(", ")).toUtf8();
  // Bytes are passed on unchanged, without a detour through QString that could alter them.
  if (value.typeId() == QMetaType::QByteArray) return value.toByteArray();
  return value.toString().toUtf8();
}

LanguageId select_language() { return language_of_setting(read_lang_setting(), system_default_language()); }

QString module_file_name(LanguageId language) {
  for (const ModuleName& entry : kModuleNames) {
    if (entry.language == language) return QStringLiteral("qolmar%1.rcc").arg(QLatin1String(entry.suffix));
  }
  return QLatin1String(kEnglishModule);
}

// `directory` is put directly before the file name, so it must end in '/', as the result of
// program_directory does. Russian tries qolmarRU.rcc, then qolmarUS.rcc.
std::unique_ptr<ResourceModule> load_resource_module(LanguageId language, const QString& directory) {
  const QString name = module_file_name(language);
  if (auto module = ResourceModule::open(directory + name)) return module;
  // The English file has just failed to open, so a second try is skipped.
  if (name == QLatin1String(kEnglishModule)) return nullptr;
  return ResourceModule::open(directory + QLatin1String(kEnglishModule));
}

std::optional<QString> directory_of(const QString& program_path) {
  const qsizetype slash = program_path.lastIndexOf(QLatin1Char('/'));
  if (slash < 0) return std::nullopt;
  // Keeping the slash turns "/opt/app/run" into "/opt/app/" and "/run" into "/".
  return program_path.left(slash + 1);
}

std::optional<QString> program_directory() {
  // applicationFilePath() needs an application object, so this returns nullopt before one exists.
  if (QCoreApplication::instance() == nullptr) return std::nullopt;
  return directory_of(QCoreApplication::applicationFilePath());
}

}  // namespace qolmax

#pragma once
// Which language module the program runs with: the system-wide setting LANG
// (organisation "Varda/TELM", application "Zelvantic", system scope, so
// /etc/xdg/Varda/TELM/Zelvantic.conf or the first such file along
// XDG_CONFIG_DIRS), else the user's locale. Languages are named by the
// numeric identifiers the modules and help files are keyed on.

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <memory>
#include <optional>

#include "widgets/resource_module.h"

namespace qolmax {

using LanguageId = int;

namespace lang {
inline constexpr LanguageId kGerman = 1031;
inline constexpr LanguageId kEnglish = 1033;
inline constexpr LanguageId kSpanish = 1034;
inline constexpr LanguageId kSpanishModern = 3082;
inline constexpr LanguageId kFrench = 1036;
inline constexpr LanguageId kItalian = 1040;
inline constexpr LanguageId kJapanese = 1041;
inline constexpr LanguageId kKorean = 1042;
inline constexpr LanguageId kRussian = 1049;
inline constexpr LanguageId kChineseSimplified = 2052;
inline constexpr LanguageId kChineseTraditional = 1028;  // has no module: runs in English
inline constexpr LanguageId kUnknown = 0;                // any other language: English
}  // namespace lang

// The LANG setting's value holds at most this many bytes, its terminating
// zero included; a longer value counts as no setting.
inline constexpr int kLangSettingBytes = 8;

// The identifier of a locale: de 1031, en 1033, es 3082, fr 1036, it 1040,
// ja 1041, ko 1042, ru 1049, Chinese in simplified script 2052; Chinese in
// traditional script 1028; anything else kUnknown.
LanguageId language_of_locale(const QLocale& locale);

// The user's language: the first of the locale's user interface languages
// (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG).
LanguageId system_default_language();

// The identifier a LANG setting names: "JP" 1041, "US" 1033, "FR" 1036,
// "IT" 1040, "DE" 1031, "ES" 1034, "CN" 2052, "KR" 1042, "RU" 1049, compared
// exactly; no value, a longer value or any other text gives the default.
LanguageId language_of_setting(const std::optional<QByteArray>& value, LanguageId system_default);

// The raw LANG value of the system-wide setting, whatever its type; nullopt
// when there is none.
std::optional<QByteArray> read_lang_setting();

// LANG setting, else the user's language.
LanguageId select_language();

// "qolmarXX.rcc" of a language; English for any identifier without a module.
QString module_file_name(LanguageId language);

// The module of the language from `directory`, else the English one, else null.
std::unique_ptr<ResourceModule> load_resource_module(LanguageId language, const QString& directory);

// The part of `program_path` up to and including its last '/'; nullopt when
// it has none.
std::optional<QString> directory_of(const QString& program_path);

// The folder of the running program, ending in '/'; nullopt when unknown.
std::optional<QString> program_directory();

}  // namespace qolmax

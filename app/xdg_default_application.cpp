#include "app/xdg_default_application.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

namespace qolmax {
namespace {

QString env_or(const char* name, const QString& fallback) {
  const QString value = qEnvironmentVariable(name);
  return value.isEmpty() ? fallback : value;
}

QStringList split_dirs(const QString& list) {
  QStringList dirs;
  for (const QString& dir : list.split(u':', Qt::SkipEmptyParts)) {
    if (QDir::isAbsolutePath(dir)) dirs << QDir::cleanPath(dir);  // relative entries are ignored
  }
  return dirs;
}

QString config_home() { return env_or("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config")); }
QStringList config_dirs() { return split_dirs(env_or("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"))); }
QString data_home() { return env_or("XDG_DATA_HOME", QDir::homePath() + QStringLiteral("/.local/share")); }
QStringList data_dirs() {
  return split_dirs(env_or("XDG_DATA_DIRS", QStringLiteral("/usr/local/share:/usr/share")));
}

QStringList application_dirs() {
  QStringList dirs{data_home() + QStringLiteral("/applications")};
  for (const QString& dir : data_dirs()) dirs << dir + QStringLiteral("/applications");
  return dirs;
}

// Every mimeapps.list in lookup order, desktop-specific ones first in each
// folder.
QStringList mimeapps_files() {
  QStringList desktops;
  for (const QString& name : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':', Qt::SkipEmptyParts)) {
    desktops << name.toLower();
  }
  QStringList folders{config_home()};
  folders << config_dirs();
  for (const QString& dir : application_dirs()) folders << dir;
  QStringList files;
  for (const QString& folder : folders) {
    for (const QString& desktop : desktops) files << folder + u'/' + desktop + QStringLiteral("-mimeapps.list");
    files << folder + QStringLiteral("/mimeapps.list");
  }
  return files;
}

// The values of `key` in `group` of a desktop-style file, ';'-separated.
QStringList group_values(const QString& path, const QString& group, const QString& key) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  QTextStream in(&file);
  bool in_group = false;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.startsWith(u'[')) {
      in_group = line == u'[' + group + u']';
      continue;
    }
    if (!in_group) continue;
    const qsizetype eq = line.indexOf(u'=');
    if (eq <= 0 || line.left(eq).trimmed() != key) continue;
    return line.mid(eq + 1).trimmed().split(u';', Qt::SkipEmptyParts);
  }
  return {};
}

std::optional<QString> entry_path(const QString& desktop_id) {
  if (desktop_id.contains(u'/') || !desktop_id.endsWith(QStringLiteral(".desktop"))) return std::nullopt;
  for (const QString& dir : application_dirs()) {
    const QString path = dir + u'/' + desktop_id;
    if (QFileInfo(path).isFile()) return path;
  }
  return std::nullopt;
}

// Desktop entry string escapes: \s \n \t \r \\.
QString unescape_value(const QString& value) {
  QString out;
  for (qsizetype i = 0; i < value.size(); ++i) {
    if (value[i] != u'\\' || i + 1 >= value.size()) {
      out += value[i];
      continue;
    }
    const QChar next = value[++i];
    if (next == u's') out += u' ';
    else if (next == u'n') out += u'\n';
    else if (next == u't') out += u'\t';
    else if (next == u'r') out += u'\r';
    else if (next == u'\\') out += u'\\';
    else out += QString(u'\\') + next;
  }
  return out;
}

}  // namespace

std::optional<QString> default_desktop_entry(const QString& mime_type) {
  const QStringList files = mimeapps_files();
  for (const QString& file : files) {
    for (const QString& id : group_values(file, QStringLiteral("Default Applications"), mime_type)) {
      if (auto path = entry_path(id.trimmed())) return path;
    }
  }
  // The older defaults.list of the data folders.
  for (const QString& dir : application_dirs()) {
    for (const QString& id :
         group_values(dir + QStringLiteral("/defaults.list"), QStringLiteral("Default Applications"), mime_type)) {
      if (auto path = entry_path(id.trimmed())) return path;
    }
  }
  // No default set: the most preferred application the user or the system
  // associated with the type, unless a more important file removed it.
  QStringList removed;
  for (const QString& file : files) {
    for (const QString& id : group_values(file, QStringLiteral("Added Associations"), mime_type)) {
      if (removed.contains(id.trimmed())) continue;
      if (auto path = entry_path(id.trimmed())) return path;
    }
    removed << group_values(file, QStringLiteral("Removed Associations"), mime_type);
  }
  return std::nullopt;
}

QString exec_program_word(const QString& exec_value) {
  const QString value = unescape_value(exec_value).trimmed();
  if (value.isEmpty()) return {};
  if (value[0] != u'"') return value.section(u' ', 0, 0, QString::SectionSkipEmpty);
  QString word;
  for (qsizetype i = 1; i < value.size(); ++i) {
    const QChar c = value[i];
    if (c == u'"') return word;
    if (c == u'\\' && i + 1 < value.size()) {
      const QChar next = value[i + 1];
      if (next == u'"' || next == u'`' || next == u'$' || next == u'\\') {
        word += next;
        ++i;
        continue;
      }
    }
    word += c;
  }
  return {};  // no closing quote
}

std::optional<QString> desktop_entry_program(const QString& entry_path) {
  const QStringList hidden = group_values(entry_path, QStringLiteral("Desktop Entry"), QStringLiteral("Hidden"));
  if (!hidden.isEmpty() && hidden.front() == QStringLiteral("true")) return std::nullopt;
  QFile file(entry_path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  QTextStream in(&file);
  bool in_entry = false;
  QString exec;
  while (!in.atEnd()) {
    const QString line = in.readLine();
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith(u'[')) {
      in_entry = trimmed == QStringLiteral("[Desktop Entry]");
      continue;
    }
    if (!in_entry) continue;
    const qsizetype eq = trimmed.indexOf(u'=');
    if (eq > 0 && trimmed.left(eq).trimmed() == QStringLiteral("Exec")) {
      exec = trimmed.mid(eq + 1);
      break;
    }
  }
  const QString word = exec_program_word(exec);
  if (word.isEmpty()) return std::nullopt;
  const QString program = word.contains(u'/') ? word : QStandardPaths::findExecutable(word);
  if (program.isEmpty()) return std::nullopt;
  const QFileInfo info(program);
  if (!info.isAbsolute() || !info.isFile() || !info.isExecutable()) return std::nullopt;
  return info.absoluteFilePath();
}

}  // namespace qolmax

#pragma once
// Readers of the English source texts the translators work from: the
// catalogue lupdate reads (written by the build from the tables in
// resources/) and the .ts files lupdate keeps in step with it.

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

namespace qolmax::test {

struct SourceText {
  QString english;
  QString note;
  bool counted = false;
  // A .ts entry lupdate no longer found in the sources.
  bool vanished = false;
};

// ID -> its source text, for every entry that has an ID.
using SourceTexts = QMap<QString, SourceText>;

inline SourceTexts ts_source_texts(const QString& path) {
  SourceTexts texts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return texts;
  QXmlStreamReader xml(&file);
  QString id;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    if (name == QLatin1String("message")) {
      id = xml.attributes().value(QLatin1String("id")).toString();
      if (!id.isEmpty()) texts[id].counted = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
    } else if (id.isEmpty()) {
      continue;
    } else if (name == QLatin1String("source")) {
      texts[id].english = xml.readElementText();
    } else if (name == QLatin1String("extracomment")) {
      texts[id].note = xml.readElementText();
    } else if (name == QLatin1String("translation")) {
      const auto type = xml.attributes().value(QLatin1String("type"));
      texts[id].vanished = type == QLatin1String("vanished") || type == QLatin1String("obsolete");
    }
  }
  return texts;
}

// The "//:" note and the "//%" text written above each QT_TRID_NOOP of a
// catalogue, with the C++ escapes of the text undone.
inline SourceTexts catalogue_source_texts(const QString& path) {
  SourceTexts texts;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return texts;
  static const QRegularExpression note_line(QStringLiteral(R"re(^//: (.*)$)re"));
  static const QRegularExpression text_line(QStringLiteral(R"re(^//% "(.*)"$)re"));
  static const QRegularExpression id_line(QStringLiteral(R"re(^QT_TRID(_N)?_NOOP\("([^"]+)"\);$)re"));
  SourceText pending;
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (const auto m = note_line.match(line); m.hasMatch()) {
      pending.note = m.captured(1);
    } else if (const auto m1 = text_line.match(line); m1.hasMatch()) {
      pending.english = m1.captured(1)
                            .replace(QStringLiteral("\\\""), QStringLiteral("\""))
                            .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
    } else if (const auto m2 = id_line.match(line); m2.hasMatch()) {
      pending.counted = !m2.captured(1).isEmpty();
      texts.insert(m2.captured(2), pending);
      pending = {};
    }
  }
  return texts;
}

inline QMap<QString, QString> english_texts(const SourceTexts& texts) {
  QMap<QString, QString> english;
  for (auto it = texts.cbegin(); it != texts.cend(); ++it) english.insert(it.key(), it->english);
  return english;
}

// Every language file under lang/ts.
inline QStringList ts_files() {
  const QDir dir(QStringLiteral(QOLMAX_LANG_DIR "/ts"));
  QStringList paths;
  for (const QString& name : dir.entryList({QStringLiteral("qolmar_??.ts")}, QDir::Files)) paths << dir.filePath(name);
  return paths;
}

}  // namespace qolmax::test

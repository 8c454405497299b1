#pragma once
// The program's own help window: the compiled help of the language
// (qolmaxXX.qch, Qt Help) with its contents tree beside the page. It lives
// on its own, apart from the main window, and is kept once created; a
// missing or unreadable help file is reported inside it.

#include <QString>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
#include <memory>

#include "widgets/language_selection.h"

class QHelpEngine;
class QTextBrowser;

namespace qolmax {

class WindowContext;

// "qolmaxXX.qch" of a language: DE, ES (both Spanish identifiers), FR, IT,
// JP, KR, RU, CN; US for English and any other identifier.
QString help_file_name(LanguageId language);

class HelpWindow : public QWidget {
  Q_OBJECT

 public:
  HelpWindow(const WindowContext& context, QString help_file);
  ~HelpWindow() override;

  // The help's start page (the first topic of its contents).
  void show_start_topic();
  // One page of the help by its file name ("firewall.html").
  void show_topic(const QString& page);
  // The window shown and raised with the contents tree.
  void show_contents();

  bool help_loaded() const { return !namespace_.isEmpty(); }
  const QString& help_file() const { return help_file_; }
  QTextBrowser* page() const { return page_; }
  QWidget* contents() const;

 private:
  const WindowContext& context_;
  void load();
  void report_missing();
  // Marks the page's entry in the contents tree, when it has one.
  void mark_topic(const QUrl& url);

  QString help_file_;
  QTemporaryDir collection_dir_;  // the engine's own collection file lives here
  QHelpEngine* engine_ = nullptr;  // child of the window
  QTextBrowser* page_ = nullptr;
  QString namespace_;
};

}  // namespace qolmax

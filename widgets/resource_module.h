#pragma once
// A loaded language module (qolmarXX.rcc): every text, dialog template,
// menu, icon and animation the user sees, looked up by number. The
// application owns the module of the run and hands it to the windows.
//
// Every lookup answers "missing" instead of failing hard: a null QString,
// a null QIcon, a null pointer. Callers decide what a missing piece means.

#include <QByteArray>
#include <QIcon>
#include <QString>
#include <QTranslator>
#include <memory>

class QMainWindow;
class QMovie;
class QObject;
class QWidget;

namespace qolmax {

class ResourceModule {
 public:
  // Registers the module file; null when it cannot be used as a module
  // (missing, empty, cut short, not a resource file, or without strings).
  static std::unique_ptr<ResourceModule> open(const QString& file_path);

  ResourceModule(const ResourceModule&) = delete;
  ResourceModule& operator=(const ResourceModule&) = delete;
  ~ResourceModule();

  const QString& file_path() const { return file_path_; }

  // String `number` of the string table; null when the module lacks it.
  QString string(int number) const;
  // A format template with one count placeholder (%n), filled with `count`
  // in the plural form the language uses; null when missing.
  QString count_string(int number, int count) const;
  // The same before filling: the plural form for `count`, "%n" still in it.
  QString count_template(int number, int count) const;
  // A text the platform would supply, by name ("platform.ok"); null when missing.
  QString platform_string(const char* name) const { return text(name); }
  // Any text of the module by its translation ID ("string.14",
  // "template.128.title"); null when missing.
  QString text(const char* id) const;

  // The Designer source of template `number` (dialogs and the menu 117);
  // empty when missing. DialogTemplate builds the widgets from it.
  QByteArray template_source(int number) const;
  // Builds template `number` as a widget tree with its texts in this
  // module's language; null when missing, not a valid template, or the
  // module is not in use.
  std::unique_ptr<QWidget> build_template(int number, QWidget* parent) const;

  // Puts menu `number` (menu bar and its actions, named id_<command>) into
  // `window`. False, and the window unchanged, when the module lacks it.
  bool install_menu(int number, QMainWindow& window) const;

  // Icon `number`; a null icon when missing.
  QIcon icon(int number) const;

  // The template builder takes its texts from the translators installed in
  // the application, so a module whose templates are built is put in use
  // there while its owner keeps it (at most one module at a time).
  void use();
  void stop_using();
  bool in_use() const { return in_use_; }

  // Animation `number`, ready to play (it loops without end); null when the
  // module lacks it or it cannot be decoded.
  std::unique_ptr<QMovie> animation(int number, QObject* parent = nullptr) const;

 private:
  ResourceModule(QString file_path, QString root, QByteArray data);
  const uchar* rcc_data() const;
  QString path_in_module(const QString& relative) const;

  QString file_path_;
  QString root_;  // where the module's files appear in the resource tree
  QByteArray data_;  // the whole file; the resource tree reads from it
  bool registered_ = false;
  bool in_use_ = false;
  QTranslator translator_;
};

}  // namespace qolmax

// Keyboard access in every language module: within one menu, the menu bar,
// a message box or one page of a dialog (the dialog's own labels and buttons
// included), no two texts mark the same accelerator key, since Alt and that
// key would then reach only one of them. Each marked key must be a letter or
// digit of its own text (Latin and Cyrillic scripts), or the Latin letter in
// brackets after the text (Japanese, Chinese, Korean); a label that marks a
// key needs a buddy, without one the ampersand is drawn as it is.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabWidget>
#include <QtTest>
#include <map>
#include <memory>
#include <vector>

#include "widgets/resource_module.h"
#include "gui_test_support.h"
#include "resources/string_numbers.h"
#include "resources/template_numbers.h"

using namespace qolmax;

namespace {

QStringList languages() { return QStringLiteral(QOLMAX_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts); }

// Languages whose texts carry the key as "(&X)" after the text.
bool bracket_language(const QString& language) {
  return language == QLatin1String("JP") || language == QLatin1String("CN") || language == QLatin1String("KR");
}

// One text that the user reads in a place where Alt and a key may act on it.
struct KeyText {
  QString where;  // control or item, for the report
  QString text;
  bool label_without_buddy = false;
};

// The marked characters of a text: each single "&" and the character after
// it ("&&" is an ampersand shown as it is). A "&" at the very end marks
// nothing and shows as a null character here.
QList<QChar> marks(const QString& text) {
  QList<QChar> found;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    found << (i + 1 < text.size() ? text[i + 1] : QChar());
  }
  return found;
}

class AcceleratorCheck {
 public:
  explicit AcceleratorCheck(QString language) : language_(std::move(language)) {}

  // One place whose texts share the keyboard: keys must differ between them.
  void scope(const QString& name, const std::vector<KeyText>& texts) {
    std::map<QChar, const KeyText*> keys;
    for (const KeyText& entry : texts) {
      const QList<QChar> marked = marks(entry.text);
      if (marked.isEmpty()) continue;
      if (!marked_well(name, entry, marked)) continue;
      const QChar key = marked.front().toCaseFolded();
      auto [it, fresh] = keys.emplace(key, &entry);
      if (!fresh) {
        problems_ << QStringLiteral("%1 %2: Alt+%3 marked twice: %4 \"%5\" and %6 \"%7\"")
                         .arg(language_, name, QString(marked.front().toUpper()), it->second->where,
                              it->second->text, entry.where, entry.text);
      }
    }
  }

  bool clean() const { return problems_.isEmpty(); }
  QString report() const { return problems_.join(QLatin1Char('\n')); }

 private:
  bool marked_well(const QString& name, const KeyText& entry, const QList<QChar>& marked) {
    const QString prefix = QStringLiteral("%1 %2: %3 \"%4\": ").arg(language_, name, entry.where, entry.text);
    if (marked.size() > 1) return fail(prefix + QStringLiteral("more than one key marked"));
    const QChar key = marked.front();
    if (!key.isLetterOrNumber()) return fail(prefix + QStringLiteral("the mark is not on a letter or digit"));
    if (entry.label_without_buddy) return fail(prefix + QStringLiteral("a label marks a key but has no buddy"));
    const bool bracketed = entry.text.contains(QStringLiteral("(&%1)").arg(key));
    if (bracket_language(language_)) {
      const bool latin = key.unicode() < 0x80;
      if (!latin) return fail(prefix + QStringLiteral("the key must be a Latin letter or digit"));
      // A Latin word of the text (DHCPv6) may carry the mark as well.
      static const QRegularExpression in_word(QStringLiteral("[A-Za-z0-9]&[A-Za-z0-9]|&[A-Za-z0-9]+[A-Za-z0-9]"));
      if (!bracketed && !in_word.match(entry.text).hasMatch()) {
        return fail(prefix + QStringLiteral("the key is neither \"(&X)\" after the text nor in a Latin word"));
      }
    } else if (bracketed) {
      return fail(prefix + QStringLiteral("the key is not a letter of the text itself"));
    }
    return true;
  }

  bool fail(const QString& problem) {
    problems_ << problem;
    return false;
  }

  QString language_;
  QStringList problems_;
};

// The texts of a built widget tree that can carry a key: labels, buttons
// (push, check, radio), group box titles and tab titles.
std::vector<KeyText> key_texts(const QWidget& root) {
  std::vector<KeyText> texts;
  for (const QWidget* widget : root.findChildren<const QWidget*>()) {
    const QString name = widget->objectName();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
      texts.push_back({QStringLiteral("label ") + name, label->text(), label->buddy() == nullptr});
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
      texts.push_back({QStringLiteral("button ") + name, button->text()});
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
      texts.push_back({QStringLiteral("group ") + name, group->title()});
    } else if (const auto* tabs = qobject_cast<const QTabWidget*>(widget)) {
      for (int i = 0; i < tabs->count(); ++i) texts.push_back({QStringLiteral("tab %1").arg(i), tabs->tabText(i)});
    }
  }
  return texts;
}

std::vector<KeyText> action_texts(const QList<QAction*>& actions) {
  std::vector<KeyText> texts;
  for (const QAction* action : actions) {
    if (action->isSeparator()) continue;
    const QString name = action->menu() != nullptr ? action->menu()->objectName() : action->objectName();
    texts.push_back({QStringLiteral("item ") + name, action->text()});
  }
  return texts;
}

std::vector<KeyText> string_texts(const ResourceModule& module, std::initializer_list<int> numbers) {
  std::vector<KeyText> texts;
  for (int number : numbers) texts.push_back({QStringLiteral("string %1").arg(number), module.string(number)});
  return texts;
}

// A dialog and the pages it shows one at a time in its tabs (whose titles
// are strings).
struct DialogScope {
  int dialog;
  std::vector<int> pages;
  std::vector<int> tab_strings;
};

const std::vector<DialogScope>& dialog_scopes() {
  static const std::vector<DialogScope> all = {
      {res::tpl::kVersion, {}, {}},
      {res::tpl::kChangePassword, {}, {}},
      {res::tpl::kCertifyPassword, {}, {}},
      {res::tpl::kProtocolSettings,
       {res::tpl::kIpv4Page, res::tpl::kIpv6Page, res::tpl::kNetWarePage, res::tpl::kAppleTalkPage},
       {res::str::kTabIpv4, res::str::kTabIpv6, res::str::kTabNetWare, res::str::kTabAppleTalk}},
      {res::tpl::kSearchSettings, {res::tpl::kMulticastPage}, {res::str::kMulticastTab}},
      {res::tpl::kDiscoverProgress, {}, {}},
      {res::tpl::kSettingProgress, {}, {}},
      {res::tpl::kWaitingProgress, {}, {}},
  };
  return all;
}

void check_menus(const ResourceModule& module, AcceleratorCheck& check) {
  QMainWindow window;
  QVERIFY(module.install_menu(res::tpl::kMainMenu, window));
  check.scope(QStringLiteral("menu bar"), action_texts(window.menuBar()->actions()));
  for (const QAction* title : window.menuBar()->actions()) {
    if (const QMenu* menu = title->menu()) {
      check.scope(QStringLiteral("menu ") + menu->objectName(), action_texts(menu->actions()));
    }
  }
  check.scope(QStringLiteral("list context menu"),
              string_texts(module,
                           {res::str::kContextProtocolSettings, res::str::kContextChangePassword,
                            res::str::kContextOpenWebPage}));
}

void check_message_boxes(const ResourceModule& module, AcceleratorCheck& check) {
  std::vector<KeyText> buttons;
  for (const char* name : {"platform.yes", "platform.no"}) buttons.push_back({QLatin1String(name), module.text(name)});
  check.scope(QStringLiteral("confirmation box"), buttons);
}

void check_dialogs(const ResourceModule& module, AcceleratorCheck& check) {
  for (const DialogScope& scope : dialog_scopes()) {
    const std::unique_ptr<QWidget> dialog = module.build_template(scope.dialog, nullptr);
    QVERIFY2(dialog, qPrintable(QStringLiteral("template %1 missing").arg(scope.dialog)));
    std::vector<KeyText> own = key_texts(*dialog);
    for (int number : scope.tab_strings) {
      own.push_back({QStringLiteral("tab string %1").arg(number), module.string(number)});
    }
    if (scope.pages.empty()) {
      check.scope(QStringLiteral("dialog %1").arg(scope.dialog), own);
      continue;
    }
    for (int page_number : scope.pages) {
      const std::unique_ptr<QWidget> page = module.build_template(page_number, nullptr);
      QVERIFY2(page, qPrintable(QStringLiteral("template %1 missing").arg(page_number)));
      std::vector<KeyText> texts = own;
      for (KeyText& entry : key_texts(*page)) texts.push_back(std::move(entry));
      check.scope(QStringLiteral("dialog %1 page %2").arg(scope.dialog).arg(page_number), texts);
    }
  }
}

}  // namespace

class AcceleratorTest : public QObject {
  Q_OBJECT

 private slots:
  // The check itself on a made-up page: each fault is reported, the texts
  // that are right are not.
  void check_finds_faults() {
    QWidget page;
    auto* edit = new QWidget(&page);
    auto label = [&](const char* name, const char* text, bool buddy) {
      auto* l = new QLabel(QString::fromUtf8(text), &page);
      l->setObjectName(QLatin1String(name));
      if (buddy) l->setBuddy(edit);
    };
    label("first_g", "&Get the address:", true);
    label("second_g", "Default &gateway:", true);
    label("cyrillic_upper", "&Расположение:", true);
    label("cyrillic_lower", "Задать в&ручную", true);
    label("no_buddy", "&Mask:", false);
    label("bracket_in_latin", "Datei(&F)", true);
    label("mark_on_space", "Wait& now", true);
    label("two_marks", "&One &two", true);
    label("literal_ampersand", "Q&&A &x", true);
    label("fine", "&Location:", true);
    AcceleratorCheck latin(QStringLiteral("XX"));
    latin.scope(QStringLiteral("fixture"), key_texts(page));
    const QString report = latin.report();
    QVERIFY2(report.contains(QStringLiteral("Alt+G marked twice")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("Alt+Р marked twice")), qPrintable(report));
    for (const char* name : {"no_buddy", "bracket_in_latin", "mark_on_space", "two_marks"}) {
      QVERIFY2(report.contains(QStringLiteral("label %1 ").arg(QLatin1String(name))), name);
    }
    QVERIFY2(!report.contains(QStringLiteral("literal_ampersand")), qPrintable(report));
    QVERIFY2(!report.contains(QStringLiteral("label fine")), qPrintable(report));

    AcceleratorCheck cjk(QStringLiteral("JP"));
    cjk.scope(QStringLiteral("fixture"), {{QStringLiteral("a"), QString::fromUtf8("ファイル(&F)")},
                                          {QStringLiteral("b"), QString::fromUtf8("DHCP&v6 を使用する")},
                                          {QStringLiteral("c"), QString::fromUtf8("&ファイル")},
                                          {QStringLiteral("d"), QString::fromUtf8("印刷(&f)")}});
    const QString cjk_report = cjk.report();
    QVERIFY2(cjk_report.contains(QStringLiteral(" c \"")), qPrintable(cjk_report));
    QVERIFY2(cjk_report.contains(QStringLiteral("Alt+F marked twice")), qPrintable(cjk_report));
    QVERIFY2(!cjk_report.contains(QStringLiteral(" b \"")), qPrintable(cjk_report));
  }

  void module_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : languages()) QTest::newRow(qPrintable(language)) << language;
  }

  void module() {
    QFETCH(QString, language);
    test::CurrentModule module(qPrintable(language));
    QVERIFY2(module, qPrintable(language + ": no module built"));
    AcceleratorCheck check(language);
    check_menus(*module.get(), check);
    check_message_boxes(*module.get(), check);
    check_dialogs(*module.get(), check);
    QVERIFY2(check.clean(), qPrintable(QLatin1Char('\n') + check.report()));
  }
};

QTEST_MAIN(AcceleratorTest)
#include "accelerator_test.moc"

// Looking things up in a language module: strings by number, the count
// template, dialog templates and their controls, the menu, icons and the
// animation, and what each lookup answers when the piece is missing.

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QMovie>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "widgets/dialog_template.h"
#include "widgets/module_file.h"
#include "widgets/resource_module.h"
#include "gui_test_support.h"
#include "resources/command_ids.h"
#include "resources/control_ids.h"
#include "resources/icon_numbers.h"
#include "resources/string_numbers.h"
#include "resources/template_numbers.h"

using namespace qolmax;

// Checks a language module along two routes. Texts, icons, the animation and raw template source
// are read from a module that ResourceModule::open has merely opened, while dialogs and menus are
// built under a test::CurrentModule, the module in use for as long as that object lives. The
// number 4242 is the one no module carries, and a lookup for it must answer with a null value or
// false. A failed QVERIFY leaves the slot at once, so pointers are checked before they are used.
class ResourceModuleTest : public QObject {
  Q_OBJECT

 private slots:
  void strings_by_number() {
    auto us = ResourceModule::open(test::module_path("US"));
    QVERIFY(us);
    QCOMPARE(us->string(res::str::kWarningCaption), QStringLiteral("Warning"));
    // Null is stricter than empty: an empty but non-null text would fail here.
    QVERIFY(us->string(4242).isNull());
    QVERIFY(us->platform_string("platform.yes").contains(QLatin1String("Yes")));
    QVERIFY(us->platform_string("platform.nothing").isNull());
  }

  void count_template_takes_the_plural_form_of_the_language() {
    auto us = ResourceModule::open(test::module_path("US"));
    auto de = ResourceModule::open(test::module_path("DE"));
    QVERIFY(us && de);
    QCOMPARE(us->count_string(res::str::kStatusBarPrintersShown, 1), QStringLiteral("1 printer found"));
    QCOMPARE(us->count_string(res::str::kStatusBarPrintersShown, 12), QStringLiteral("12 printers found"));
    // "Drucker" is spelled alike in singular and plural, so this shows that zero is written out as
    // a number, not which form was picked.
    QCOMPARE(de->count_string(res::str::kStatusBarPrintersShown, 0), QStringLiteral("0 Drucker gefunden"));
    QVERIFY(us->count_string(4242, 1).isNull());
  }

  void two_modules_open_side_by_side_keep_their_own_texts() {
    auto us = ResourceModule::open(test::module_path("US"));
    auto de = ResourceModule::open(test::module_path("DE"));
    QVERIFY(us && de);
    QCOMPARE(de->string(res::str::kWarningCaption), QStringLiteral("Warnung"));
    QCOMPARE(us->string(res::str::kWarningCaption), QStringLiteral("Warning"));
    // Destroying one module must leave the other's lookups working; texts held in shared state
    // could pass the checks above and still break here.
    de.reset();
    QCOMPARE(us->string(res::str::kWarningCaption), QStringLiteral("Warning"));
  }

  void template_controls_found_by_identifier() {
    // Locals are destroyed in reverse order, so the form and the dialog go before the module they
    // were loaded from.
    test::CurrentModule module("DE");
    QVERIFY(module);
    QDialog dialog;
    auto form = DialogTemplate::load(test::context().module(), res::tpl::kVersion, dialog);
    QVERIFY(form);
    QLabel* version = form->control<QLabel>(res::ctl::kVersionText);
    QVERIFY(version != nullptr);
    QVERIFY(dialog.isAncestorOf(version));
    QVERIFY(form->complete());
    QVERIFY(dialog.windowTitle().startsWith(QStringLiteral("Über")));
  }

  void a_missing_control_is_a_clear_failure() {
    test::CurrentModule module("US");
    QDialog dialog;
    auto form = DialogTemplate::load(test::context().module(), res::tpl::kVersion, dialog);
    QVERIFY(form);
    QVERIFY(form->control<QLabel>(9999) == nullptr);
    // 1010 exists, but is not a button: asking for the wrong class is a miss too.
    QVERIFY(form->control<QPushButton>(res::ctl::kVersionText) == nullptr);
    // A miss through optional_control is not recorded: 9998 is absent from the list below, and
    // only control() misses make the form incomplete.
    QVERIFY(form->optional_control<QLabel>(9998) == nullptr);
    QVERIFY(!form->complete());
    // Misses are kept in the order asked. The extra parentheses stop the macro from splitting its
    // arguments at the comma inside the braces.
    QCOMPARE(form->missing(), (std::vector<int>{9999, res::ctl::kVersionText}));
  }

  void a_missing_template_or_module_gives_no_form() {
    {
      // The block ends this module's time in use, so the second load fails even with a valid
      // template number.
      test::CurrentModule module("US");
      QDialog dialog;
      QVERIFY(!DialogTemplate::load(test::context().module(), 4242, dialog));
    }
    QDialog dialog;
    QVERIFY(!DialogTemplate::load(test::context().module(), res::tpl::kVersion, dialog));  // no current module
  }

  void templates_are_built_only_from_the_module_in_use() {
    test::CurrentModule current("US");
    auto other = ResourceModule::open(test::module_path("DE"));
    QVERIFY(other);
    QVERIFY(other->build_template(res::tpl::kVersion, nullptr) == nullptr);
    // The source is readable, so the null result above does not come from a missing template.
    QVERIFY(!other->template_source(res::tpl::kVersion).isEmpty());
  }

  void menu_117_carries_every_command() {
    test::CurrentModule module("DE");
    QMainWindow window;
    QVERIFY(module.get()->install_menu(res::tpl::kMainMenu, window));
    // Actions are found by an object name derived from the command number.
    QAction* about = window.findChild<QAction*>(control_name(res::cmd::kAbout));
    QVERIFY(about != nullptr);
    QCOMPARE(about->text(), QStringLiteral("Ü&ber..."));
    QAction* search = window.findChild<QAction*>(control_name(res::cmd::kSearchAgain));
    QVERIFY(search != nullptr);
    QCOMPARE(search->shortcut(), QKeySequence(Qt::Key_F5));
    QVERIFY(window.menuBar()->actions().size() >= 3);
    QVERIFY(!module.get()->install_menu(4242, window));
  }

  void icons_and_animation() {
    auto us = ResourceModule::open(test::module_path("US"));
    QVERIFY(us);
    const QIcon icon = us->icon(res::icon::kMainWindow);
    QVERIFY(!icon.isNull());
    // A QIcon can be non-null although its image cannot be loaded, so a pixmap is drawn as well.
    QVERIFY(!icon.pixmap(16, 16).isNull());
    QVERIFY(us->icon(4242).isNull());
    std::unique_ptr<QMovie> movie = us->animation(res::anim::kSearching);
    QVERIFY(movie);
    QVERIFY(movie->frameCount() > 1);
    QCOMPARE(movie->loopCount(), -1);  // loops without end
    QVERIFY(!us->animation(4242));
  }

  void unusable_files_are_no_module() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile original(test::module_path("US"));
    QVERIFY(original.open(QIODevice::ReadOnly));
    const QByteArray whole = original.readAll();
    struct Case {
      const char* name;
      QByteArray content;
    };
    // The text case is 19 bytes repeated 20 times, 380 in all, so it is longer than the 24-byte
    // header case and cannot be refused for being shorter than that. The last case lacks a single
    // byte, so a check of the start alone would miss it.
    const Case cases[] = {
        {"empty", QByteArray()},
        {"not a resource file", QByteArray("[string]\nversion=1\n").repeated(20)},
        {"only the header", whole.left(24)},
        {"cut in the middle", whole.left(whole.size() / 2)},
        {"last byte missing", whole.left(whole.size() - 1)},
    };
    QVERIFY(!ResourceModule::open(dir.filePath(QStringLiteral("missing.rcc"))));
    for (const Case& c : cases) {
      const QString path = dir.filePath(QString::fromLatin1(c.name));
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(c.content);
      // Closing flushes the buffered bytes, so that open() reads the full content.
      file.close();
      QVERIFY2(!ResourceModule::open(path), c.name);
    }
    // The uncut bytes pass, so the cuts are what made the shortened copies fail.
    QVERIFY(resource_data_is_sound(whole));
  }
};

QTEST_MAIN(ResourceModuleTest)
#include "resource_module_test.moc"

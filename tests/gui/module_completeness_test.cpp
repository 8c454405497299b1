// Every built language module holds every piece the program uses: each
// string number (format templates with exactly their placeholders), each
// template with the controls the code looks up, the menu with every command,
// each icon and the animation. A module other than US holds no English text
// where a translation belongs, and French keeps its no-break spaces.

#include <QDialog>
#include <QDir>
#include <QMainWindow>
#include <QMovie>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include "widgets/dialog_template.h"
#include "widgets/resource_module.h"
#include "gui_test_support.h"
#include "resources/module_catalogue.h"

using namespace qolmax;

namespace {

// Counts placeholders of every form a translator might use by mistake too.
int count_placeholders(const QString& text, const QString& which) {
  static const QRegularExpression any(QStringLiteral("%(L?n|L?[0-9]+|[dsuixf])"));
  int count = 0;
  for (auto it = any.globalMatch(text); it.hasNext();) {
    const QString found = it.next().captured(0);
    count += found == which ? 1 : 1000;  // a foreign placeholder always fails
  }
  return count;
}

struct TemplateTexts {
  QStringList ids;          // texts looked up by ID
  QStringList fixed_texts;  // texts without an ID that are not marked notr
};

TemplateTexts texts_of(const QByteArray& ui_source) {
  TemplateTexts texts;
  QXmlStreamReader xml(ui_source);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("string")) continue;
    const auto attributes = xml.attributes();
    const QString id = attributes.value(QLatin1String("id")).toString();
    const bool notr = attributes.value(QLatin1String("notr")) == QLatin1String("true");
    const QString text = xml.readElementText();
    if (!id.isEmpty()) {
      texts.ids << id;
    } else if (!notr && !text.trimmed().isEmpty()) {
      texts.fixed_texts << text;
    }
  }
  return texts;
}

// Every language of the build's list must have its module; a module in the
// stage folder that the list does not name is checked as well.
QStringList built_languages() {
  QStringList languages = QStringLiteral(QOLMAX_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts);
  const QDir stage(QStringLiteral(QOLMAX_STAGE_DIR));
  for (const QString& name : stage.entryList({QStringLiteral("qolmar??.rcc")}, QDir::Files)) {
    if (!languages.contains(name.mid(6, 2))) languages << name.mid(6, 2);
  }
  return languages;
}

// lang/same_as_english.txt: the IDs a language spells as English does.
QStringList same_as_english(const QString& language) {
  QStringList ids;
  QFile file(QStringLiteral(QOLMAX_LANG_DIR "/same_as_english.txt"));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return ids;
  while (!file.atEnd()) {
    const QStringList words = QString::fromUtf8(file.readLine()).simplified().split(QLatin1Char(' '));
    if (words.size() >= 2 && words[0] == language) ids << words[1];
  }
  return ids;
}

// Every template the module must hold, the menu included.
QList<int> template_numbers() {
  QList<int> numbers{res::tpl::kMainMenu};
  for (const auto& entry : res::kModuleTemplates) numbers << entry.number;
  return numbers;
}

}  // namespace

class ModuleCompletenessTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    us_ = ResourceModule::open(test::module_path("US"));
    QVERIFY2(us_, "the English module must exist: it is every other language's fallback");
  }

  void module_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : built_languages()) QTest::newRow(qPrintable(language)) << language;
  }

  void module() {
    QFETCH(QString, language);
    test::CurrentModule module(qPrintable(language));
    QVERIFY2(module, qPrintable(language + ": no module built"));
    check_strings(*module.get());
    check_templates(*module.get());
    check_menu(*module.get());
    check_icons_and_animation(*module.get());
    if (language != QLatin1String("US")) check_translated(*module.get(), same_as_english(language));
    if (language == QLatin1String("FR")) check_french_spacing(*module.get());
  }

 private:
  void check_strings(const ResourceModule& module) {
    for (const auto& entry : res::kModuleStrings) {
      const QString where = QStringLiteral("string %1").arg(entry.number);
      if (entry.count_placeholders == 0) {
        const QString text = module.string(entry.number);
        QVERIFY2(!text.isEmpty(), qPrintable(where + " missing"));
        QString rest = text;
        for (int k = 1; k <= entry.arguments; ++k) {
          const QString argument = QStringLiteral("%%1").arg(k);
          QVERIFY2(rest.count(argument) == 1, qPrintable(where + " needs " + argument + " once: " + text));
          rest.remove(argument);
        }
        QVERIFY2(count_placeholders(rest, {}) == 0, qPrintable(where + " has a placeholder: " + text));
        continue;
      }
      // Every plural form the language might pick.
      for (int count : {0, 1, 2, 3, 4, 5, 11, 21, 22, 25, 101, 111}) {
        const QString text = module.count_template(entry.number, count);
        QVERIFY2(!text.isEmpty(), qPrintable(where + " missing"));
        const int counted = count_placeholders(text, QStringLiteral("%n"));
        const int arguments = count_placeholders(QString(text).remove(QStringLiteral("%n")), QStringLiteral("%1"));
        QVERIFY2(counted - arguments * 1000 == entry.count_placeholders,
                 qPrintable(where + " needs exactly one %n: " + text));
        QVERIFY2(arguments == (entry.has_argument ? 1 : 0), qPrintable(where + " needs exactly one %1: " + text));
      }
    }
    for (const char* name : res::kModulePlatformStrings) {
      QVERIFY2(!module.platform_string(name).isEmpty(), name);
    }
  }

  void check_templates(const ResourceModule& module) {
    for (const auto& entry : res::kModuleTemplates) {
      QDialog host;
      auto form = DialogTemplate::load(test::context().module(), entry.number, host);
      QVERIFY2(form, qPrintable(QStringLiteral("template %1 missing").arg(entry.number)));
      for (int id : entry.controls) form->control<QWidget>(id);
      QVERIFY2(form->complete(), qPrintable(QStringLiteral("template %1 lacks controls").arg(entry.number)));
    }
    for (int number : template_numbers()) {
      const TemplateTexts texts = texts_of(module.template_source(number));
      QVERIFY2(texts.fixed_texts.isEmpty(),
               qPrintable(QStringLiteral("template %1: text without ID: %2").arg(number).arg(texts.fixed_texts.join('|'))));
      for (const QString& id : texts.ids) {
        QVERIFY2(!module.text(id.toUtf8().constData()).isEmpty(), qPrintable(id + " has no text"));
      }
    }
  }

  void check_menu(const ResourceModule& module) {
    QMainWindow window;
    QVERIFY(module.install_menu(res::tpl::kMainMenu, window));
    for (int command : res::kMainMenuCommands) {
      auto* action = window.findChild<QAction*>(control_name(command));
      QVERIFY2(action != nullptr && !action->text().isEmpty(), qPrintable(QStringLiteral("command %1").arg(command)));
    }
  }

  void check_icons_and_animation(const ResourceModule& module) {
    for (int number : res::kModuleIcons) {
      const QIcon icon = module.icon(number);
      QVERIFY2(!icon.isNull() && !icon.pixmap(16, 16).isNull(), qPrintable(QStringLiteral("icon %1").arg(number)));
    }
    for (int number : res::kModuleAnimations) {
      auto movie = module.animation(number);
      QVERIFY2(movie && movie->frameCount() > 1, qPrintable(QStringLiteral("animation %1").arg(number)));
    }
  }

  // An unfinished translation is compiled with the English text, so a text
  // equal to the US module's is a translation still to be done.
  void check_translated(const ResourceModule& module, const QStringList& same_as_english) {
    for (const auto& entry : res::kModuleStrings) {
      if (entry.same_in_every_language || same_as_english.contains(QStringLiteral("string.%1").arg(entry.number))) {
        continue;
      }
      const bool counted = entry.count_placeholders > 0;
      const QString text = counted ? module.count_template(entry.number, 2) : module.string(entry.number);
      const QString english = counted ? us_->count_template(entry.number, 2) : us_->string(entry.number);
      QVERIFY2(text != english, qPrintable(QStringLiteral("string %1 is still English: %2").arg(entry.number).arg(text)));
    }
    QStringList ids;
    for (const char* name : res::kModulePlatformStrings) ids << QString::fromLatin1(name);
    for (int number : template_numbers()) ids << texts_of(module.template_source(number)).ids;
    for (const QString& id : ids) {
      if (same_as_english.contains(id)) continue;
      const QByteArray key = id.toUtf8();
      QVERIFY2(module.text(key.constData()) != us_->text(key.constData()),
               qPrintable(id + " is still English: " + module.text(key.constData())));
    }
  }

  // French puts a no-break space before : ; ? and ! so that a wrapped line
  // never starts with the sign; a plain space there is a slip that is easy
  // to make when a text is added or merged.
  void check_french_spacing(const ResourceModule& module) {
    static const QRegularExpression plain_space_before_sign(QStringLiteral(" [:;?!]"));
    QStringList texts;
    for (const auto& entry : res::kModuleStrings) {
      texts << (entry.count_placeholders > 0 ? module.count_template(entry.number, 2) : module.string(entry.number));
    }
    for (const char* name : res::kModulePlatformStrings) texts << module.platform_string(name);
    for (int number : template_numbers()) {
      for (const QString& id : texts_of(module.template_source(number)).ids) texts << module.text(id.toUtf8().constData());
    }
    for (const QString& text : texts) {
      QVERIFY2(!plain_space_before_sign.match(text).hasMatch(),
               qPrintable(QStringLiteral("plain space before a sign (use U+00A0): ") + text));
    }
  }

  std::unique_ptr<ResourceModule> us_;
};

QTEST_MAIN(ModuleCompletenessTest)
#include "module_completeness_test.moc"

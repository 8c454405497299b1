// Every dialog and the main window of every language module, rendered
// offscreen: a text a control cannot show whole (a label, button, check
// box, radio button, group box title, tab, combo box entry, tree item, menu
// or menu bar entry wider than the room the control gives it) fails with
// the language, the window and the control named, and so does a character
// no installed font can draw. The renderings are kept as PNG files under the
// build tree (the folder is printed at the start).

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextLayout>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "devlib/core/address_family.h"
#include "app/ip_type_tree_view.h"
#include "app/printer_list_view.h"
#include "dialogs/dlg_certify_password.h"
#include "dialogs/dlg_change_password.h"
#include "dialogs/dlg_discover_progress.h"
#include "dialogs/dlg_protocol_setting.h"
#include "dialogs/dlg_search_setting.h"
#include "dialogs/page_search_set_addresses.h"
#include "dialogs/dlg_setting_progress.h"
#include "dialogs/dlg_version.h"
#include "dialogs/dlg_waiting_progress.h"
#include "dialogs/password_buffers.h"
#include "frame_fixture.h"
#include "gui_test_support.h"
#include "ops/search_settings.h"
#include "resources/control_ids.h"

using devlib::AddressFamily;

using namespace qolmax;

namespace {

// Renders windows and compares the width a text needs with the room the style gives it. A test row
// loads one language's module, builds a dialog or the frame, shows it, saves its picture and
// passes it to a FitCheck, which walks the visible controls, picks a measuring method by control
// class and gathers problems as lines of text. The row fails at the end with all gathered lines,
// so one run names each misfit in that window. The window must be shown first, since hidden
// controls are skipped and sizes settle on showing.
QStringList languages() { return QStringLiteral(QOLMAX_LANGUAGES).split(QLatin1Char(','), Qt::SkipEmptyParts); }

QString artifact_folder(const QString& language) {
  return QStringLiteral(QOLMAX_ARTIFACT_DIR "/") + language;
}

// The text as the control shows it: "&&" is one ampersand, a single "&"
// only marks the accelerator.
QString shown_text(QString text) {
  // The pairs are parked under a control character before single ampersands are removed, then
  // brought back as one: "A && &B" becomes "A & B". Removing single ones first would lose the
  // pairs as well.
  text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  return text;
}

int advance(const QFontMetrics& metrics, const QString& text) {
  int widest = 0;
  // A text with line breaks is as wide as its widest line; measuring it in one piece would add the
  // lines together.
  for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
  return widest;
}

// Whether the font or one of its fallbacks draws `c`: a character none
// draws comes out as glyph 0.
bool drawn(QChar c, const QFont& font) {
  // Glyph runs exist only once a line has been laid out, hence the layout of a single character.
  // They come after font fallback, so a glyph found in a substitute font counts as drawn.
  QTextLayout layout(QString(c), font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    for (quint32 glyph : run.glyphIndexes()) {
      if (glyph == 0) return false;
    }
  }
  return true;
}

QString missing_glyphs(const QString& text, const QFont& font) {
  // Kept for the whole run and keyed by font and character, since laying out a character is slow
  // and the same ones return in window after window. A font change gives a new key, so old answers
  // are not reused for it.
  static QHash<QPair<QString, QChar>, bool> known;
  QString missing;
  for (const QChar c : text) {
    // Spaces and control characters have no visible glyph to miss, and half of a surrogate pair
    // cannot be looked up alone, so characters outside the 16-bit range are not checked.
    if (c.isSpace() || c.isSurrogate() || c.category() == QChar::Other_Control) continue;
    const auto key = qMakePair(font.key(), c);
    auto it = known.find(key);
    if (it == known.end()) it = known.insert(key, drawn(c, font));
    // Each missing character is listed once, however often the text repeats it.
    if (!it.value() && !missing.contains(c)) missing += c;
  }
  return missing;
}

// Collects what does not fit in one window of one language.
class FitCheck {
 public:
  FitCheck(QString language, QString window) : language_(std::move(language)), window_(std::move(window)) {}

  // Takes the needed width from the caller, who adds icons, margins and padding. A text exactly as
  // wide as its room passes. Width and glyphs are checked separately, so one text can give two
  // problems.
  void text(const QWidget* control, const QString& what, const QString& text, int needed, int room) {
    if (text.isEmpty()) return;
    if (needed > room) {
      add(control, what, text, QStringLiteral("needs %1 px, has %2").arg(needed).arg(room));
    }
    const QString missing = missing_glyphs(text, control->font());
    if (!missing.isEmpty()) add(control, what, text, QStringLiteral("no font draws \"%1\"").arg(missing));
  }

  void add(const QWidget* control, const QString& what, const QString& text, const QString& problem) {
    // All six values go into a single arg() call, which fills the places at once; with chained
    // calls a "%1" inside a translated text would be taken for a place. The name stands between
    // blanks, which check_finds_cut_texts relies on.
    problems_ << QStringLiteral("%1 %2: %3 %4 \"%5\": %6")
                     .arg(language_, window_, what, name_of(control), text, problem);
  }

  // Every visible control below `root`.
  void controls(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren() does not return the widget it is called on, so the root is added by hand; it
    // may itself be a control to check.
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
      // Pages of a tab widget that are not in front are hidden and skipped here, so a dialog with
      // pages has to be rendered and checked once for each of them.
      if (!widget->isVisible()) continue;
      if (auto* label = qobject_cast<QLabel*>(widget)) {
        check_label(label);
      } else if (auto* box = qobject_cast<QCheckBox*>(widget)) {
        check_indicator_button(box, QStyle::SE_CheckBoxContents);
      } else if (auto* radio = qobject_cast<QRadioButton*>(widget)) {
        check_indicator_button(radio, QStyle::SE_RadioButtonContents);
      } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        check_push_button(button);
      } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        check_group_title(group);
      } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        check_tabs(tabs);
      } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        check_combo(combo);
      } else if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
        // QTreeWidget is tested before its base class QTreeView: the next branch passes over views
        // with a hidden header, and such a tree would go unchecked.
        check_tree(tree);
      } else if (auto* view = qobject_cast<QTreeView*>(widget); view != nullptr && !view->isHeaderHidden()) {
        check_columns(view);
      }
    }
  }

  void menu_bar(QMenuBar* bar) {
    for (QAction* action : bar->actions()) {
      if (!action->isVisible()) continue;
      const QRect place = bar->actionGeometry(action);
      // An entry the bar has no room for goes behind its extension button.
      if (place.isEmpty() || !bar->rect().contains(place)) {
        // The check goes on after this, so an entry outside the bar can also be reported for its
        // width.
        add(bar, QStringLiteral("menu bar entry"), action->text(), QStringLiteral("not shown in the bar"));
      }
      text(bar, QStringLiteral("menu bar entry"), shown_text(action->text()),
           bar->fontMetrics().horizontalAdvance(shown_text(action->text())), place.width());
      // The local pointer hides the method of the same name, so the call needs this->.
      if (QMenu* menu = action->menu()) this->menu(menu);
    }
  }

  void menu(QMenu* menu) {
    menu->ensurePolished();
    // Gives a menu that was never opened its size, so that actionGeometry() below returns the
    // places its entries will have.
    menu->adjustSize();
    const QFontMetrics metrics = menu->fontMetrics();
    for (QAction* action : menu->actions()) {
      if (action->isSeparator() || !action->isVisible()) continue;
      QString shown = shown_text(action->text());
      const QString shortcut = action->shortcut().toString(QKeySequence::NativeText);
      int needed = metrics.horizontalAdvance(shown);
      // Text and shortcut share one row, so at least one blank is demanded between them; an entry
      // without a shortcut needs just its text.
      if (!shortcut.isEmpty()) needed += metrics.horizontalAdvance(shortcut) + metrics.horizontalAdvance(QLatin1Char(' '));
      text(menu, QStringLiteral("menu entry"), shown, needed, menu->actionGeometry(action).width());
    }
  }

  void status_bar(QStatusBar* bar) {
    // An empty message is dropped by text(), so a bar that shows nothing passes.
    const QString message = bar->currentMessage();
    text(bar, QStringLiteral("status bar"), message, bar->fontMetrics().horizontalAdvance(message),
         bar->contentsRect().width());
  }

  QString report() const { return problems_.join(QLatin1Char('\n')); }
  bool fits() const { return problems_.isEmpty(); }

 private:
  static QString name_of(const QWidget* control) {
    // A control without a name appears under its class, for instance QLabel, so that a problem
    // line never has a gap there.
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
  }

  void check_label(QLabel* label) {
    // Labels that show an animation or no text, such as a picture, have nothing to measure.
    if (label->movie() != nullptr || label->text().isEmpty()) return;
    // QLabel treats an ampersand as an accelerator mark only when it has a buddy; without one the
    // character is drawn and has to be counted.
    const QString shown = label->buddy() != nullptr ? shown_text(label->text()) : label->text();
    // contentsRect() leaves out the frame but not the label's own margin, which is taken off on
    // all four sides.
    const QRect room = label->contentsRect().marginsRemoved(QMargins(label->margin(), label->margin(),
                                                                     label->margin(), label->margin()));
    const QFontMetrics metrics = label->fontMetrics();
    if (!label->wordWrap()) {
      text(label, QStringLiteral("label"), shown, advance(metrics, shown), room.width());
      if (metrics.height() > room.height()) add(label, QStringLiteral("label"), shown, QStringLiteral("cut off below"));
      return;
    }
    // A wrapped label breaks between words: the widest word must fit, and
    // all its lines must fit in its height.
    int widest_word = 0;
    for (const QString& word : shown.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
      // Scripts without spaces break between any two characters.
      const bool breaks_anywhere = word.front().script() == QChar::Script_Han ||
                                   word.front().script() == QChar::Script_Hiragana ||
                                   word.front().script() == QChar::Script_Katakana;
      // A word in a script that breaks anywhere counts as 0 wide, as it can never be too wide; it
      // is then judged by height alone. The first character decides for the word. Korean is not
      // among the scripts, so its words are measured whole.
      widest_word = std::max(widest_word, breaks_anywhere ? 0 : metrics.horizontalAdvance(word));
    }
    text(label, QStringLiteral("wrapped label"), shown, widest_word, room.width());
    // Asks how high the text becomes when wrapped at the present width. This catches text whose
    // words all fit but which needs more lines than the label has room for.
    const int needed_height = label->heightForWidth(label->width());
    if (needed_height > label->height()) {
      add(label, QStringLiteral("wrapped label"), shown,
          QStringLiteral("needs %1 px high, has %2").arg(needed_height).arg(label->height()));
    }
  }

  void check_indicator_button(QAbstractButton* button, QStyle::SubElement contents) {
    // The widget's own initStyleOption() is protected, so the option is filled by hand. The style
    // works out the room from it; a property that shapes the layout and is left out here would
    // give a wrong rectangle.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    const QRect room = button->style()->subElementRect(contents, &option, button);
    const QString shown = shown_text(button->text());
    // An icon takes its own width plus a gap of 4 px from the same room as the text, so both are
    // added to what is needed.
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    text(button, QString::fromLatin1(button->metaObject()->className()), shown,
         button->fontMetrics().horizontalAdvance(shown) + icon, room.width());
  }

  void check_push_button(QPushButton* button) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    // Styles may reserve a border around a button that can become the default one, which narrows
    // the room; without the flag such a button would seem to have more space than it has.
    if (button->autoDefault() || button->isDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QString shown = shown_text(button->text());
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    text(button, QStringLiteral("button"), shown, button->fontMetrics().horizontalAdvance(shown) + icon, room.width());
  }

  void check_group_title(QGroupBox* group) {
    // An empty title has no label rectangle worth asking for.
    if (group->title().isEmpty()) return;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = group->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    // The check box of a checkable group stands before the title and pushes it to the right, so
    // the style has to know of it.
    if (group->isCheckable()) option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    const QString shown = shown_text(group->title());
    // The room runs from where the title starts to the right edge of the box: a start at 8 in a
    // box 50 px wide leaves 42. A centred title that is too wide can start left of the box;
    // without the limit a start at -10 would count as 60 px of room.
    const int room = group->width() - std::max(0, title.left());
    text(group, QStringLiteral("group box title"), shown, title.width(), room);
  }

  void check_tabs(QTabBar* tabs) {
    const int padding = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
    for (int i = 0; i < tabs->count(); ++i) {
      const QString shown = shown_text(tabs->tabText(i));
      const QRect place = tabs->tabRect(i);
      // Half of the style's tab spacing is demanded on top of the text, so a title that touches
      // both tab edges is reported before it is really cut.
      text(tabs, QStringLiteral("tab %1").arg(i), shown, tabs->fontMetrics().horizontalAdvance(shown) + padding / 2,
           place.width());
      // right() is the last pixel inside the rectangle, so in a bar 120 px wide a tab may end at
      // 119, and 120 is already outside. This finds tabs that fit their titles but are pushed out
      // of the bar.
      if (place.right() >= tabs->width()) {
        add(tabs, QStringLiteral("tab %1").arg(i), shown, QStringLiteral("beyond the tab bar's end"));
      }
    }
  }

  void check_combo(QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    // Every entry is measured, not just the current one, because whichever is chosen must fit the
    // same edit field.
    for (int i = 0; i < combo->count(); ++i) {
      const QString entry = combo->itemText(i);
      text(combo, QStringLiteral("combo box entry"), entry, combo->fontMetrics().horizontalAdvance(entry), field.width());
    }
  }

  void check_tree(QTreeWidget* tree) {
    // A tree with a visible header is a table and judged by its columns; the walk below is for
    // plain trees, where an item has the whole pane to itself.
    if (!tree->isHeaderHidden()) {
      check_columns(tree);
      return;
    }
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it) {
      const QString entry = (*it)->text(0);
      // The left edge already includes the indentation of the item's level. An item that starts at
      // 40 with no icon and a text of 90 px needs 130 px of the viewport.
      const QRect place = tree->visualItemRect(*it);
      const int icon = (*it)->icon(0).isNull() ? 0 : tree->iconSize().width() + 8;
      // The item's cell ends at the viewport's edge.
      text(tree, QStringLiteral("tree item"), entry, place.left() + icon + tree->fontMetrics().horizontalAdvance(entry),
           tree->viewport()->width());
    }
  }

  // A list with a header: every header title within its section's margins,
  // every cell within its column as the item delegate lays it out.
  void check_columns(QTreeView* tree) {
    const QHeaderView* header = tree->header();
    const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int columns = tree->model()->columnCount();
    for (int column = 0; column < columns; ++column) {
      const QString title = tree->model()->headerData(column, Qt::Horizontal).toString();
      // The style keeps its header margin on both sides of a title, so it is added twice.
      text(tree, QStringLiteral("column header"), title, header->fontMetrics().horizontalAdvance(title) + 2 * margin,
           header->sectionSize(column));
    }
    // sizeHint() works from this option, so it repeats the view's font, icon size and alignment.
    // The delegate then adds its own margins and the icon's place, which spares this check from
    // guessing them.
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.font = tree->font();
    option.fontMetrics = tree->fontMetrics();
    option.decorationSize = tree->iconSize();
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.showDecorationSelected = true;
    for (int row = 0; row < tree->model()->rowCount(); ++row) {
      for (int column = 0; column < columns; ++column) {
        // The index has no parent, so the rows read are the top-level ones, which is the whole
        // content of a flat list.
        const QModelIndex index = tree->model()->index(row, column);
        const QString cell = index.data().toString();
        text(tree, QStringLiteral("cell"), cell, tree->itemDelegateForIndex(index)->sizeHint(option, index).width(),
             tree->visualRect(index).width());
      }
    }
  }

  QString language_;
  QString window_;
  QStringList problems_;
};

void save_rendering(QWidget& window, const QString& language, const QString& name) {
  QDir().mkpath(artifact_folder(language));
  const QString path = artifact_folder(language) + QLatin1Char('/') + name + QStringLiteral(".png");
  // The picture is written over one of the same name from an earlier run. A save that fails ends
  // this helper with a failure naming the path.
  QVERIFY2(window.grab().save(path), qPrintable(QStringLiteral("cannot write ") + path));
}

// Shows the window, renders it, checks it.
void render_and_check(QWidget& window, const QString& language, const QString& name) {
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QCoreApplication::processEvents();
  // Saved before the check, so that the picture of a window that fails is there to look at.
  save_rendering(window, language, name);
  FitCheck check(language, name);
  check.controls(&window);
  QVERIFY2(check.fits(), qPrintable(QLatin1Char('\n') + check.report()));
}

devlib::DeviceRecord shown_printer() {
  // Starts from a numbered test record and sets the fields shown on the protocol pages, so that
  // check_protocol_settings measures filled controls and not empty ones.
  devlib::DeviceRecord r = test::make_record(7);
  devlib::set_field_text(r.subnet_mask, "255.255.255.0");
  devlib::set_field_text(r.default_gateway, "198.18.1.1");
  r.ipv4_bootp = r.ipv4_rarp = r.ipv4_dhcp = devlib::kSwitchOff;
  r.ipv6_stateless_enabled = devlib::kSwitchOn;
  r.ipv6_manual_enabled = devlib::kSwitchOff;
  r.dhcpv6_enabled = devlib::kSwitchOff;
  devlib::set_field_text(r.ipv6_stateless_addresses[0], "2001:db8::7");
  devlib::set_field_text(r.ipv6_link_local_address, "fe80::80:92ff:fe00:7");
  r.ipv6_manual_prefix_length = 64;
  r.netware_frame_type = 16;
  return r;
}

using DialogCheck = std::function<void(const QString& language)>;

template <class Dialog, class... Args>
void check_dialog(const QString& language, const QString& name, Args&&... args) {
  // The dialog lives for this one check and is gone before the next row. What it is handed by
  // reference has to outlive the call, which is why the callers below keep their PasswordBuffers
  // in a variable of their own.
  Dialog dialog(test::context(), std::forward<Args>(args)...);
  QVERIFY2(dialog.built(), qPrintable(name + " not built"));
  render_and_check(dialog, language, name);
}

void check_protocol_settings(const QString& language) {
  // In tab order: the loop uses the tab's index to pick the picture's name, so a new or moved page
  // needs its name at the same place here. The count check before the loop guards the length.
  const char* pages[] = {"147_protocol_settings_143_ipv4", "147_protocol_settings_144_ipv6",
                         "147_protocol_settings_145_netware", "147_protocol_settings_146_appletalk"};
  devlib::DeviceRecord record = shown_printer();
  CDlgProtocolSetting dialog(test::context(), record, 0, true);
  QVERIFY(dialog.built());
  QCOMPARE(dialog.tabs()->count(), 4);
  for (int tab = 0; tab < 4; ++tab) {
    dialog.tabs()->setCurrentIndex(tab);
    render_and_check(dialog, language, QString::fromLatin1(pages[tab]));
    // A failed QVERIFY inside render_and_check() returns from that function only. Without this
    // test the loop would carry on with the other tabs after a failure.
    if (QTest::currentTestFailed()) return;
  }
}

// Both pages; the Addresses page with a list and the line that says why the
// typed text cannot be added, the longest texts it shows.
void check_search_settings(const QString& language) {
  ops::SearchSettings settings;
  // Long entries of three kinds, an IPv4 range, an IPv6 address and a link-local address with its
  // interface name, to put the list's width to the test.
  settings.addresses = {"198.18.4.0/22", "2001:db8:1:128::40:1", "fe80::80:92ff:fe40:1%enp0s31f6"};
  CDlgSearchSetting dialog(test::context(), settings);
  QVERIFY(dialog.built());
  // Found by the object name derived from its control number, which works for any control built
  // under that scheme and needs no accessor in the dialog.
  auto* tabs = dialog.findChild<QTabWidget*>(res::ctl::control_object_name(res::ctl::kSearchTabs).c_str());
  QVERIFY(tabs != nullptr);
  QCOMPARE(tabs->count(), 2);
  render_and_check(dialog, language, QStringLiteral("148_search_settings_138_multicast"));
  if (QTest::currentTestFailed()) return;
  tabs->setCurrentIndex(1);
  // Typed after the first picture and with the page in front, so the line with the reason is on
  // show when the second picture is taken and measured.
  dialog.addresses_page()->address_edit()->setText(QStringLiteral("198.18.0.0/8"));
  render_and_check(dialog, language, QStringLiteral("148_search_settings_139_addresses"));
}

const std::vector<std::pair<const char*, DialogCheck>>& dialogs() {
  // Built on first use and then kept. dialog_data() and dialog() share the position in this list
  // as their key, so the order must not change while the test runs. A dialog with several pages is
  // given a function of its own instead of check_dialog.
  static const std::vector<std::pair<const char*, DialogCheck>> all = {
      {"128_about",
       [](const QString& l) { check_dialog<CDlgVersion>(l, QStringLiteral("128_about"), test::stage_file("qolmax.ini")); }},
      {"141_change_password",
       [](const QString& l) {
         PasswordBuffers buffers;
         check_dialog<CDlgChangePassword>(l, QStringLiteral("141_change_password"), buffers);
       }},
      {"142_device_password",
       [](const QString& l) {
         PasswordBuffers buffers;
         check_dialog<CDlgCertifyPassword>(l, QStringLiteral("142_device_password"), buffers);
       }},
      {"147_protocol_settings", check_protocol_settings},
      {"148_search_settings", check_search_settings},
      {"149_searching",
       [](const QString& l) { check_dialog<cdlg_discover_progress>(l, QStringLiteral("149_searching"), nullptr); }},
      {"150_writing_settings",
       [](const QString& l) {
         check_dialog<cdlg_setting_progress>(l, QStringLiteral("150_writing_settings"), nullptr);
       }},
      {"151_please_wait",
       [](const QString& l) { check_dialog<cdlg_waiting_progress>(l, QStringLiteral("151_please_wait"), nullptr); }},
  };
  return all;
}

}  // namespace

// Has two halves: check_finds_cut_texts proves on a made-up window that the measuring finds what
// it should, and the table-driven cases then apply it to real windows, a row for each language and
// dialog and a row for each language's main window. Without the first half, a check that had
// stopped measuring would look like a set of windows that fit.
class LayoutFitTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY(QDir().mkpath(QStringLiteral(QOLMAX_ARTIFACT_DIR)));
    qInfo("renderings: %s", QOLMAX_ARTIFACT_DIR);
  }

  // The check itself, on controls placed too small by hand: each cut text
  // is reported with its control's name, the ones that fit are not.
  void check_finds_cut_texts() {
    QWidget window;
    window.resize(400, 300);
    auto place = [&window](QWidget* control, const char* name, QRect geometry) {
      // The parent comes first because setParent() moves a widget to the corner of its new parent,
      // which would undo a position set earlier. The window then owns the control and deletes it.
      control->setParent(&window);
      control->setObjectName(QLatin1String(name));
      control->setGeometry(geometry);
    };
    place(new QLabel(QStringLiteral("A label much wider than its room")), "cut_label", {0, 0, 40, 20});
    place(new QLabel(QStringLiteral("Fits")), "whole_label", {0, 20, 200, 20});
    auto* wrapped = new QLabel(QStringLiteral("Several words wrapped into too few lines for the height"));
    wrapped->setWordWrap(true);
    place(wrapped, "short_wrapped_label", {0, 40, 120, 20});
    place(new QPushButton(QStringLiteral("&Button text too long")), "cut_button", {0, 60, 50, 26});
    place(new QCheckBox(QStringLiteral("Check box text too long")), "cut_check_box", {0, 90, 60, 20});
    place(new QRadioButton(QStringLiteral("Radio text too long")), "cut_radio", {0, 110, 60, 20});
    place(new QGroupBox(QStringLiteral("Group title too long")), "cut_group", {0, 130, 50, 40});
    auto* combo = new QComboBox;
    combo->addItem(QStringLiteral("An entry wider than the box"));
    place(combo, "cut_combo", {0, 170, 60, 26});
    auto* tabs = new QTabWidget;
    tabs->addTab(new QWidget, QStringLiteral("First tab with a long title"));
    tabs->addTab(new QWidget, QStringLiteral("Second tab with a long title"));
    place(tabs, "cut_tabs", {0, 200, 120, 80});
    // An unassigned code point in a label with ample room, so that the problem reported is the
    // missing glyph and not the width.
    place(new QLabel(QString(QChar(0x2FE0))), "undrawable_label", {200, 0, 100, 20});
    auto* list = new QTreeWidget;
    list->setHeaderLabels({QStringLiteral("A header far wider than its section"), QStringLiteral("Fits")});
    new QTreeWidgetItem(list, {QStringLiteral("A cell text far wider than its column"), QStringLiteral("ok")});
    // Column 0 is far too narrow for both its header and its cell, column 1 wide enough for both,
    // so the one list gives matches and non-matches for the checks at the end.
    list->setColumnWidth(0, 60);
    list->setColumnWidth(1, 100);
    place(list, "cut_list", {200, 40, 190, 120});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    FitCheck check(QStringLiteral("XX"), QStringLiteral("fixture"));
    check.controls(&window);
    const QString report = check.report();
    for (const char* name : {"cut_label", "short_wrapped_label", "cut_button", "cut_check_box", "cut_radio",
                             "cut_group", "cut_combo", "undrawable_label"}) {
      // The blanks around the name make it match as a whole word of the problem line and not as
      // part of a longer name.
      QVERIFY2(report.contains(QStringLiteral(" %1 ").arg(QLatin1String(name))), name);
    }
    // Looked up by kind and not by "cut_tabs": the measured control is the tab bar inside the tab
    // widget, which has a name of its own.
    QVERIFY(report.contains(QStringLiteral("XX fixture: tab")));
    QVERIFY(report.contains(QStringLiteral("no font draws")));
    QVERIFY(!report.contains(QStringLiteral("whole_label")));
    QVERIFY2(report.contains(QStringLiteral("column header cut_list \"A header")), qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("cell cut_list \"A cell")), qPrintable(report));
    // "Fits" is the text of the wide label and of the second header, so this one check covers
    // both.
    QVERIFY2(!report.contains(QStringLiteral("\"Fits\"")), qPrintable(report));
    QVERIFY2(!report.contains(QStringLiteral("\"ok\"")), qPrintable(report));
  }

  void dialog_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("which");
    for (const QString& language : languages()) {
      for (std::size_t i = 0; i < dialogs().size(); ++i) {
        // The row carries the dialog's position as a number, and its name joins language and
        // dialog, as in "DE 128_about", so that one combination can be run alone from the command
        // line.
        QTest::addRow("%s %s", qPrintable(language), dialogs()[i].first) << language << static_cast<int>(i);
      }
    }
  }

  void dialog() {
    QFETCH(QString, language);
    QFETCH(int, which);
    // Must stay in scope during the check, since the dialogs are built from test::context() while
    // this language is the current one.
    test::CurrentModule module(qPrintable(language));
    QVERIFY2(module, qPrintable(language + ": no module"));
    dialogs()[static_cast<std::size_t>(which)].second(language);
  }

  void main_window_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : languages()) QTest::newRow(qPrintable(language)) << language;
  }

  void main_window() {
    QFETCH(QString, language);
    // Three records with different reach values, so that the list is measured with its various
    // states in it and not just with printers that answer.
    test::FrameFixture f({test::make_record(1), test::make_record(2, devlib::kReachDuplicate),
                          test::make_record(3, devlib::kReachNoAnswer)},
                         1, true, qPrintable(language));
    QVERIFY(f.created());
    // The first start's window on a 1280x800 screen: every column of either
    // family shows whole there, in every language, with no horizontal
    // scroll bar. (The offscreen screen is smaller; there the columns give
    // way and elide.)
    f.frame().resize(main_frame_size(QSize(1280, 800)));
    QVERIFY(f.wait_for_searches(1));
    QCoreApplication::processEvents();
    for (AddressFamily family : {AddressFamily::kIpv4, AddressFamily::kIpv6}) {
      // Selecting the leaf switches the list to that family's columns; the events are then
      // processed so that widths are measured after the change.
      f.frame().tree_view()->setCurrentItem(f.frame().tree_view()->leaf(family));
      QCoreApplication::processEvents();
      const QString name = family == AddressFamily::kIpv4 ? QStringLiteral("main_window_ipv4") : QStringLiteral("main_window_ipv6");
      save_rendering(f.frame(), language, name);
      FitCheck check(language, name);
      check.controls(&f.frame());
      check.menu_bar(f.frame().menuBar());
      check.status_bar(f.frame().statusBar());
      QVERIFY2(check.fits(), qPrintable(QLatin1Char('\n') + check.report()));
      const CPrinterListView* shown = f.frame().list_view();
      // Each column can be wide enough for its cells while their sum still exceeds the pane, which
      // would bring up the scroll bar; hence the sum is compared too.
      QVERIFY2(shown->header()->length() <= shown->viewport()->width(),
               qPrintable(QStringLiteral("%1: columns %2 px, pane %3 px")
                              .arg(name)
                              .arg(shown->header()->length())
                              .arg(shown->viewport()->width())));
      // Once more with the window wide enough to show every column whole.
      const QSize size = f.frame().size();
      const CPrinterListView* list = f.frame().list_view();
      // Adds just the part of the columns that sticks out of the pane. The limit at 0 keeps the
      // window from shrinking when they already fit.
      f.frame().resize(size.width() + std::max(0, list->header()->length() - list->viewport()->width()), size.height());
      QCoreApplication::processEvents();
      save_rendering(f.frame(), language, name + QStringLiteral("_all_columns"));
      f.frame().resize(size);
      QCoreApplication::processEvents();
    }
    // The menus as they drop down.
    for (QAction* action : f.frame().menuBar()->actions()) {
      if (QMenu* menu = action->menu()) {
        // The menus are pictured without being opened, so they need their size set before grab();
        // the object name keeps their files apart.
        menu->adjustSize();
        save_rendering(*menu, language, QStringLiteral("117_menu_") + menu->objectName());
      }
    }
  }
};

QTEST_MAIN(LayoutFitTest)
#include "layout_fit_test.moc"

// The search settings dialog: its defaults, ranges, OK and cancel.

#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

#include "dialogs/dlg_search_setting.h"
#include "dialogs/page_search_set_multicast.h"
#include "frame_fixture.h"
#include "resources/control_ids.h"
#include "resources/string_numbers.h"

using namespace qolmax;
using namespace qolmax::test;

class SearchSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  void opens_with_5_and_3_and_one_tab() {
    CurrentModule module("US");
    ops::SearchSettings settings;
    CDlgSearchSetting dialog(settings);
    QVERIFY(dialog.built());
    auto* tabs = dialog.findChild<QTabWidget*>(QStringLiteral("id_%1").arg(res::ctl::kSearchTabs));
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), load_string(res::str::kMulticastTab));
    QCOMPARE(dialog.page()->hops_spin()->value(), 5);
    QCOMPARE(dialog.page()->wait_spin()->value(), 3);
  }

  void spins_stay_in_range() {
    CurrentModule module("US");
    ops::SearchSettings settings;
    CDlgSearchSetting dialog(settings);
    QSpinBox* hops = dialog.page()->hops_spin();
    QSpinBox* wait = dialog.page()->wait_spin();
    hops->setValue(-1);
    wait->setValue(0);
    QCOMPARE(hops->value(), 0);
    QCOMPARE(wait->value(), 1);
    hops->setValue(10);
    wait->setValue(10);
    QCOMPARE(hops->value(), 9);
    QCOMPARE(wait->value(), 9);
  }

  void ok_writes_cancel_leaves() {
    CurrentModule module("US");
    ops::SearchSettings settings;
    {
      CDlgSearchSetting dialog(settings);
      dialog.page()->hops_spin()->setValue(0);
      dialog.page()->wait_spin()->setValue(8);
      QTimer::singleShot(0, &dialog, [&] {
        dialog.findChild<QPushButton*>(QStringLiteral("id_%1").arg(res::ctl::kCancel))->click();
      });
      QCOMPARE(dialog.exec(), int(QDialog::Rejected));
      QCOMPARE(settings.hops, 5);
      QCOMPARE(settings.wait_seconds, 3);
    }
    {
      CDlgSearchSetting dialog(settings);
      QTimer::singleShot(0, &dialog, [&] {
        dialog.page()->hops_spin()->setValue(0);
        dialog.page()->wait_spin()->setValue(8);
        // Enter in a spin box is OK.
        QTest::keyClick(dialog.page()->wait_spin(), Qt::Key_Return);
      });
      QCOMPARE(dialog.exec(), int(QDialog::Accepted));
      QCOMPARE(settings.hops, 0);
      QCOMPARE(settings.wait_seconds, 8);
    }
  }

  void frame_settings_start_at_defaults() {
    FrameFixture f({}, 1, false);
    QCOMPARE(f.frame().search_settings().hops, 5);
    QCOMPARE(f.frame().search_settings().wait_seconds, 3);
  }
};

QTEST_MAIN(SearchSettingsTest)
#include "search_settings_test.moc"

// Copying rows with Ctrl+C, and File > Export List: the rows written, the
// format by the file's extension, and a folder that cannot be written.

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/list_export.h"
#include "app/printer_list_view.h"
#include "frame_fixture.h"
#include "ops/device_csv.h"
#include "ops/record_json.h"
#include "resources/command_ids.h"
#include "resources/message_table.h"
#include "widgets/message_box.h"

using namespace qolmax;
using namespace qolmax::test;

namespace {

// Ids 1 to 4, with two awkward fields: row 1 has a name holding a tab, which would split a cell in
// tab-separated text, and row 2 a location with a comma and a non-ASCII letter.
// export_follows_the_filter calls this again for its expected record, so two calls must give equal
// records.
std::vector<devlib::DeviceRecord> fleet() {
  std::vector<devlib::DeviceRecord> records;
  for (std::uint8_t id : {1, 2, 3, 4}) records.push_back(make_record(id));
  devlib::set_padded_text(records[1].machine_name, "=cmd\tTab");
  devlib::set_padded_text(records[2].location, "Raum 3.12, Süd");
  return records;
}

// True only if the file opened and every byte was taken; write() returns -1 on an error, which no
// size equals. The QFile destructor closes the file, so the bytes are on disk before an export
// looks at them.
bool write_file(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened and an empty one both give an empty array; a caller cannot tell
// them apart.
QByteArray read_file(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The rows of the list as the records the document holds for them.
std::vector<devlib::DeviceRecord> records_of(FrameFixture& f, const QList<int>& rows) {
  std::vector<devlib::DeviceRecord> records;
  for (const int row : rows) {
    // Only the MAC address is set in the key, the rest stays zero. Each row must belong to a
    // record the document holds for the shown family, since the result is dereferenced. The
    // records come back in the order of `rows`, so callers pass them in the order expected in the
    // file.
    devlib::DeviceRecord key{};
    key.mac_address = f.frame().list_view()->mac_of_row(row);
    records.push_back(*f.document().find_record(f.document().shown_family(), key));
  }
  return records;
}

// Rows are added one at a time in the order given, so {3, 1} selects row 3 first; the tests use
// this to show that the output follows the list and not the order of selection. An empty list
// leaves nothing selected.
void select_rows(CPrinterListView& list, const QList<int>& rows) {
  list.selectionModel()->clearSelection();
  for (const int row : rows) {
    list.selectionModel()->select(list.model()->index(row, 0),
                                  QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
}

// Root writes into any folder; a read-only folder holds for root only
// without the capability that overrides file permissions.
// The export's file dialog answered by `chooser` for the frame of `f`.
void choose_export(FrameFixture& f, ListExport::PathChooser chooser) {
  // Only this one hook is filled in. The choosers passed here capture locals of the test by
  // reference, so the command must run while those locals live; the read-only test sets a new
  // chooser in every pass for its own `name`.
  CMainFrame::Hooks hooks;
  hooks.choose_export_path = std::move(chooser);
  f.frame().set_hooks(std::move(hooks));
}

// Takes the override out of the effective set for the length of a scope and puts it back at the
// end. The permitted set is left alone, which is what allows the destructor to raise the bit
// again. The change holds for the calling thread; a thread already running keeps its own
// capabilities.
class WithoutPermissionOverride {
 public:
  WithoutPermissionOverride() {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    // On failure dropped_ stays false and the destructor changes nothing.
    if (syscall(SYS_capget, &header_, data_) != 0) return;
    saved_ = data_[0].effective;
    // Clears one bit and keeps the others: CAP_DAC_OVERRIDE is 1, so the mask is binary 10, and an
    // effective set of 0111 becomes 0101. For a user without the capability this changes nothing.
    data_[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
    dropped_ = syscall(SYS_capset, &header_, data_) == 0;
  }
  ~WithoutPermissionOverride() {
    if (!dropped_) return;
    // data_ still holds the permitted and inheritable sets read by capget, so only the effective
    // word has to be put back.
    data_[0].effective = saved_;
    syscall(SYS_capset, &header_, data_);
  }

 private:
  __user_cap_header_struct header_{};
  // Version 3 of the interface passes 64 capability bits as two 32-bit halves, so the kernel reads
  // and writes two elements; one would be overrun. Capabilities 0 to 31 are in the first.
  __user_cap_data_struct data_[2]{};
  std::uint32_t saved_ = 0;
  bool dropped_ = false;
};

}  // namespace

// Each test builds its own frame and waits for the first search to end before it touches the list.
// Export tests then set a chooser, run the command and compare the file with what the ops
// functions give for the expected records. The recorded message boxes are shared between tests.
class ListCopyExportTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before every test function and every data row. Without the clearing, a box
  // from an earlier test would break the checks that none, or exactly one, was shown.
  void init() {
    test::boxes().clearShown();
    test::boxes().setDefaultAnswer(MessageBox::Ok);
  }
  void ctrl_c_copies_the_selected_rows_or_the_current_one() {
    FrameFixture f(fleet());
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    QCOMPARE(list->selectionMode(), QAbstractItemView::ExtendedSelection);
    QStringList header;
    for (int column = 0; column < list->column_count(); ++column) header << list->header_text(column);
    // The expected text of a row. The replacement runs after the join but matches only the one
    // name with a tab, so the tabs between cells stay.
    const auto line = [&](int row) {
      QStringList cells;
      for (int column = 0; column < list->column_count(); ++column) cells << list->cell(row, column);
      return cells.join('\t').replace(QStringLiteral("=cmd\tTab"), QStringLiteral("=cmd Tab"));
    };

    // Selected as 3 then 1, expected as 1 then 3: the copy follows the order of the list.
    select_rows(*list, {3, 1});
    QTest::keySequence(list, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), header.join('\t') + '\n' + line(1) + '\n' + line(3) + '\n');
    // The tab typed into a name stays inside its cell.
    QCOMPARE(QApplication::clipboard()->text().split('\n')[1].count('\t'), list->column_count() - 1);

    // Clear empties the selection while the call still makes row 2 current, so the copy has only
    // the current row to go by.
    list->selectionModel()->setCurrentIndex(list->model()->index(2, 0), QItemSelectionModel::Clear);
    QTest::keySequence(list, QKeySequence::Copy);
    QCOMPARE(QApplication::clipboard()->text(), header.join('\t') + '\n' + line(2) + '\n');
  }

  void commands_act_on_the_current_row_of_a_selection() {
    FrameFixture f(fleet());
    QVERIFY(f.wait_for_searches(1));
    CPrinterListView* list = f.frame().list_view();
    select_rows(*list, {0, 2});
    // NoUpdate moves the current row and leaves rows 0 and 2 selected; with the default selection
    // flags of a click, the selection would shrink to one row.
    list->selectionModel()->setCurrentIndex(list->model()->index(2, 0), QItemSelectionModel::NoUpdate);
    QCOMPARE(list->selected_row(), 2);
    QCOMPARE(list->selected_record()->mac_address, list->mac_of_row(2));
  }

  // The rule in the table: no row or one row selected exports everything shown, as a single
  // selected row is just the place the user stands on; two or more export those alone, in list
  // order.
  void export_writes_the_rows_shown_or_selected_by_extension_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QList<int>>("written");
    QTest::newRow("CSV, one row selected: every row") << "list.csv" << QList<int>{1} << QList<int>{0, 1, 2, 3};
    QTest::newRow("CSV, two rows selected: those") << "list.csv" << QList<int>{3, 1} << QList<int>{1, 3};
    QTest::newRow("JSON") << "list.json" << QList<int>{} << QList<int>{0, 1, 2, 3};
    QTest::newRow("JSON, upper-case extension") << "LIST.JSON" << QList<int>{0, 2} << QList<int>{0, 2};
    QTest::newRow("any other extension: CSV") << "list.txt" << QList<int>{} << QList<int>{0, 1, 2, 3};
  }
  void export_writes_the_rows_shown_or_selected_by_extension() {
    QFETCH(QString, file);
    QFETCH(QList<int>, selected);
    QFETCH(QList<int>, written);
    FrameFixture f(fleet());
    QVERIFY(f.wait_for_searches(1));
    QTemporaryDir folder;
    const QString path = folder.filePath(file);
    choose_export(f, [&](QWidget*, const QString& suggested) {
      // QVERIFY returns without a value when it fails, which a lambda returning a path cannot do,
      // so it sits in a void lambda of its own. The suggestion ends in .csv for the JSON rows too.
      [&] { QVERIFY(suggested.endsWith(QStringLiteral(".csv"))); }();
      return path;
    });
    select_rows(*f.frame().list_view(), selected);
    QVERIFY(f.frame().command_available(res::cmd::kExportList));
    f.frame().run_command(res::cmd::kExportList);
    // The folder is new, so there is neither a file to ask about nor a failure to report.
    QVERIFY(test::boxes().shown().empty());
    const QByteArray text = read_file(path);
    const std::vector<devlib::DeviceRecord> expected = records_of(f, written);
    if (file.endsWith(QStringLiteral("json"), Qt::CaseInsensitive)) {
      // The shape of search --json, read back as --from reads it.
      const auto document = nlohmann::json::parse(text.toStdString());
      QCOMPARE(document.at("result").get<int>(), 1);
      QCOMPARE(document.at("devices").size(), expected.size());
      for (std::size_t i = 0; i < expected.size(); ++i) {
        QVERIFY(document["devices"][i]["password_scrambled"].is_null());
        devlib::DeviceRecord want = expected[i];
        // The file has null in place of the scrambled password, so the record read back has that
        // field empty; the expected copy is emptied to match before the whole records are
        // compared.
        want.password_scrambled = {};
        QVERIFY(ops::record_from_json(document["devices"][i]) == want);
      }
    } else {
      // This checks which rows were written and in what order; the CSV format itself is taken from
      // devices_csv.
      QCOMPARE(text.toStdString(), ops::devices_csv(expected));
    }
    // Nothing but the file itself is left in the folder.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{file});
  }

  void export_follows_the_filter() {
    FrameFixture f(fleet());
    QVERIFY(f.wait_for_searches(1));
    // Typed in lower case, it matches only the location "Raum 3.12, Süd" of the third record, so
    // one row is written.
    f.frame().list_view()->set_filter_text(QStringLiteral("süd"));
    QTemporaryDir folder;
    choose_export(f, [&](QWidget*, const QString&) { return folder.filePath("f.csv"); });
    f.frame().run_command(res::cmd::kExportList);
    QCOMPARE(read_file(folder.filePath("f.csv")).toStdString(), ops::devices_csv({fleet()[2]}));
  }

  void an_existing_file_is_replaced_only_on_yes() {
    FrameFixture f(fleet());
    QVERIFY(f.wait_for_searches(1));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("list.csv"));
    QVERIFY(write_file(path, "before"));
    choose_export(f, [&](QWidget*, const QString&) { return path; });
    // The answer must be set before the command runs, because the question is asked and answered
    // inside run_command.
    test::boxes().setNextAnswer(MessageBox::No);
    f.frame().run_command(res::cmd::kExportList);
    QCOMPARE(test::boxes().shown().size(), std::size_t{1});
    QCOMPARE(test::boxes().shown().front().text_number, res::msg::kReplaceExportFile);
    QCOMPARE(test::boxes().shown().front().buttons, MessageBox::YesNo);
    QCOMPARE(read_file(path), QByteArray("before"));
    test::boxes().setNextAnswer(MessageBox::Yes);
    f.frame().run_command(res::cmd::kExportList);
    QCOMPARE(read_file(path).toStdString(), ops::devices_csv(records_of(f, {0, 1, 2, 3})));
  }

  void cancel_writes_nothing() {
    FrameFixture f(fleet());
    QVERIFY(f.wait_for_searches(1));
    int asked = 0;
    // An empty path stands for a cancelled dialog. The count proves that the dialog was reached,
    // so the absence of a message comes from the cancel and not from a command that did nothing.
    choose_export(f, [&](QWidget*, const QString&) {
      ++asked;
      return QString();
    });
    f.frame().run_command(res::cmd::kExportList);
    QCOMPARE(asked, 1);
    QVERIFY(test::boxes().shown().empty());
  }

  void a_read_only_folder_gives_the_message_and_leaves_no_file() {
    FrameFixture f(fleet());
    QVERIFY(f.wait_for_searches(1));
    QTemporaryDir folder;
    const QString kept = folder.filePath(QStringLiteral("kept.csv"));
    QVERIFY(write_file(kept, "the list before\r\n"));
    // Read and enter, but no write: files can be listed and read, while creating, renaming or
    // deleting one fails. The permissions of kept.csv itself are not changed, so writing over it
    // in place could succeed; the test expects the export to need the folder instead.
    QVERIFY(QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    for (const QString& name : {QStringLiteral("new.csv"), QStringLiteral("kept.csv"), QStringLiteral("new.json")}) {
      test::boxes().clearShown();
      choose_export(f, [&](QWidget*, const QString&) { return folder.filePath(name); });
      const bool exists = QFileInfo::exists(folder.filePath(name));
      // Only kept.csv brings up the question, so only that pass sets an answer for it.
      if (exists) test::boxes().setNextAnswer(MessageBox::Yes);  // replace it
      {
        // The inner block limits the loss of the capability to the export; the checks after it run
        // with the old rights.
        WithoutPermissionOverride unprivileged;
        f.frame().run_command(res::cmd::kExportList);
      }
      // For kept.csv the question comes first and the warning second, so two boxes and the warning
      // last; for a new name only the warning.
      QCOMPARE(test::boxes().shown().size(), std::size_t{exists ? 2u : 1u});
      QCOMPARE(test::boxes().shown().back().text_number, res::msg::kListNotWritten);
      QCOMPARE(test::boxes().shown().back().icon, MessageBox::Warning);
      QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("kept.csv")});
      QCOMPARE(read_file(kept), QByteArray("the list before\r\n"));
    }
    // QTemporaryDir deletes its content when it goes out of scope, which needs write access to the
    // folder again.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  void no_export_while_searching_or_without_rows() {
    // No records are given, so the first search ends with an empty list and there is nothing to
    // export.
    FrameFixture f;
    QVERIFY(f.wait_for_searches(1));
    QVERIFY(!f.frame().command_available(res::cmd::kExportList));
    f.search().records = fleet();
    // Set before the command, so that the search stays inside until released. Waiting for `inside`
    // makes sure the next check falls within the running search.
    f.search().hold = true;
    f.frame().run_command(res::cmd::kSearchAgain);
    QVERIFY(QTest::qWaitFor([&] { return f.search().inside.load(); }, 5000));
    QVERIFY(!f.frame().command_available(res::cmd::kExportList));
    f.search().hold = false;
    QVERIFY(f.wait_for_searches(2));
    // The end of the search and the command becoming available are waited for separately, as the
    // frame may take the result a little later.
    QVERIFY(QTest::qWaitFor([&] { return f.frame().command_available(res::cmd::kExportList); }, 2000));
  }
};

// Supplies main() with a QApplication. The .moc include after it is needed because a class with
// Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(ListCopyExportTest)
#include "list_copy_export_test.moc"

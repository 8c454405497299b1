// The main window with N printers, driven through its own classes on the
// offscreen platform: the hand-over of a finished search (run, copy, order,
// taken by the document), the fill of the list, a column header click, a
// switch of the address family and back, the selection of one row, and the
// filter field refiltering the list on each keystroke of a typed filter.
// Prints the median of a few rounds per step, in milliseconds.
//
//   QT_QPA_PLATFORM=offscreen window_bench [--sizes 1000,5000,8192] [--rounds 5]

#include <QApplication>
#include <QStringList>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "app/ip_type_tree_view.h"
#include "app/main_frame.h"
#include "app/printer_list_view.h"
#include "app/qolmax_doc.h"
#include "devlib/core/address_family.h"
#include "devlib/core/found_list.h"
#include "ops/search_run.h"
#include "widgets/qt_box_presenter.h"
#include "widgets/resource_module.h"
#include "widgets/window_context.h"

using devlib::AddressFamily;

using namespace qolmax;

namespace {

devlib::DeviceRecord record(int id) {
  devlib::DeviceRecord r{};
  // Found in an order unlike the shown one, names and statuses mixed.
  const unsigned key = static_cast<unsigned>(id) * 2654435761u;
  r.mac_address = {0x02, 0x80, 0x92, static_cast<std::uint8_t>(key >> 16), static_cast<std::uint8_t>(key >> 8),
                   static_cast<std::uint8_t>(key)};
  devlib::set_field_text(r.product_name, "Varda LP-3200");
  devlib::set_padded_text(r.machine_name, "Printer-" + std::to_string(key % 100000));
  devlib::set_padded_text(r.location, "Floor " + std::to_string(id % 7));
  r.address_status = static_cast<std::uint8_t>(id % 5 == 0 ? devlib::kReachNoAnswer : devlib::kReachAnswers);
  devlib::set_field_text(r.ipv4_address, "198.18." + std::to_string(id / 250) + "." + std::to_string(id % 250 + 1));
  r.ipv6_enabled = devlib::kSwitchOn;
  r.ipv6_reach = devlib::kReachAnswers;
  devlib::set_field_text(r.ipv6_access_address, "2001:db8::" + std::to_string(id));
  return r;
}

double ms_of(const std::function<void()>& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Types `typed` into the filter one character at a time, then clears it:
// the slowest of those refilters.
double slowest_keystroke(CPrinterListView& list, const QString& typed) {
  double slowest = 0;
  for (qsizetype length = 1; length <= typed.size(); ++length) {
    slowest = std::max(slowest, ms_of([&] { list.set_filter_text(typed.left(length)); }));
  }
  return std::max(slowest, ms_of([&] { list.set_filter_text(QString()); }));
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

std::vector<int> parse_sizes(const QString& text) {
  std::vector<int> sizes;
  for (const QString& part : text.split(',', Qt::SkipEmptyParts)) sizes.push_back(part.toInt());
  return sizes;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::vector<int> sizes = {1000, 5000, 8192};
  int rounds = 5;
  const QStringList args = QApplication::arguments();
  for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
    if (args[i] == "--sizes") sizes = parse_sizes(args[i + 1]);
    if (args[i] == "--rounds") rounds = std::max(1, args[i + 1].toInt());
  }
  auto module = ResourceModule::open(QApplication::applicationDirPath() + "/qolmarUS.rcc");
  if (!module) {
    std::fprintf(stderr, "window_bench: no qolmarUS.rcc beside the program\n");
    return 1;
  }
  module->use();
  // Boxes would stop a benchmark; none is expected, so one is shown for real.
  QtBoxPresenter boxes;
  const WindowContext context(module.get(), boxes);
  std::printf("%8s %12s %8s %12s %14s %8s %10s\n", "printers", "hand-over", "fill", "column sort", "family switch",
              "select", "refilter");
  for (int size : sizes) {
    // The library's list as a search leaves it, built once: the hand-over
    // measured is the copy the search hands on, ordered, and taken.
    devlib::FoundList found;
    for (int id = 0; id < size; ++id) devlib::found_list_append_unique(found.head_address(), record(id));
    const ops::SearchCall search = [&found](const devlib::SlpSearchOptions*, const std::vector<std::string>&,
                                            devlib::FoundDevice** list, devlib::SearchTally*,
                                            const ops::HeardHandler&) {
      ops::copy_found_list(found.head(), list);
      return devlib::rc::kSuccess;
    };
    CQolmaxDoc document;
    CMainFrame frame(context, document);
    CMainFrame::Hooks hooks;
    hooks.search = [](const devlib::SlpSearchOptions*, const std::vector<std::string>&, devlib::FoundDevice**,
                      devlib::SearchTally*, const ops::HeardHandler&) {
      return devlib::rc::kSuccess;
    };
    hooks.firewall_check = [] { return ops::FirewallKind::kNone; };
    hooks.ipv6_usable = [] { return 1; };
    // The first start's window, whatever an earlier run of the program kept.
    hooks.load_view_state = [] { return ViewState{}; };
    hooks.save_view_state = [](const ViewState&) {};
    frame.set_hooks(std::move(hooks));
    if (!frame.create()) return 1;
    frame.show();
    frame.initial_update();
    while (frame.search_worker_running()) QApplication::processEvents();
    CPrinterListView* list = frame.list_view();
    CIPTypeTreeView* tree = frame.tree_view();
    std::vector<double> handover, fill, sort, family, select, refilter;
    for (int round = 0; round < rounds; ++round) {
      handover.push_back(ms_of([&] {
        ops::SearchResult result = ops::run_search(search, {}, document.search_options());
        document.take_search_result(std::move(result));
      }));
      fill.push_back(ms_of([&] { list->OnUpdate(nullptr, 0, &document); }));
      sort.push_back(ms_of([&] { list->sort_by_column(round % 2 == 0 ? 0 : 4); }));
      family.push_back(ms_of([&] {
        tree->setCurrentItem(tree->leaf(AddressFamily::kIpv6));
        tree->setCurrentItem(tree->leaf(AddressFamily::kIpv4));
      }) / 2);
      select.push_back(ms_of([&] {
        list->select_row(list->row_count() / 2);
        frame.update_command_availability();
      }));
      // Words that keep many rows at first and few at the end; the MAC
      // part matches the colonless form.
      refilter.push_back(slowest_keystroke(*list, QStringLiteral("printer-4 floor 3 0280")));
      QApplication::processEvents();
    }
    std::printf("%8d %12.1f %8.1f %12.1f %14.1f %8.1f %10.1f\n", size, median(handover), median(fill), median(sort),
                median(family), median(select), median(refilter));
    std::fflush(stdout);
  }
  return 0;
}

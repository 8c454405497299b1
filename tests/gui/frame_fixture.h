#pragma once
// A main window over a fake search: the document, the frame built from a
// language module (US unless named), and a search that hands back the records a test gives it
// (optionally holding until released or cancelled). The frame goes before
// the document, the module last.

#include <QTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/main_frame.h"
#include "app/qolmax_doc.h"
#include "devlib/core/cancel_flag.h"
#include "devlib/core/device_record.h"
#include "devlib/core/found_list.h"
#include "devlib/search/search.h"
#include "gui_test_support.h"

namespace qolmax::test {

struct FakeSearch {
  std::vector<devlib::DeviceRecord> records;
  devlib::ResultCode result = 1;
  std::atomic<bool> hold{false};      // while set, the search waits (cancel ends it with 612)
  std::atomic<bool> honour_cancel{true};  // a held search ends on the cancel request
  std::atomic<bool> inside{false};    // the search is running now
  std::atomic<bool> ended_by_cancel{false};  // a held search ended on the cancel request
  std::atomic<int> calls{0};
  std::atomic<int> seen_ttl{-1};
  std::atomic<int> seen_wait{-1};
  std::atomic<std::int64_t> returned_at_ns{0};  // steady clock, when it last returned
  // What the search says it heard: something, unless a test makes it silent
  // (0, the firewall case).
  std::atomic<std::uint32_t> heard{1};
  ops::FirewallKind firewall = ops::FirewallKind::kNone;  // what the firewall check finds
  std::atomic<int> firewall_checks{0};
  // The addresses the last search was given, and the user's stored ones.
  std::mutex addresses_mutex;
  std::vector<std::string> seen_addresses;
  std::vector<std::string> stored_addresses;
  // Where the settings file holds a malformed value (under addresses_mutex).
  std::vector<std::string> malformed_settings;
  int address_saves = 0;
  // The window's size and column widths as the user's settings keep them.
  ViewState stored_view;
  int view_saves = 0;
  std::atomic<bool> cap_reached{false};  // what the search says about its limit of requests
  std::atomic<bool> find_cap_reached{false};  // and about a method's list of finds
  // Found before the hold: the list the search is building while it holds
  // (`building`), and whether that list's links were whole when it returned.
  std::vector<devlib::DeviceRecord> early_records;
  std::atomic<devlib::FoundDevice*> building{nullptr};
  std::atomic<int> nodes_at_end{-1};
  std::atomic<bool> links_whole_at_end{false};

  // Told as heard, in this order, before anything else the search does;
  // with a pause after each, so that each reaches the window on its own.
  std::vector<devlib::DeviceRecord> heard_records;
  std::atomic<int> heard_pause_ms{0};

  devlib::ResultCode operator()(const devlib::SlpSearchOptions* options, devlib::FoundDevice** list,
                                devlib::SearchTally* tally, const ops::HeardHandler& on_heard = {}) {
    if (tally != nullptr) tally->heard = heard.load();
    inside = true;
    ++calls;
    seen_ttl = options->ttl;
    seen_wait = devlib::slp_reply_wait_seconds(*options);
    devlib::ResultCode code = result;
    for (const devlib::DeviceRecord& record : heard_records) {
      if (on_heard) on_heard(record);
      if (heard_pause_ms.load() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(heard_pause_ms.load()));
    }
    for (const devlib::DeviceRecord& record : early_records) devlib::found_list_append_unique(list, record);
    building = *list;
    while (hold.load()) {
      if (honour_cancel.load() && devlib::cancel_requested()) {
        code = 612;
        ended_by_cancel = true;
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!honour_cancel.load() && devlib::cancel_requested()) code = 612;
    if (code != 612) {
      for (const devlib::DeviceRecord& record : records) devlib::found_list_append_unique(list, record);
    }
    check_links(*list);
    returned_at_ns = std::chrono::steady_clock::now().time_since_epoch().count();
    inside = false;
    return code;
  }

  void check_links(const devlib::FoundDevice* head) {
    int count = 0;
    bool whole = head == nullptr || head->prev == nullptr;
    for (const devlib::FoundDevice* node = head; node != nullptr; node = node->next, ++count) {
      if (node->next != nullptr && node->next->prev != node) whole = false;
    }
    nodes_at_end = count;
    links_whole_at_end = whole;
  }
};

// A record with the last MAC byte `id`, answering at its IPv4 address and
// over IPv6, named and located.
inline devlib::DeviceRecord make_record(std::uint8_t id, std::uint8_t status = devlib::kReachAnswers) {
  devlib::DeviceRecord r{};
  r.mac_address = {0x02, 0x80, 0x92, 0x00, 0x00, id};
  devlib::set_field_text(r.product_name, "Varda LP-3200");
  devlib::set_padded_text(r.machine_name, "Printer-" + std::to_string(id));
  devlib::set_padded_text(r.location, "Lab");
  r.address_status = status;
  devlib::set_field_text(r.ipv4_address, "198.18.1." + std::to_string(id));
  r.ipv6_enabled = devlib::kSwitchOn;
  r.ipv6_reach = devlib::kReachAnswers;
  devlib::set_field_text(r.ipv6_access_address, "2001:db8::" + std::to_string(id));
  return r;
}

class FrameFixture {
 public:
  explicit FrameFixture(std::vector<devlib::DeviceRecord> records = {}, int ipv6_usable = 1, bool show = true,
                        const char* language = "US")
      : module_(language), search_(std::make_shared<FakeSearch>()) {
    search_->records = std::move(records);
    frame_ = std::make_unique<CMainFrame>(module_.context(), document_);
    CMainFrame::Hooks hooks;
    auto search = search_;
    hooks.search = [search](const devlib::SlpSearchOptions* o, const std::vector<std::string>& addresses,
                            devlib::FoundDevice** l, devlib::SearchTally* t, const ops::HeardHandler& on_heard) {
      {
        std::lock_guard lock(search->addresses_mutex);
        search->seen_addresses = addresses;
      }
      return (*search)(o, l, t, on_heard);
    };
    // The user's own settings file is never read or written from a test.
    hooks.load_addresses = [search] {
      std::lock_guard lock(search->addresses_mutex);
      return search->stored_addresses;
    };
    hooks.save_addresses = [search](const std::vector<std::string>& addresses) {
      std::lock_guard lock(search->addresses_mutex);
      search->stored_addresses = addresses;
      ++search->address_saves;
    };
    hooks.load_view_state = [search] { return search->stored_view; };
    hooks.save_view_state = [search](const ViewState& state) {
      search->stored_view = state;
      ++search->view_saves;
    };
    hooks.firewall_check = [search] {
      ++search->firewall_checks;
      return search->firewall;
    };
    hooks.search_request_cap_reached = [search] { return search->cap_reached.load(); };
    hooks.search_find_cap_reached = [search] { return search->find_cap_reached.load(); };
    hooks.settings_warnings = [search] {
      std::lock_guard lock(search->addresses_mutex);
      return search->malformed_settings;
    };
    hooks.ipv6_usable = [ipv6_usable] { return ipv6_usable; };
    frame_->set_hooks(std::move(hooks));
    created_ = frame_->create();
    if (show && created_) {
      frame_->show();
      frame_->initial_update();
    }
  }
  ~FrameFixture() { frame_.reset(); }

  bool created() const { return created_; }
  CMainFrame& frame() { return *frame_; }
  CQolmaxDoc& document() { return document_; }
  FakeSearch& search() { return *search_; }
  std::unique_ptr<CMainFrame>& frame_ptr() { return frame_; }

  // Waits until `count` searches have run to their end.
  bool wait_for_searches(int count, int timeout_ms = 5000) {
    return QTest::qWaitFor([&] { return search_->calls.load() >= count && !frame_->search_worker_running(); },
                           timeout_ms);
  }

 private:
  CurrentModule module_;
  CQolmaxDoc document_;
  std::shared_ptr<FakeSearch> search_;
  std::unique_ptr<CMainFrame> frame_;
  bool created_ = false;
};

}  // namespace qolmax::test

#include "devlib/search/search.h"

#include <arpa/inet.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <initializer_list>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "devlib/core/cancel_ends_waits.h"
#include "devlib/core/cancel_flag.h"
#include "devlib/core/find_collector.h"
#include "devlib/core/heard_report.h"
#include "devlib/core/library.h"
#include "devlib/p33717/p33717_listen.h"
#include "devlib/platform/freed_memory.h"
#include "devlib/platform/listen_end.h"
#include "devlib/search/search_by_address.h"
#include "devlib/search/search_mac_claims.h"
#include "devlib/search/search_request_limits.h"
#include "devlib/search/search_slp_completion.h"
#include "devlib/config/model_lists.h"
#include "devlib/slp/slp_attribute_listener.h"
#include "devlib/snmp/snmp_broadcast.h"
#include "devlib/wakeup/wakeup_timer.h"

namespace devlib {
namespace {

std::atomic<bool> g_request_cap_reached{false};

// Counts the pass's threads down and lets the search wait for the last one
// with a time limit.
class PassEnd {
 public:
  explicit PassEnd(int threads) : running_(threads) {}
  void one_ended() {
    std::lock_guard lock(mutex_);
    if (--running_ == 0) all_ended_.notify_all();
  }
  bool wait_for(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return all_ended_.wait_for(lock, limit, [this] { return running_ == 0; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable all_ended_;
  int running_;
};

// One pass: the four listeners in their order, each into its own list, and
// the requests to the user's addresses beside them when `addresses`. Each
// listener thread tells `report` (may be null) of what it hears. false when
// they were not all done within the time limit (they have ended by the time
// this returns, stopped by CancelFlag).
bool run_pass(const SearchEnvironment& env, std::uint16_t reply_wait, const SlpSearchOptions* slp_options,
              MethodFinds& finds, const HeardReport* report, bool addresses = true) {
  addresses = addresses && static_cast<bool>(env.listen_addresses);
  PassEnd end(addresses ? 5 : 4);
  const auto ended = [&end, report](auto&& listen) {
    return carry_listen_end([&end, report, listen] {
      {
        const ReportsHeard reports(report);
        listen();
      }
      end.one_ended();
    });
  };
  std::vector<std::thread> threads;
  threads.emplace_back(carry_cancel_mark(ended([&] { env.listen_v10(finds.v10.head_address(), reply_wait); })));
  threads.emplace_back(carry_cancel_mark(ended([&] { env.listen_v11(finds.v11.head_address(), reply_wait); })));
  threads.emplace_back(carry_cancel_mark(ended([&] { env.listen_snmp(finds.snmp.head_address(), reply_wait); })));
  threads.emplace_back(carry_cancel_mark(ended([&] { env.listen_slp(finds.slp.head_address(), slp_options); })));
  if (addresses) {
    threads.emplace_back(
        carry_cancel_mark(ended([&] { env.listen_addresses(finds.addressed.head_address(), reply_wait); })));
  }
  const bool in_time = end.wait_for(env.pass_time_limit);
  if (!in_time) request_cancel();
  for (std::thread& t : threads) t.join();
  return in_time;
}

// Awake printers answer at once; only sleeping ones need the wake-up wait.
// So one pass of the four listeners also runs during the wait, only to tell
// the report what it hears: its finds are dropped, and the passes after the
// wait run as they always have, so the search's result does not depend on
// it. It ends when the wait ends, whatever it still hears (the passes hear
// it again): listening on until a reply wait of silence would hold the
// passes back by up to that wait, more while a large fleet keeps answering.
// No two listeners of a method ever share the ports. Runs only for a
// report: nobody else would see it.
class EarlyLook {
 public:
  EarlyLook(const SearchEnvironment& env, std::uint16_t reply_wait, const SlpSearchOptions* slp_options,
            const HeardReport* report) {
    if (report == nullptr) return;
    thread_ = std::thread(carry_cancel_mark([this, &env, reply_wait, slp_options, report] {
      const EndsListening mark(&end_);
      in_time_ = run_pass(env, reply_wait, slp_options, finds_, report, false);
    }));
  }
  ~EarlyLook() { (void)finish(); }
  EarlyLook(const EarlyLook&) = delete;
  EarlyLook& operator=(const EarlyLook&) = delete;
  // Ends its listening and waits for its listeners; false when they
  // overran the pass time limit.
  bool finish() {
    end_.end();
    if (thread_.joinable()) thread_.join();
    return in_time_;
  }

 private:
  ListenEnd end_;
  MethodFinds finds_;
  bool in_time_ = true;
  std::thread thread_;
};

bool has_mac(const FoundDevice* list, const DeviceRecord& record) {
  for (; list != nullptr; list = list->next) {
    if (same_mac(list->record, record)) return true;
  }
  return false;
}

// An addressed find is an SNMP find the broadcast did not hear: joined to the
// SNMP list, the gaps and the merge treat it as one.
void join_addressed(MethodFinds& finds) {
  for (const FoundDevice* node = finds.addressed.head(); node != nullptr; node = node->next) {
    if (!has_mac(finds.snmp.head(), node->record)) found_list_append_unique(finds.snmp.head_address(), node->record);
  }
}

// SLP finds that the merge's first two steps cannot take (no v1.1 find, no
// v1.0 find with SNMP) are completed while the gaps are asked, so that the
// gap requests cost no wait of their own. A gap answer may still let an
// earlier step take such a printer; its completion then goes unused. The
// merge gets each completion as if it had made it then.
class EarlyCompletions {
 public:
  // Reads the lists now, before anything else may append to them.
  EarlyCompletions(const MethodFinds& finds, const SupportedModel& supported) {
    // A claimed MAC's address may be the claimant's: the merge lists it
    // unasked, so no request with a community goes there.
    MacClaims claims;
    for (const FoundDevice* list : {finds.v11.head(), finds.v10.head(), finds.snmp.head(), finds.slp.head()}) {
      claims.add(list);
    }
    for (const FoundDevice* node = finds.slp.head(); node != nullptr; node = node->next) {
      const DeviceRecord& r = node->record;
      const bool taken_earlier =
          has_mac(finds.v11.head(), r) || (has_mac(finds.v10.head(), r) && has_mac(finds.snmp.head(), r));
      if (!supported(r) || taken_earlier || claims.contested(r)) continue;
      records_.push_back(r);
    }
    results_.assign(records_.size(), rc::kSearchCancelled);
  }
  void run(const SlpCompletions& complete, std::size_t max_in_flight) {
    if (!records_.empty()) complete(records_, results_, max_in_flight);
  }
  // Gives the completions' records back; completion() then completes anew.
  void release() {
    std::vector<DeviceRecord>().swap(records_);
    std::vector<ResultCode>().swap(results_);
  }
  SlpCompletion completion(SlpCompletion otherwise) const {
    return [this, otherwise = std::move(otherwise)](DeviceRecord& record) {
      for (std::size_t i = 0; i < records_.size(); ++i) {
        // A completion cut short by a cancel was never made.
        if (results_[i] == rc::kSearchCancelled || !same_mac(records_[i], record)) continue;
        record = records_[i];
        return results_[i];
      }
      return otherwise(record);
    };
  }

 private:
  std::vector<DeviceRecord> records_;
  std::vector<ResultCode> results_;
};

// The completion, except for the finds at `unread` (network order): those
// are listed as SLP told them, their settings unread, as if SNMP had not
// answered there; nothing is sent to them.
SlpCompletion listed_unread(const std::unordered_set<std::uint32_t>& unread, SlpCompletion complete) {
  return [&unread, complete = std::move(complete)](DeviceRecord& record) {
    return unread.count(reported_ipv4(record)) != 0 ? rc::kNoReply : complete(record);
  };
}

ResultCode listen_and_check(const SearchEnvironment& env, std::int32_t pass_count, std::uint16_t reply_wait,
                            const SlpSearchOptions* slp_options, FoundDevice** result, SearchTally* tally,
                            const HeardReport* report) {
  g_request_cap_reached.store(false);
  clear_find_cap_note();
  MethodFinds finds;
  for (std::int32_t pass = 0; pass < pass_count; ++pass) {
    if (!run_pass(env, reply_wait, slp_options, finds, report)) return rc::kThreadsStillRunning;
  }
  if (cancel_requested()) return rc::kSearchCancelled;
  // Counted before the gaps are asked: those requests go only to printers
  // already heard, so they cannot turn silence into a find.
  if (tally != nullptr) tally->heard = finds.count();
  join_addressed(finds);
  if (finds.empty()) return rc::kSuccess;

  const std::string settings_path = env.settings_path();
  const auto supported = [&](const DeviceRecord& record) { return env.supported(settings_path, record); };
  SearchRequestLimits limits(env.target_scope ? env.target_scope() : TargetScope::everywhere(), env.request_cap);
  // An SLP find's address is the address its reply came from. One from off
  // every link searched came through a router, and anyone may have sent it:
  // it is asked only where the user told the search to look.
  std::unordered_set<std::uint32_t> unread_slp;
  for (const FoundDevice* node = finds.slp.head(); node != nullptr; node = node->next) {
    const std::uint32_t address = reported_ipv4(node->record);
    const bool asked = env.asked_ipv4 && env.asked_ipv4(address);
    if (!asked && limits.scope().off_link_ipv4(field_text(node->record.ipv4_address))) {
      unread_slp.insert(address);
    } else {
      limits.scope().allow_sender(address);
    }
  }
  // A printer behind a router is off every link; the user named its address.
  for (const FoundDevice* node = finds.addressed.head(); node != nullptr && env.asked_ipv4; node = node->next) {
    if (env.asked_ipv4(reported_ipv4(node->record))) limits.scope().allow_sender(reported_ipv4(node->record));
  }
  struct NoteCap {
    const SearchRequestLimits& limits;
    ~NoteCap() { g_request_cap_reached.store(limits.cap_reached()); }
  } note_cap{limits};
  const SlpCompletions complete_slp = limited_slp_completions(env.complete_slp, limits);
  EarlyCompletions early(finds, supported);
  {
    // Without SLP options the search does not use SLP at all.
    GapRequests requests = env.gaps;
    if (slp_options == nullptr) requests.ask_slp = nullptr;
    requests = limited_gap_requests(std::move(requests), limits);
    std::jthread gaps(carry_cancel_mark([&] {
      search_fill_gaps({finds.v10.head_address(), finds.v11.head_address(), finds.snmp.head_address(),
                        finds.slp.head_address()},
                       supported, requests, reply_wait, threads_in_flight(env.checks_in_flight));
    }));
    early.run(complete_slp, env.checks_in_flight);
  }
  if (cancel_requested()) return rc::kSearchCancelled;
  // The merge takes the method lists over and frees them as it goes: the
  // merged list holds every record the checks and the caller need, and the
  // completions' copies go before the checks add their own requests, so
  // that a printer is held once, not five times.
  if (search_merge_taking(std::move(finds), supported,
                          listed_unread(unread_slp, early.completion(slp_completion_of(complete_slp))), result,
                          threads_in_flight(env.checks_in_flight)) != rc::kSuccess) {
    return rc::kSearchCancelled;
  }
  early.release();
  // The lists were filled and freed on the listener threads, whose arenas
  // keep what was freed; the checks allocate on this thread. Given back now,
  // the lists' pages are not held beside the checks' requests.
  give_back_freed_memory();
  // Both checks in one go: their requests and silences share one reply wait.
  if (search_check_addresses(*result, reply_wait, limited_check_transport(env.checks, limits),
                             env.checks_in_flight) != rc::kSuccess) {
    return rc::kSearchCancelled;
  }
  search_mark_duplicate_ipv6(*result);
  return rc::kSuccess;
}

}  // namespace

bool kvt_lib_search_request_cap_reached() { return g_request_cap_reached.load(); }

bool kvt_lib_search_find_cap_reached() { return find_cap_reached(); }

std::uint32_t wakeup_period_for(std::uint16_t wake_wait) { return wake_wait >= 3 ? wake_wait - 2u : 1u; }

SearchEnvironment library_search_environment() {
  SearchEnvironment env;
  env.select_settings_file = kvt_lib_select_settings_file;
  env.settings_path = kvt_lib_settings_path;
  env.wakeup_start = [](std::uint32_t period, const SlpSearchOptions* slp) { wakeup_timer_start(period, slp); };
  env.wakeup_stop = wakeup_timer_stop;
  env.wait = kvt_lib_wait_pumping;
  env.listen_v10 = [](FoundDevice** head, std::uint16_t wait) { p33717_v10_listen(head, wait); };
  env.listen_v11 = [](FoundDevice** head, std::uint16_t wait) { p33717_v11_listen(head, wait); };
  env.listen_snmp = [](FoundDevice** head, std::uint16_t wait) { snmp_broadcast_listen(head, wait); };
  env.listen_slp = [](FoundDevice** head, const SlpSearchOptions* slp) { slp_search_listener(head, slp); };
  // The model list is read once per search, not once per find.
  env.supported = [loaded = std::string(), check = std::function<bool(const DeviceRecord&)>()](
                      const std::string& path, const DeviceRecord& record) mutable {
    if (!check || loaded != path) {
      check = supported_printer_check(path);
      loaded = path;
    }
    return check(record);
  };
  env.complete_slp = [](std::span<DeviceRecord> records, std::span<ResultCode> results, std::size_t max_in_flight) {
    slp_complete_all_over_snmp(records, results, max_in_flight);
  };
  env.gaps = library_gap_requests();
  env.checks = library_check_transport();
  env.target_scope = TargetScope::of_this_computer;
  env.checks_in_flight = search_checks_in_flight();
  return env;
}

ResultCode search_with(const SearchEnvironment& env, const char* settings_file, std::int32_t pass_count,
                       std::uint16_t wake_wait, std::uint16_t reply_wait, const SlpSearchOptions* slp_options,
                       FoundDevice** result, SearchTally* tally) {
  if (pass_count < 1 || result == nullptr) return rc::kInvalidArgument;
  keep_large_blocks_mapped();
  if (tally != nullptr) *tally = SearchTally{};
  // Every wait of the search, on this thread and the ones it starts, ends
  // the moment a cancel arrives.
  const CancelEndsWaits mark;
  *result = nullptr;
  clear_cancel();
  if (const ResultCode r = env.select_settings_file(settings_file); r != rc::kSuccess) return r;

  // The wake-up keeps going until the search returns, whatever the exit.
  env.wakeup_start(wakeup_period_for(wake_wait), slp_options);
  struct StopWakeup {
    const SearchEnvironment& env;
    ~StopWakeup() { env.wakeup_stop(); }
  } stop_wakeup{env};

  // Shared by the early look's and the passes' threads, which hear at once.
  const SerialHeardReport heard(env.heard);
  bool early_in_time = true;
  {
    EarlyLook early(env, reply_wait, slp_options, heard.report());
    env.wait(wake_wait);
    early_in_time = early.finish();
  }
  // The early look's lists are gone: their pages go back before the passes
  // fill lists of their own, on threads that may get other arenas.
  if (heard.report() != nullptr) give_back_freed_memory();
  if (!early_in_time) return rc::kThreadsStillRunning;
  if (cancel_requested()) return rc::kSearchCancelled;

  const ResultCode r = listen_and_check(env, pass_count, reply_wait, slp_options, result, tally, heard.report());
  give_back_freed_memory();
  return r;
}

ResultCode kvt_lib_search(const char* settings_file, std::int32_t pass_count, std::uint16_t wake_wait,
                          std::uint16_t reply_wait, const SlpSearchOptions* slp_options, FoundDevice** result) {
  return kvt_lib_search_tallied(settings_file, pass_count, wake_wait, reply_wait, slp_options, result, nullptr);
}

ResultCode kvt_lib_search_tallied(const char* settings_file, std::int32_t pass_count, std::uint16_t wake_wait,
                                  std::uint16_t reply_wait, const SlpSearchOptions* slp_options,
                                  FoundDevice** result, SearchTally* tally) {
  return kvt_lib_search_addressed(settings_file, pass_count, wake_wait, reply_wait, slp_options, nullptr, 0, result,
                                  tally);
}

ResultCode kvt_lib_search_addressed(const char* settings_file, std::int32_t pass_count, std::uint16_t wake_wait,
                                    std::uint16_t reply_wait, const SlpSearchOptions* slp_options,
                                    const char* const* addresses, std::size_t address_count, FoundDevice** result,
                                    SearchTally* tally) {
  return kvt_lib_search_heard(settings_file, pass_count, wake_wait, reply_wait, slp_options, addresses, address_count,
                              result, tally, {});
}

ResultCode kvt_lib_search_heard(const char* settings_file, std::int32_t pass_count, std::uint16_t wake_wait,
                                std::uint16_t reply_wait, const SlpSearchOptions* slp_options,
                                const char* const* addresses, std::size_t address_count, FoundDevice** result,
                                SearchTally* tally, const HeardReport& heard) {
  if (address_count > 0 && addresses == nullptr) return rc::kInvalidArgument;
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < address_count; ++i) {
    if (addresses[i] == nullptr) return rc::kInvalidArgument;
    texts.emplace_back(addresses[i]);
  }
  std::vector<SearchTarget> targets;
  if (search_targets_of(texts, targets) != SearchAddressCheck::kOk) return rc::kInvalidArgument;
  SearchEnvironment env = library_search_environment();
  env.heard = heard;
  std::unordered_set<std::uint32_t> asked;
  for (const SearchTarget& t : targets) {
    in_addr a{};
    if (t.family == AF_INET && ::inet_pton(AF_INET, t.address.c_str(), &a) == 1) asked.insert(a.s_addr);
  }
  env.asked_ipv4 = [asked = std::move(asked)](std::uint32_t ipv4) { return asked.count(ipv4) != 0; };
  if (!targets.empty()) {
    env.listen_addresses = at_most_passes([targets = std::move(targets), in_flight = env.checks_in_flight](
                                              FoundDevice** head, std::uint16_t wait) {
      (void)search_identify_addresses(targets, wait, in_flight, head);
    });
  }
  return search_with(env, settings_file, pass_count, wake_wait, reply_wait, slp_options, result, tally);
}

}  // namespace devlib

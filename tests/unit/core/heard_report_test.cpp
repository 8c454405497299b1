// What a listener takes is told, as it takes it, to the report of its thread
// (and only of its thread): news once, repeats and refused claims never.

#include <arpa/inet.h>

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/listener_finds.h"
#include "devlib/core/find_collector.h"
#include "devlib/core/heard_report.h"

namespace devlib {
namespace {

using listener_test::find;
using listener_test::ip;

std::vector<std::string> names(const std::vector<DeviceRecord>& records) {
  std::vector<std::string> out;
  for (const DeviceRecord& r : records) out.emplace_back(field_text(r.machine_name));
  return out;
}

TEST(HeardReport, FindsTakenAreToldAsTakenRepeatsAndRefusalsNot) {
  std::vector<DeviceRecord> told;
  const HeardReport report = [&told](const DeviceRecord& r) { told.push_back(r); };
  FoundList list;
  {
    const ReportsHeard reports(&report);
    FindCollector finds(list.head_address());
    finds.offer(find(1, "198.18.1.1", "first"), ip("198.18.1.1"));
    finds.offer(find(1, "198.18.1.1", "first"), ip("198.18.1.1"));   // a repeat
    finds.offer(find(1, "198.18.1.9", "claim"), ip("198.18.1.9"));   // another sender's claim: told once, as a conflict
    finds.offer(find(1, "198.18.1.9", "claim"), ip("198.18.1.9"));   // and not again
    finds.offer(find(2, "198.18.1.2", "second"), ip("198.18.1.2"));
    finds.offer(find(1, "198.18.1.1", "renamed"), ip("198.18.1.1"));  // the same printer, changed
  }
  EXPECT_EQ(names(told), (std::vector<std::string>{"first", "first", "second", "renamed"}));
  EXPECT_EQ(told[1].mac_conflict, 1);
  // What was told is what the list took, conflict mark included.
  EXPECT_EQ(told.back(), list.head()->record);
  // Out of the scope the thread reports nothing.
  FindCollector later(list.head_address());
  later.offer(find(3, "198.18.1.3"), ip("198.18.1.3"));
  EXPECT_EQ(told.size(), 4u);
}

TEST(HeardReport, OnlyTheMarkedThreadReportsAndScopesNest) {
  std::atomic<int> outer{0}, inner{0};
  const HeardReport outer_report = [&outer](const DeviceRecord&) { ++outer; };
  const HeardReport inner_report = [&inner](const DeviceRecord&) { ++inner; };
  const HeardReport empty;
  const ReportsHeard reports(&outer_report);
  std::thread([] { report_heard(find(1, "198.18.1.1")); }).join();  // unmarked thread
  EXPECT_EQ(outer, 0);
  {
    const ReportsHeard nested(&inner_report);
    report_heard(find(1, "198.18.1.1"));
  }
  {
    const ReportsHeard off(&empty);
    report_heard(find(1, "198.18.1.1"));
  }
  report_heard(find(1, "198.18.1.1"));
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(outer, 1);
}

TEST(HeardReport, AThrowingReportCostsOnlyThatRecord) {
  int calls = 0;
  const HeardReport report = [&calls](const DeviceRecord&) {
    ++calls;
    throw std::runtime_error("caller's fault");
  };
  const ReportsHeard reports(&report);
  FoundList list;
  FindCollector finds(list.head_address());
  EXPECT_TRUE(finds.offer(find(1, "198.18.1.1"), ip("198.18.1.1")));
  EXPECT_TRUE(finds.offer(find(2, "198.18.1.2"), ip("198.18.1.2")));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(list.count(), 2);
}

// Threads that hear at once reach the caller's report one at a time.
TEST(SerialHeardReport, ConcurrentReportsReachTheTargetOneAtATime) {
  std::atomic<int> inside{0}, most_inside{0}, calls{0};
  SerialHeardReport serial([&](const DeviceRecord&) {
    const int now = ++inside;
    int seen = most_inside.load();
    while (now > seen && !most_inside.compare_exchange_weak(seen, now)) {
    }
    std::this_thread::yield();
    ++calls;
    --inside;
  });
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t) {
    threads.emplace_back([&serial, t] {
      const ReportsHeard reports(serial.report());
      for (int i = 0; i < 200; ++i) report_heard(find(static_cast<std::uint8_t>(t), "198.18.1.1"));
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(calls, 1200);
  EXPECT_EQ(most_inside, 1);
  EXPECT_EQ(SerialHeardReport({}).report(), nullptr);
}

}  // namespace
}  // namespace devlib

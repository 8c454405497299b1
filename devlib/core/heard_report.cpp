/*
 * Keeps one report pointer per thread, which nested ReportsHeard scopes replace and then restore
 * in reverse order.
 */
#include "devlib/core/heard_report.h"

#include <utility>

namespace devlib {
namespace {
thread_local const HeardReport* t_heard_report = nullptr;
}  // namespace

ReportsHeard::ReportsHeard(const HeardReport* report) : previous_(t_heard_report) {
  // An empty function is stored as null, so report_heard needs only its null check.
  t_heard_report = report != nullptr && *report ? report : nullptr;
}

ReportsHeard::~ReportsHeard() { t_heard_report = previous_; }

void report_heard(const DeviceRecord& heard) {
  const HeardReport* report = t_heard_report;
  if (report == nullptr) return;
  try {
    (*report)(heard);
  } catch (...) {
    // A listener thread must not end on what a caller's report threw.
  }
}

// The lambda holds this; the mutex member rules out copies and moves.
SerialHeardReport::SerialHeardReport(HeardReport target)
    : target_(std::move(target)), serial_([this](const DeviceRecord& heard) {
        std::lock_guard lock(mutex_);
        target_(heard);
      }) {}

}  // namespace devlib

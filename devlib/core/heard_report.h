#pragma once
// Who is told of a printer the moment a listener hears it.
//
// A search's finds used to surface only when it was over; a caller that
// shows printers as they answer wants each one as it arrives. The finds are
// taken several calls below the search, in listeners whose signatures are
// also the fakes' of every search test, so the search marks its own listener
// threads instead of passing a callback down: while a ReportsHeard scope is
// alive on a thread, every find a FindCollector there takes is handed to
// report_heard(). Other threads (settings operations, tests that never
// mark) report nothing.

#include <functional>
#include <mutex>

#include "devlib/core/device_record.h"

namespace devlib {

// Told of a printer as it is heard, with what that reply carried.
using HeardReport = std::function<void(const DeviceRecord& heard)>;

class ReportsHeard {
 public:
  // `report` null or empty: finds on this thread are not reported for the
  // scope's life. The report must outlive the scope.
  explicit ReportsHeard(const HeardReport* report);
  ~ReportsHeard();  // puts back what the thread reported to before
  ReportsHeard(const ReportsHeard&) = delete;
  ReportsHeard& operator=(const ReportsHeard&) = delete;

 private:
  const HeardReport* previous_;
};

// Hands the record to the calling thread's report, if it has one. A report
// that throws loses that one record; the listener goes on.
void report_heard(const DeviceRecord& heard);

// One report shared by the threads of a search, which hear at the same time:
// calls `target` one at a time, so the caller's report needs no lock of its
// own (it still runs on the search's threads).
class SerialHeardReport {
 public:
  explicit SerialHeardReport(HeardReport target);
  // The report to give ReportsHeard; lives as long as this object.
  const HeardReport* report() const { return target_ ? &serial_ : nullptr; }

 private:
  HeardReport target_;
  std::mutex mutex_;
  HeardReport serial_;
};

}  // namespace devlib

#pragma once
// Keeps sleeping printers awake while a search runs: a burst of one SNMP
// broadcast and (with SLP options) one SLP wake-up at once and then once
// per period, on a thread of its own, until stopped.

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "devlib/platform/exclusive_name.h"
#include "devlib/platform/unique_fd.h"
#include "devlib/core/result_code.h"
#include "devlib/slp/slp_search_options.h"

namespace devlib {

// Held machine-wide (per network) while a wake-up runs, so that two searches
// never send wake-ups side by side.
inline constexpr std::string_view kWakeupTimerName = "kvt_lib_wakeup_timer";

// Sends the wake-up request with the configured read community to
// 255.255.255.255 port 161. Failures are ignored: a wake-up is best effort.
void kvt_lib_wakeup_broadcast();

// 1 running; 750 the timer could not be created; 752 a wake-up timer already
// runs (in this or another process); 754 the timer could not be set. The SLP
// options are copied; null means SNMP only.
ResultCode wakeup_timer_start(std::uint32_t period_seconds, const SlpSearchOptions* slp_options);

// Stops the wake-up thread and releases the name; returns promptly, without
// waiting for the next period. Harmless when nothing runs.
void wakeup_timer_stop();

// The timer behind those two, with the sends and the name given, so that it
// can run without sending anything.
class WakeupTimer {
 public:
  using SnmpSend = std::function<void()>;
  using SlpSend = std::function<void(std::int32_t ttl)>;

  WakeupTimer(std::string name, SnmpSend snmp_send, SlpSend slp_send);
  WakeupTimer(const WakeupTimer&) = delete;
  WakeupTimer& operator=(const WakeupTimer&) = delete;
  ~WakeupTimer();

  ResultCode start(std::uint32_t period_seconds, const SlpSearchOptions* slp_options);
  void stop();

 private:
  void run(std::optional<std::int32_t> slp_ttl);

  const std::string name_;
  const SnmpSend snmp_send_;
  const SlpSend slp_send_;

  std::mutex mutex_;  // start and stop may come from different threads
  ExclusiveName held_;
  UniqueFd timer_fd_;
  UniqueFd stop_fd_;
  std::thread thread_;
};

}  // namespace devlib

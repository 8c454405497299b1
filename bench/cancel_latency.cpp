// Cancel latency of the search: runs the library's search with the given
// values on a worker thread, calls kvt_lib_cancel at a random moment of one
// of its phases (wake-up wait, listening, gap requests and SLP completions,
// checks) and measures the time from the cancel to the search's return.
//
//   cancel_latency [--samples N] [--seed S] [--passes N] [--wake-wait S]
//                  [--reply-wait S] [--slp-wait S]
//
// Run it inside the test LAN with the simulator (bench/cancel_latency.sh
// does); the search reads the qolmax.ini staged next to the program. A
// first search runs to its end and gives each phase's time window; the
// samples then take the phases in turn, each at a uniformly random moment of
// that phase's window, and are counted under the phase the search was
// really in when the cancel came. Prints one line per sample and the
// percentiles per phase and overall.
//
// The search is kvt_lib_search's own: the library's environment, with thin
// wrappers around the waits that only note which phase the search is in.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "devlib/core/found_list.h"
#include "devlib/core/library.h"
#include "devlib/search/search.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

enum Phase : int { kStarting, kWakeWait, kListening, kGapsAndCompletions, kChecks, kPhaseCount };
constexpr std::array<const char*, kPhaseCount> kPhaseNames{"starting", "wake-up wait", "listening",
                                                           "gaps+completions", "checks"};
constexpr std::array kSampledPhases{kWakeWait, kListening, kGapsAndCompletions, kChecks};

struct Options {
  int samples = 100;
  unsigned seed = std::random_device{}();
  std::int32_t passes = 2;
  std::uint16_t wake_wait = 10;
  std::uint16_t reply_wait = 3;
  std::int32_t slp_wait = 3;
};

// Which phase one search is in, and when it entered each. Phases only move
// forward; the search's threads report, the bench thread reads.
class PhaseTracker {
 public:
  explicit PhaseTracker(std::int32_t passes) : listeners_(4 * passes), start_(Clock::now()) {
    entered_[kStarting] = start_;
  }
  void enter(Phase phase) {
    std::lock_guard lock(mutex_);
    if (phase <= phase_) return;
    for (int p = phase_ + 1; p <= phase; ++p) entered_[p] = Clock::now();
    phase_ = phase;
  }
  void listener_ended() {
    if (++listeners_ended_ == listeners_) enter(kGapsAndCompletions);
  }
  Phase phase() const {
    std::lock_guard lock(mutex_);
    return phase_;
  }
  // Seconds from the start to the phase's entry; nullopt if never entered.
  std::optional<double> entered(Phase phase) const {
    std::lock_guard lock(mutex_);
    if (phase > phase_) return std::nullopt;
    return Seconds(entered_[phase] - start_).count();
  }
  Clock::time_point start() const { return start_; }

 private:
  mutable std::mutex mutex_;
  Phase phase_ = kStarting;
  std::array<Clock::time_point, kPhaseCount> entered_{};
  std::atomic<int> listeners_ended_{0};
  const int listeners_;
  const Clock::time_point start_;
};

devlib::SearchEnvironment tracked_environment(PhaseTracker& tracker) {
  devlib::SearchEnvironment env = devlib::library_search_environment();
  env.wait = [&tracker, wait = env.wait](std::uint16_t seconds) {
    tracker.enter(kWakeWait);
    wait(seconds);
  };
  const auto track_listener = [&tracker](auto listen) {
    return [&tracker, listen](devlib::FoundDevice** head, auto argument) {
      tracker.enter(kListening);
      listen(head, argument);
      tracker.listener_ended();
    };
  };
  env.listen_v10 = track_listener(env.listen_v10);
  env.listen_v11 = track_listener(env.listen_v11);
  env.listen_snmp = track_listener(env.listen_snmp);
  env.listen_slp = track_listener(env.listen_slp);
  env.checks.ask = [&tracker, ask = env.checks.ask](devlib::CheckAsks& asks, std::uint16_t timeout,
                                                    std::size_t max_in_flight) {
    tracker.enter(kChecks);
    ask(asks, timeout, max_in_flight);
  };
  return env;
}

struct Run {
  devlib::ResultCode result = 0;
  Clock::time_point returned{};
};

Run search(const Options& options, PhaseTracker& tracker) {
  const devlib::SearchEnvironment env = tracked_environment(tracker);
  const devlib::SlpSearchOptions slp{5, options.slp_wait};
  devlib::FoundList found;
  Run run;
  run.result = devlib::search_with(env, "qolmax.ini", options.passes, options.wake_wait, options.reply_wait, &slp,
                                   found.head_address());
  run.returned = Clock::now();
  return run;
}

struct Window {
  double begin;
  double end;
};

// The phases' windows in seconds from the start, from one search run to its end.
std::array<Window, kPhaseCount> calibrate(const Options& options) {
  PhaseTracker tracker(options.passes);
  const Run run = search(options, tracker);
  const double total = Seconds(run.returned - tracker.start()).count();
  std::printf("calibration search: result %d, %.2f s\n", run.result, total);
  std::array<Window, kPhaseCount> windows{};
  for (int p = kStarting; p < kPhaseCount; ++p) {
    const double begin = tracker.entered(static_cast<Phase>(p)).value_or(total);
    double end = total;
    for (int q = p + 1; q < kPhaseCount; ++q) {
      if (const auto next = tracker.entered(static_cast<Phase>(q))) {
        end = *next;
        break;
      }
    }
    windows[p] = {begin, std::max(begin, end)};
    std::printf("  %-17s %6.2f .. %6.2f s\n", kPhaseNames[p], windows[p].begin, windows[p].end);
  }
  return windows;
}

struct Sample {
  Phase phase;
  double latency;
};

// Nearest rank: the smallest value with at least p of the samples at or below it.
double percentile(std::vector<double> sorted, double p) {
  const auto rank = static_cast<std::size_t>(std::ceil(p * static_cast<double>(sorted.size())));
  return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

void print_stats(const char* name, std::vector<double> latencies) {
  if (latencies.empty()) {
    std::printf("%-17s %4d\n", name, 0);
    return;
  }
  std::sort(latencies.begin(), latencies.end());
  std::printf("%-17s %4zu %8.3f %8.3f %8.3f %8.3f\n", name, latencies.size(), percentile(latencies, 0.50),
              percentile(latencies, 0.95), percentile(latencies, 0.99), latencies.back());
}

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) return false;
    const char* value = argv[++i];
    char* end = nullptr;
    const unsigned long number = std::strtoul(value, &end, 10);
    if (end == value || *end != '\0') return false;
    if (flag == "--seed") {
      options.seed = static_cast<unsigned>(number);
      continue;
    }
    if (number > 65535) return false;
    if (flag == "--samples") options.samples = static_cast<int>(number);
    else if (flag == "--passes") options.passes = static_cast<std::int32_t>(number);
    else if (flag == "--wake-wait") options.wake_wait = static_cast<std::uint16_t>(number);
    else if (flag == "--reply-wait") options.reply_wait = static_cast<std::uint16_t>(number);
    else if (flag == "--slp-wait") options.slp_wait = static_cast<std::int32_t>(number);
    else return false;
  }
  return options.samples > 0 && options.passes > 0;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr,
                 "usage: cancel_latency [--samples N] [--seed S] [--passes N] [--wake-wait S] [--reply-wait S] "
                 "[--slp-wait S]\n");
    return 2;
  }
  std::mt19937 random(options.seed);
  std::printf("seed %u, passes %d, wake-up wait %u s, reply wait %u s, SLP wait %d s\n", options.seed,
              options.passes, options.wake_wait, options.reply_wait, options.slp_wait);
  devlib::kvt_lib_startup();
  const std::array<Window, kPhaseCount> windows = calibrate(options);

  std::vector<Sample> samples;
  int over_before_cancel = 0;
  int not_cancel_code = 0;
  std::printf("%6s %-17s %8s %-17s %10s %6s\n", "sample", "aimed at", "cancel_s", "phase at cancel", "latency_s",
              "result");
  for (int i = 0; i < options.samples; ++i) {
    const Phase aimed = kSampledPhases[static_cast<std::size_t>(i) % kSampledPhases.size()];
    const Window w = windows[aimed];
    const double at = std::uniform_real_distribution<double>(w.begin, std::max(w.begin, w.end))(random);

    PhaseTracker tracker(options.passes);
    Run run;
    std::atomic<bool> over{false};
    std::thread worker([&] {
      run = search(options, tracker);
      over = true;
    });
    // A cancel before the search has cleared the flag would be lost.
    while (tracker.phase() < kWakeWait && !over) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_until(tracker.start() + std::chrono::duration_cast<Clock::duration>(Seconds(at)));
    const Phase phase = tracker.phase();
    const bool was_running = !over;
    const Clock::time_point cancelled = Clock::now();
    devlib::kvt_lib_cancel();
    worker.join();
    if (!was_running) {
      ++over_before_cancel;
      std::printf("%6d %-17s %8.2f %-17s %10s %6d\n", i + 1, kPhaseNames[aimed], at, "(over)", "-", run.result);
      continue;
    }
    const double latency = Seconds(run.returned - cancelled).count();
    if (run.result != 612) ++not_cancel_code;
    samples.push_back({phase, latency});
    std::printf("%6d %-17s %8.2f %-17s %10.3f %6d\n", i + 1, kPhaseNames[aimed], at, kPhaseNames[phase], latency,
                run.result);
    std::fflush(stdout);
  }
  devlib::kvt_lib_shutdown();

  std::printf("\nlatency from kvt_lib_cancel to the search's return, seconds\n");
  std::printf("%-17s %4s %8s %8s %8s %8s\n", "phase", "n", "p50", "p95", "p99", "max");
  std::vector<double> all;
  for (int p = kStarting; p < kPhaseCount; ++p) {
    std::vector<double> latencies;
    for (const Sample& s : samples) {
      if (s.phase == p) latencies.push_back(s.latency);
    }
    if (p != kStarting || !latencies.empty()) print_stats(kPhaseNames[p], latencies);
    all.insert(all.end(), latencies.begin(), latencies.end());
  }
  print_stats("all", all);
  std::printf("searches over before their cancel: %d; cancelled searches not returning 612: %d\n",
              over_before_cancel, not_cancel_code);
  return samples.empty() ? 1 : 0;
}

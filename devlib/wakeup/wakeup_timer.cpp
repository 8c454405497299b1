#include "devlib/core/secret_wipe.h"
#include "devlib/wakeup/wakeup_timer.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "devlib/core/library.h"
#include "devlib/config/library_config.h"
#include "devlib/platform/udp_socket.h"
#include "devlib/slp/slp_wakeup.h"
#include "devlib/snmp/snmp_build.h"
#include "devlib/snmp/snmp_transport.h"

namespace devlib {
namespace {

constexpr const char* kLimitedBroadcast = "255.255.255.255";
// The first burst goes out at once (10 microseconds after the start).
constexpr long kFirstBurstNs = 10'000;

WakeupTimer& process_timer() {
  static WakeupTimer timer(std::string(kWakeupTimerName), kvt_lib_wakeup_broadcast,
                           [](std::int32_t ttl) { (void)kvt_lib_wakeup(ttl); });
  return timer;
}

}  // namespace

void kvt_lib_wakeup_broadcast() {
  std::vector<std::uint8_t> request = snmp_build_wakeup_request(library_config().read_community);
  const WipeBytesOnExit wipe_community(request);
  if (request.empty()) return;
  UniqueFd fd = udp_open(AF_INET);
  if (!fd) return;
  if (udp_setup_broadcast(fd.get()) != rc::kSuccess) return;
  (void)snmp_send_v4(fd.get(), kLimitedBroadcast, request);
}

WakeupTimer::WakeupTimer(std::string name, SnmpSend snmp_send, SlpSend slp_send)
    : name_(std::move(name)), snmp_send_(std::move(snmp_send)), slp_send_(std::move(slp_send)) {}

WakeupTimer::~WakeupTimer() { stop(); }

ResultCode WakeupTimer::start(std::uint32_t period_seconds, const SlpSearchOptions* slp_options) {
  std::lock_guard lock(mutex_);
  if (held_.fd) return rc::kWakeupTimerExists;

  ExclusiveName name = claim_exclusive_name(name_);
  if (name.claim == NameClaim::kTaken) return rc::kWakeupTimerExists;
  if (name.claim != NameClaim::kHeld) return rc::kWakeupTimerNotCreated;

  UniqueFd timer(::timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC | TFD_NONBLOCK));
  UniqueFd stop_event(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
  if (!timer || !stop_event) return rc::kWakeupTimerNotCreated;

  itimerspec spec{};
  spec.it_value.tv_nsec = kFirstBurstNs;
  spec.it_interval.tv_sec = static_cast<time_t>(period_seconds);
  if (::timerfd_settime(timer.get(), 0, &spec, nullptr) != 0) return rc::kWakeupTimerNotSet;

  std::optional<std::int32_t> slp_ttl;
  if (slp_options != nullptr) slp_ttl = slp_options->ttl;
  held_ = std::move(name);
  timer_fd_ = std::move(timer);
  stop_fd_ = std::move(stop_event);
  try {
    thread_ = std::thread([this, slp_ttl] { run(slp_ttl); });
  } catch (const std::system_error&) {
    held_ = {};
    timer_fd_.reset();
    stop_fd_.reset();
    return rc::kWakeupTimerNotCreated;
  }
  return rc::kSuccess;
}

void WakeupTimer::stop() {
  std::lock_guard lock(mutex_);
  if (thread_.joinable()) {
    const std::uint64_t one = 1;
    // The thread wakes from its wait at once; a burst in progress completes.
    while (::write(stop_fd_.get(), &one, sizeof one) < 0 && errno == EINTR) {
    }
    thread_.join();
  }
  timer_fd_.reset();
  stop_fd_.reset();
  held_ = {};
}

void WakeupTimer::run(std::optional<std::int32_t> slp_ttl) {
  std::array<pollfd, 2> fds{pollfd{timer_fd_.get(), POLLIN, 0}, pollfd{stop_fd_.get(), POLLIN, 0}};
  const auto stop_requested = [&] {
    pollfd p{stop_fd_.get(), POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
  };
  for (;;) {
    // Wait for the timer (the first expiry comes at once).
    fds[0].revents = fds[1].revents = 0;
    const int ready = ::poll(fds.data(), fds.size(), -1);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if ((fds[1].revents & POLLIN) != 0) return;
    if ((fds[0].revents & POLLIN) == 0) continue;
    std::uint64_t expirations = 0;
    (void)::read(timer_fd_.get(), &expirations, sizeof expirations);

    snmp_send_();
    if (stop_requested()) return;
    if (slp_ttl) slp_send_(*slp_ttl);
    if (stop_requested()) return;
  }
}

ResultCode wakeup_timer_start(std::uint32_t period_seconds, const SlpSearchOptions* slp_options) {
  const ResultCode result = process_timer().start(period_seconds, slp_options);
  // kvt_lib_shutdown stops a wake-up that a search left running.
  if (result == rc::kSuccess) register_shutdown_hook(wakeup_timer_stop);
  return result;
}

void wakeup_timer_stop() { process_timer().stop(); }

}  // namespace devlib

#include "devlib/wakeup/wakeup_timer.h"

#include <arpa/inet.h>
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

namespace devlib {
namespace {

constexpr std::uint16_t kSnmpPort = 161;
// The first burst goes out at once (10 microseconds after the start).
constexpr long kFirstBurstNs = 10'000;

// Everything of the request after the community: GetRequest-PDU (length 91),
// request-id 1, error-status 0, error-index 0 and four bindings with NULL
// values (ifPhysAddress.1, sysObjectID.0 and two private identity variables).
constexpr std::array<std::uint8_t, 95> kWakeupPdu = {
    0xA0, 0x82, 0x00, 0x5B,                                      // GetRequest-PDU, length 91
    0x02, 0x01, 0x01, 0x02, 0x01, 0x00, 0x02, 0x01, 0x00,        // request-id, error-status, error-index
    0x30, 0x82, 0x00, 0x4E,                                      // bindings, length 78
    0x30, 0x82, 0x00, 0x0E, 0x06, 0x0A, 0x2B, 0x06, 0x01, 0x02,  // ifPhysAddress.1
    0x01, 0x02, 0x02, 0x01, 0x06, 0x01, 0x05, 0x00,              //
    0x30, 0x82, 0x00, 0x0C, 0x06, 0x08, 0x2B, 0x06, 0x01, 0x02,  // sysObjectID.0
    0x01, 0x01, 0x02, 0x00, 0x05, 0x00,                          //
    0x30, 0x82, 0x00, 0x10, 0x06, 0x0C, 0x2B, 0x06, 0x01, 0x04,  // 1.3.6.1.4.1.1602.1.1.1.1.0
    0x01, 0x8C, 0x42, 0x01, 0x01, 0x01, 0x01, 0x00, 0x05, 0x00,  //
    0x30, 0x82, 0x00, 0x14, 0x06, 0x10, 0x2B, 0x06, 0x01, 0x04,  // 1.3.6.1.4.1.1602.1.3.3.1.2.1.1.2.1
    0x01, 0x8C, 0x42, 0x01, 0x03, 0x03, 0x01, 0x02, 0x01, 0x01,  //
    0x02, 0x01, 0x05, 0x00,
};
constexpr std::size_t kMaxShortLength = 127;

WakeupTimer& process_timer() {
  static WakeupTimer timer(std::string(kWakeupTimerName), kvt_lib_wakeup_broadcast,
                           [](std::int32_t ttl) { (void)kvt_lib_wakeup(ttl); });
  return timer;
}

}  // namespace

std::vector<std::uint8_t> build_wakeup_request(std::string_view community) {
  if (community.size() > kMaxShortLength) return {};
  const std::size_t content = 3 + 2 + community.size() + kWakeupPdu.size();
  std::vector<std::uint8_t> out;
  out.reserve(4 + content);
  out.insert(out.end(), {0x30, 0x82, static_cast<std::uint8_t>(content >> 8), static_cast<std::uint8_t>(content)});
  out.insert(out.end(), {0x02, 0x01, 0x00});  // version SNMPv1
  out.insert(out.end(), {0x04, static_cast<std::uint8_t>(community.size())});
  out.insert(out.end(), community.begin(), community.end());
  out.insert(out.end(), kWakeupPdu.begin(), kWakeupPdu.end());
  return out;
}

void kvt_lib_wakeup_broadcast() {
  const std::vector<std::uint8_t> request = build_wakeup_request(library_config().read_community);
  if (request.empty()) return;
  UniqueFd fd = udp_open(AF_INET);
  if (!fd) return;
  if (udp_setup_broadcast(fd.get()) != rc::kSuccess) return;
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(kSnmpPort);
  to.sin_addr.s_addr = htonl(INADDR_BROADCAST);
  (void)::sendto(fd.get(), request.data(), request.size(), 0, reinterpret_cast<const sockaddr*>(&to), sizeof to);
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

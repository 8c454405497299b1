#include "devlib/snmp/snmp_request_batch.h"

#include <sys/epoll.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <deque>
#include <limits>

#include "devlib/core/cancel_flag.h"
#include "devlib/core/secret_wipe.h"
#include "devlib/platform/open_file_budget.h"
#include "devlib/platform/unique_fd.h"
#include "devlib/snmp/snmp_ber.h"
#include "devlib/snmp/snmp_request_id.h"
#include "devlib/snmp/snmp_target.h"
#include "devlib/snmp/snmp_transport.h"

namespace devlib {
namespace {

using Clock = std::chrono::steady_clock;

// The epoll tag of the cancel descriptor; requests are tagged by number.
constexpr std::uint64_t kCancelTag = std::numeric_limits<std::uint64_t>::max();
// Datagrams read from one socket per wake-up: a flood on one socket must not
// starve the others (its remainder is read on the next round).
constexpr int kReadsPerWakeup = 16;
constexpr int kEventsPerWait = 256;

}  // namespace

// One run of the batch: the sockets in flight, in send order (which is also
// deadline order, every request having the same reply wait).
class SnmpRequestBatch::Run {
 public:
  Run(SnmpRequestBatch& batch, std::uint16_t timeout, std::size_t max_open)
      : batch_(batch), timeout_(std::chrono::seconds(timeout)), max_open_(max_open == 0 ? 1 : max_open),
        sockets_(batch.requests_.size()) {}

  ResultCode go(bool end_on_cancel) {
    epoll_.reset(::epoll_create1(EPOLL_CLOEXEC));
    if (!epoll_) return fail_all(rc::kWaitFailed);
    if (end_on_cancel && cancel_event_fd() >= 0) watch(cancel_event_fd(), kCancelTag);
    for (;;) {
      if (end_on_cancel && cancel_requested()) return cancel_rest();
      start_while_room();
      expire(Clock::now());
      if (open_ == 0 && next_ == batch_.requests_.size()) return rc::kSuccess;
      if (open_ == 0) continue;
      if (!wait_and_read()) return fail_all(rc::kWaitFailed);
    }
  }

 private:
  void watch(int fd, std::uint64_t tag) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = tag;
    (void)::epoll_ctl(epoll_.get(), EPOLL_CTL_ADD, fd, &event);
  }

  void start_while_room() {
    while (next_ < batch_.requests_.size() && open_ < max_open_) {
      if (!start(next_)) return;  // no descriptor now: wait for one to close
      ++next_;
    }
  }

  // false only when no socket could be had while others are open.
  bool start(std::size_t i) {
    UniqueFd fd;
    const ResultCode r = open_and_send(batch_.requests_[i], fd);
    if (r == kNoDescriptorNow) return false;
    if (r != rc::kSuccess) {
      finish(i, r);
      return true;
    }
    watch(fd.get(), i);
    sockets_[i] = std::move(fd);
    in_flight_.push_back({i, Clock::now() + timeout_});
    ++open_;
    return true;
  }

  // Out of descriptors while some are open: not a failure of this request,
  // which goes out once one of them closes.
  static constexpr ResultCode kNoDescriptorNow = -1;

  ResultCode open_and_send(Request& request, UniqueFd& fd) {
    SnmpTarget target;
    ResultCode r = request.family == AF_INET ? snmp_target_v4(request.address.c_str(), batch_.port_, target)
                                             : snmp_target_v6(request.address.c_str(), batch_.port_, target);
    if (r != rc::kSuccess) return r;
    errno = 0;
    r = snmp_open_unicast(target, fd);
    if (!fd && (errno == EMFILE || errno == ENFILE) && open_ > 0) {
      max_open_ = open_;
      return kNoDescriptorNow;
    }
    if (r != rc::kSuccess) return r;
    wipe_secret(request.sent);
    request.sent = snmp_with_fresh_request_id(batch_.messages_[request.message].bytes);
    if (request.sent.empty()) return rc::kInvalidArgument;
    const ssize_t sent = ::send(fd.get(), request.sent.data(), request.sent.size(), 0);
    return sent >= 0 && static_cast<std::size_t>(sent) == request.sent.size() ? rc::kSuccess : rc::kSendFailed;
  }

  void finish(std::size_t i, ResultCode result) {
    batch_.requests_[i].result = result;
    if (sockets_[i]) {
      sockets_[i].reset();  // closing also takes it out of the epoll set
      --open_;
    }
  }

  void expire(Clock::time_point now) {
    while (!in_flight_.empty()) {
      const auto& [i, deadline] = in_flight_.front();
      if (batch_.requests_[i].result == 0) {
        if (deadline > now) return;
        finish(i, rc::kNoReply);
      }
      in_flight_.pop_front();
    }
  }

  int wait_ms() const {
    for (const auto& [i, deadline] : in_flight_) {
      if (batch_.requests_[i].result != 0) continue;
      const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
      return left > 0 ? static_cast<int>(left) : 0;
    }
    return 0;
  }

  bool wait_and_read() {
    std::array<epoll_event, kEventsPerWait> events{};
    const int n = ::epoll_wait(epoll_.get(), events.data(), kEventsPerWait, wait_ms());
    if (n < 0) return errno == EINTR;
    for (int k = 0; k < n; ++k) {
      if (events[k].data.u64 == kCancelTag) continue;  // seen at the top of the loop
      read_replies(static_cast<std::size_t>(events[k].data.u64));
    }
    return true;
  }

  // Like the single request: datagrams that are empty, too long or no reply
  // to this request are dropped and the request waits on.
  void read_replies(std::size_t i) {
    const std::vector<std::uint8_t>& message = batch_.requests_[i].sent;
    for (int reads = 0; reads < kReadsPerWakeup && sockets_[i]; ++reads) {
      std::array<std::uint8_t, kSnmpReceiveSize> area{};
      const WipeOnExit wipe(area);
      sockaddr_storage from{};
      socklen_t from_size = sizeof from;
      const ssize_t got = ::recvfrom(sockets_[i].get(), area.data(), area.size(), MSG_TRUNC | MSG_DONTWAIT,
                                     reinterpret_cast<sockaddr*>(&from), &from_size);
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
      if (got <= 0 || static_cast<std::size_t>(got) > area.size()) continue;  // an ICMP error or a bad datagram
      const std::span<const std::uint8_t> bytes = std::span(area).first(static_cast<std::size_t>(got));
      if (!snmp_reply_answers(message, bytes)) continue;
      batch_.requests_[i].answer = static_cast<int>(batch_.answers_.size());
      batch_.answers_.push_back({std::vector<std::uint8_t>(bytes.begin(), bytes.end()), from});
      finish(i, rc::kSuccess);
    }
  }

  ResultCode cancel_rest() {
    for (std::size_t i = 0; i < batch_.requests_.size(); ++i) {
      if (batch_.requests_[i].result == 0) finish(i, rc::kSearchCancelled);
    }
    return rc::kSearchCancelled;
  }

  ResultCode fail_all(ResultCode code) {
    // Requests already sent lose their wait; those not yet sent never go.
    for (std::size_t i = 0; i < batch_.requests_.size(); ++i) {
      if (batch_.requests_[i].result == 0) finish(i, code);
    }
    return rc::kSuccess;
  }

  struct InFlight {
    std::size_t request;
    Clock::time_point deadline;
  };
  SnmpRequestBatch& batch_;
  std::chrono::milliseconds timeout_;
  std::size_t max_open_;
  std::vector<UniqueFd> sockets_;
  std::deque<InFlight> in_flight_;
  UniqueFd epoll_;
  std::size_t next_ = 0;
  std::size_t open_ = 0;
};

SnmpRequestBatch::~SnmpRequestBatch() {
  for (Message& m : messages_) wipe_secret(m.bytes);
  for (Request& r : requests_) wipe_secret(r.sent);
  for (Answer& a : answers_) wipe_secret(a.bytes);
}

std::size_t SnmpRequestBatch::add_get_message(std::span<const SnmpVarCode> codes) {
  SnmpBuffer buffer{};
  const WipeOnExit wipe(buffer);
  const std::size_t length = snmp_build_get(codes, buffer);
  messages_.push_back({std::vector<std::uint8_t>(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(length)),
                       std::vector<SnmpVarCode>(codes.begin(), codes.end())});
  return messages_.size() - 1;
}

std::size_t SnmpRequestBatch::add_identify_message() {
  messages_.push_back({snmp_build_identify_request(), {}});
  return messages_.size() - 1;
}

std::size_t SnmpRequestBatch::add(int family, std::string_view address, std::size_t message) {
  requests_.push_back({std::string(address), message, family, 0, -1, {}});
  return requests_.size() - 1;
}

std::size_t SnmpRequestBatch::add_v4(std::string_view address, std::size_t message) {
  return add(AF_INET, address, message);
}

std::size_t SnmpRequestBatch::add_v6(std::string_view address, std::size_t message) {
  return add(AF_INET6, address, message);
}

ResultCode SnmpRequestBatch::run(std::uint16_t timeout, std::size_t max_open, bool end_on_cancel) {
  for (Request& r : requests_) {
    // An empty message (a GET too large to build) is refused as the single
    // request refuses it.
    r.result = messages_[r.message].bytes.empty() ? rc::kInvalidArgument : 0;
    r.answer = -1;
  }
  for (Answer& a : answers_) wipe_secret(a.bytes);
  answers_.clear();
  // The budget outlives the run: its sockets are closed before the limit
  // goes back.
  const OpenFileBudget budget(std::min(max_open, requests_.size()));
  return Run(*this, timeout, budget.size()).go(end_on_cancel);
}

std::span<const std::uint8_t> SnmpRequestBatch::reply(std::size_t request) const {
  const int a = requests_[request].answer;
  return a < 0 ? std::span<const std::uint8_t>() : std::span<const std::uint8_t>(answers_[a].bytes);
}

const sockaddr_storage* SnmpRequestBatch::sender(std::size_t request) const {
  const int a = requests_[request].answer;
  return a < 0 ? nullptr : &answers_[a].from;
}

}  // namespace devlib

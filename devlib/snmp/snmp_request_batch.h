#pragma once
// Many SNMP requests in flight at once, each on its own connected socket,
// all waited for with one epoll wait on the calling thread. Each request
// behaves exactly as the single request of snmp_transport.h: sent once, its
// own reply-wait counted from its send, only a GetResponse with its own
// request-id from its own target taken, nothing retransmitted. What the
// batch changes is the cost of silence: a printer that never answers holds
// a socket for a reply wait, not a thread, so a large fleet's silent
// printers all wait side by side.
//
// Requests that ask the same (GET of the same codes, identification) share
// one message; each goes out with a fresh request-id of its own. The
// messages carry the community and are wiped with the batch, and so are the
// replies.

#include <sys/socket.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "devlib/core/result_code.h"
#include "devlib/snmp/snmp_build.h"
#include "devlib/snmp/snmp_var_code.h"

namespace devlib {

class SnmpRequestBatch {
 public:
  explicit SnmpRequestBatch(std::uint16_t port = kSnmpPort) : port_(port) {}
  SnmpRequestBatch(const SnmpRequestBatch&) = delete;
  SnmpRequestBatch& operator=(const SnmpRequestBatch&) = delete;
  ~SnmpRequestBatch();

  // A message for add_v4/add_v6; returns its number.
  std::size_t add_get_message(std::span<const SnmpVarCode> codes);
  std::size_t add_identify_message();

  // One request of the message to a numeric address text; requests go out
  // in the order added. Returns the request's number.
  std::size_t add_v4(std::string_view address, std::size_t message);
  std::size_t add_v6(std::string_view address, std::size_t message);

  // Sends every request, at most `max_open` sockets open at once and never
  // more than the open-file limit leaves room for (OpenFileBudget; a
  // request waits for a free socket), and waits for the replies, each
  // `timeout` seconds from its own send. With `end_on_cancel`, a cancel ends the whole batch
  // at once: 612, and every request without a reply by then has 612. Else 1.
  ResultCode run(std::uint16_t timeout, std::size_t max_open, bool end_on_cancel = true);

  std::size_t size() const { return requests_.size(); }
  // As the single request would return: 1 reply taken; 1000 no reply in
  // time; 210 the wait failed; 612 cancelled or never sent; the set-up and
  // send codes (201, 202, 204, 206, 208, 214, 224).
  ResultCode result(std::size_t request) const { return requests_[request].result; }
  // The reply's bytes (empty without a reply) and its sender.
  std::span<const std::uint8_t> reply(std::size_t request) const;
  const sockaddr_storage* sender(std::size_t request) const;
  // The codes a GET message asks for, for decoding its replies.
  std::span<const SnmpVarCode> message_codes(std::size_t message) const { return messages_[message].codes; }
  std::size_t message_of(std::size_t request) const { return requests_[request].message; }

 private:
  struct Message {
    std::vector<std::uint8_t> bytes;
    std::vector<SnmpVarCode> codes;
  };
  struct Request {
    std::string address;
    std::size_t message = 0;
    int family = 0;
    ResultCode result = 0;  // 0 while not finished
    int answer = -1;        // index into answers_
    std::vector<std::uint8_t> sent;  // the message with this request's own request-id
  };
  struct Answer {
    std::vector<std::uint8_t> bytes;
    sockaddr_storage from{};
  };
  class Run;

  std::size_t add(int family, std::string_view address, std::size_t message);

  std::uint16_t port_;
  std::vector<Message> messages_;
  std::vector<Request> requests_;
  std::vector<Answer> answers_;
};

}  // namespace devlib

#include "devlib/search/search_gaps.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <span>
#include <string>
#include <vector>

#include "devlib/core/cancel_flag.h"
#include "devlib/p33717/p33717_message.h"
#include "devlib/p33717/p33717_reply.h"
#include "devlib/p33717/p33717_transport.h"
#include "devlib/platform/interface_send.h"
#include "devlib/platform/udp_socket.h"
#include "devlib/search/search_checks.h"
#include "devlib/slp/slp_unicast_ask.h"
#include "devlib/snmp/snmp_build.h"
#include "devlib/snmp/snmp_identity.h"
#include "devlib/snmp/snmp_transport.h"

namespace devlib {
namespace {

bool listed(FoundDevice* list, const DeviceRecord& record) {
  return found_list_find_by_mac(&record, list) != nullptr;
}

constexpr std::size_t kIdentifyReceiveSize = 1024;

enum class Ask { kV11Read, kSnmpIdentify, kV10Read, kSlpAttributes };

struct Gap {
  Ask ask;
  DeviceRecord heard;  // what the other method told: the MAC, the address
  DeviceRecord answer{};
  bool answered = false;
};

std::vector<Gap> find_gaps(const GapLists& lists, const std::function<bool(const DeviceRecord&)>& supported,
                           bool ask_slp) {
  std::vector<Gap> gaps;
  for (const FoundDevice* node = *lists.v10; node != nullptr; node = node->next) {
    // With an SNMP find the merge takes it as a v1.0 printer already. A MAC
    // two senders claimed is asked nothing: its address may be a claimant's.
    if (node->record.mac_conflict != 0 || listed(*lists.v11, node->record) || listed(*lists.snmp, node->record)) {
      continue;
    }
    gaps.push_back({Ask::kV11Read, node->record});
    gaps.push_back({Ask::kSnmpIdentify, node->record});
  }
  for (const FoundDevice* node = *lists.snmp; node != nullptr; node = node->next) {
    // An SLP find is completed over SNMP by the merge.
    if (node->record.mac_conflict != 0 || !supported(node->record) || listed(*lists.v10, node->record) ||
        listed(*lists.v11, node->record) || listed(*lists.slp, node->record)) {
      continue;
    }
    gaps.push_back({Ask::kV10Read, node->record});
    if (ask_slp) gaps.push_back({Ask::kSlpAttributes, node->record});
  }
  return gaps;
}

ResultCode ask(Gap& gap, const GapRequests& requests, std::uint16_t wait) {
  // A read named by MAC is broadcast: only on the printer's link.
  const AimedAt aimed(gap.heard);
  switch (gap.ask) {
    case Ask::kV11Read: return requests.read_p33717(true, gap.heard.mac_address, wait, gap.answer);
    case Ask::kV10Read: return requests.read_p33717(false, gap.heard.mac_address, wait, gap.answer);
    case Ask::kSnmpIdentify: {
      const std::string address(field_text(gap.heard.ipv4_address));
      return requests.identify_snmp(address.c_str(), wait, gap.answer);
    }
    case Ask::kSlpAttributes: {
      const std::string address(field_text(gap.heard.ipv4_address));
      return requests.ask_slp(address.c_str(), wait, gap.answer);
    }
  }
  return rc::kInvalidArgument;
}

FoundDevice** list_for(const GapLists& lists, Ask ask) {
  switch (ask) {
    case Ask::kV11Read: return lists.v11;
    case Ask::kV10Read: return lists.v10;
    case Ask::kSnmpIdentify: return lists.snmp;
    case Ask::kSlpAttributes: return lists.slp;
  }
  return nullptr;
}

}  // namespace

std::size_t search_fill_gaps(const GapLists& lists, const std::function<bool(const DeviceRecord&)>& supported,
                             const GapRequests& requests, std::uint16_t wait, std::size_t max_in_flight) {
  if (!requests.usable() || lists.v10 == nullptr || lists.v11 == nullptr || lists.snmp == nullptr ||
      lists.slp == nullptr) {
    return 0;
  }
  std::vector<Gap> gaps = find_gaps(lists, supported, static_cast<bool>(requests.ask_slp));
  run_bounded(gaps.size(), max_in_flight, [&](std::size_t i) {
    if (cancel_requested()) return;
    Gap& gap = gaps[i];
    // Whoever answers at that address or for that MAC must be the printer
    // the other method heard.
    gap.answered = ask(gap, requests, wait) == rc::kSuccess && gap.answer.mac_address == gap.heard.mac_address;
    // The answer came over the link the printer was heard on.
    if (gap.answered && gap.answer.heard_on[0] == '\0') gap.answer.heard_on = gap.heard.heard_on;
  });
  std::size_t taken = 0;
  for (const Gap& gap : gaps) {
    if (!gap.answered) continue;
    found_list_append_unique(list_for(lists, gap.ask), gap.answer);
    ++taken;
  }
  return taken;
}

GapRequests library_gap_requests() {
  GapRequests requests;
  requests.read_p33717 = [](bool v11, const MacAddress& mac, std::uint16_t wait, DeviceRecord& record) {
    const UniqueFd fd = udp_open(AF_INET);
    if (!fd) return rc::kSocketNotCreated;
    if (const ResultCode bound = udp_setup_broadcast(fd.get()); bound != rc::kSuccess) return bound;
    const P33717Version version = v11 ? P33717Version::v11 : P33717Version::v10;
    const P33717Message read = p33717_build_request(version, P33717Command::read, mac);
    if (const ResultCode sent = p33717_send(fd.get(), read); sent != rc::kSuccess) return sent;
    DeviceRecord expected{};
    expected.mac_address = mac;
    P33717Datagram reply;
    if (const ResultCode got = p33717_receive_for(fd.get(), wait, reply, &expected, &read); got != rc::kSuccess) {
      return got;
    }
    record = DeviceRecord{};
    p33717_read_reply(reply, record, v11);
    return rc::kSuccess;
  };
  requests.identify_snmp = [](const char* address, std::uint16_t wait, DeviceRecord& record) {
    // As large as the broadcast listener's: the same reply, sent to us alone.
    std::vector<std::uint8_t> area(kIdentifyReceiveSize);
    std::size_t received = 0;
    if (const ResultCode got = snmp_request_v4(address, snmp_build_identify_request(), wait, area, received);
        got != rc::kSuccess) {
      return got;
    }
    record = DeviceRecord{};
    return snmp_parse_broadcast_reply(std::span(area).first(received), record) ? rc::kSuccess : rc::kSnmpErrorStatus;
  };
  requests.ask_slp = [](const char* address, std::uint16_t wait, DeviceRecord& record) {
    // The address comes from another method's reply: unicast only, and only
    // the host at that address is heard.
    return slp_ask_attributes_unicast(address, wait, record);
  };
  return requests;
}

}  // namespace devlib

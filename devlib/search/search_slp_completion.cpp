#include "devlib/search/search_slp_completion.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "devlib/core/cancel_flag.h"
#include "devlib/search/search_checks.h"
#include "devlib/settings/settings_read.h"
#include "devlib/snmp/snmp_request_batch.h"
#include "devlib/snmp/snmp_transport.h"

namespace devlib {
namespace {

using C = SnmpVarCode;

// The reads after the kind check. They ask for different variables and none
// of their results decides anything, so they all go out side by side: a
// lost reply costs one reply wait instead of one wait per read.
enum Read : std::size_t { kBasics, kMethods, kSwitches, kGateway, kManual, kDhcpv6, kStateless, kLinkLocal, kReads };
static_assert(kSlpCompletionRequests == 1 + kReads, "the kind check and every read");
constexpr std::array kKindCodes{C::kKindCheck};
constexpr std::array kBasicsCodes{C::kSubnetMask,       C::kExtValue,  C::kNetwareEnabled,
                                  C::kNetwareFrameCode, C::kAppletalk, C::kInterfaceInfo};
constexpr std::array kSwitchesCodes{C::kIpv6Enabled, C::kIpv6ManualEnabled, C::kDhcpv6Enabled,
                                    C::kIpv6StatelessEnabled};
constexpr std::array kGatewayCodes{C::kIpv6GatewayPrefixLength, C::kIpv6Gateway};
constexpr std::array kManualCodes{C::kIpv6ManualPrefixLength, C::kIpv6ManualAddress};
constexpr std::array kDhcpv6Codes{C::kDhcpv6Address};
constexpr std::array kStatelessCodes{C::kStatelessAddress};
constexpr std::array kLinkLocalCodes{C::kIpv6LinkLocalAddress};
constexpr std::array<std::span<const SnmpVarCode>, kReads> kReadCodes{
    kBasicsCodes, kIpv4MethodCodes, kSwitchesCodes, kGatewayCodes,
    kManualCodes, kDhcpv6Codes,     kStatelessCodes, kLinkLocalCodes};

struct ReadBlocks {
  std::array<SnmpValueBlock, kReads> block{};
  std::array<ResultCode, kReads> result{};
};

std::int16_t netware_frame_from(const SnmpValueBlock& block) {
  if (block.netware_enabled != kSwitchOn) return 0;
  // Unlike the settings read, the completion keeps a code outside the
  // mapping as it was read.
  const int bit = netware_bit_from_snmp_code(block.netware_frame_code);
  return static_cast<std::int16_t>(bit != 0 ? bit : block.netware_frame_code);
}

std::uint8_t switch_from(std::int32_t value) { return value == kSwitchOn ? kSwitchOn : kSwitchOff; }

void fill_record(DeviceRecord& record, const ReadBlocks& reads) {
  const SnmpValueBlock& basics = reads.block[kBasics];
  set_field_text(record.subnet_mask, field_text(basics.subnet_mask));
  record.ext_value = basics.ext_value;
  record.appletalk_state = basics.appletalk;
  record.interface_info = basics.interface_info;
  record.netware_frame_type = netware_frame_from(basics);

  // A failed methods read leaves the switches as they were and no flags.
  DeviceRecord methods = record;
  record.ipv4_method_flags =
      reads.result[kMethods] == rc::kSuccess ? ipv4_methods_from(reads.block[kMethods], methods) : 0;
  record.ipv4_bootp = methods.ipv4_bootp;
  record.ipv4_rarp = methods.ipv4_rarp;
  record.ipv4_dhcp = methods.ipv4_dhcp;

  const SnmpValueBlock& switches = reads.block[kSwitches];
  const SnmpValueBlock& gateway = reads.block[kGateway];
  // A printer completed over SNMP has no port-33717 v1.0 find beside it to
  // tell that it lacks IPv6 settings; its own silence on the switch tells,
  // and a later write must then leave IPv6 alone (listed as off, every write
  // would send it the switch it does not have and fail there).
  const bool lacks_ipv6 = switches.ipv6_enabled == kIpv6NotPresent;
  record.ipv6_enabled = lacks_ipv6 ? kIpv6NotPresent : switch_from(switches.ipv6_enabled);
  record.ipv6_gateway_prefix_length = static_cast<std::int16_t>(gateway.ipv6_gateway_prefix_length);
  set_field_text(record.ipv6_gateway, field_text(gateway.ipv6_gateway));

  const SnmpValueBlock& manual = reads.block[kManual];
  record.ipv6_manual_enabled = switch_from(switches.ipv6_manual_enabled);
  record.ipv6_manual_prefix_length = static_cast<std::int16_t>(manual.ipv6_manual_prefix_length);
  set_field_text(record.ipv6_manual_address, field_text(manual.ipv6_manual_address));

  record.dhcpv6_enabled = switch_from(switches.dhcpv6_enabled);
  set_field_text(record.dhcpv6_address, field_text(reads.block[kDhcpv6].dhcpv6_address));

  record.ipv6_stateless_enabled = switch_from(switches.ipv6_stateless_enabled);
  set_field_text(record.ipv6_stateless_addresses[0], field_text(reads.block[kStateless].stateless_address));

  set_field_text(record.ipv6_link_local_address, field_text(reads.block[kLinkLocal].ipv6_link_local_address));
}

// The result of one GET in a batch as snmp_get_v4 would give it: the
// transport's code, or the decode's once a reply came.
ResultCode decoded(const SnmpRequestBatch& batch, std::size_t request, SnmpValueBlock& block) {
  const ResultCode r = batch.result(request);
  if (r != rc::kSuccess) return r;
  return snmp_decode_get_reply(batch.message_codes(batch.message_of(request)), batch.reply(request), block);
}

// The kind check of every record; the indexes of those that go on.
std::vector<std::size_t> check_kinds(std::span<DeviceRecord> records, std::span<ResultCode> results,
                                     std::size_t max_in_flight, std::uint16_t port) {
  SnmpRequestBatch batch(port);
  const std::size_t kind = batch.add_get_message(kKindCodes);
  for (const DeviceRecord& r : records) batch.add_v4(field_text(r.ipv4_address), kind);
  batch.run(kSlpCompletionTimeout, max_in_flight);
  std::vector<std::size_t> going;
  for (std::size_t i = 0; i < records.size(); ++i) {
    SnmpValueBlock block{};
    results[i] = decoded(batch, i, block);
    if (results[i] == rc::kSearchCancelled) continue;
    if (results[i] != rc::kNotProductFamily && results[i] != rc::kNoReply) going.push_back(i);
  }
  return going;
}

}  // namespace

void slp_complete_all_over_snmp(std::span<DeviceRecord> records, std::span<ResultCode> results,
                                std::size_t max_in_flight, std::uint16_t port) {
  std::fill(results.begin(), results.end(), rc::kSearchCancelled);
  if (cancel_requested()) return;
  const std::vector<std::size_t> going = check_kinds(records, results, max_in_flight, port);
  if (cancel_requested()) {
    for (std::size_t i : going) results[i] = rc::kSearchCancelled;
    return;
  }

  SnmpRequestBatch batch(port);
  std::array<std::size_t, kReads> message{};
  for (std::size_t read = 0; read < kReads; ++read) message[read] = batch.add_get_message(kReadCodes[read]);
  for (std::size_t i : going) {
    for (std::size_t read = 0; read < kReads; ++read) batch.add_v4(field_text(records[i].ipv4_address), message[read]);
  }
  if (batch.run(kSlpCompletionTimeout, max_in_flight) == rc::kSearchCancelled) {
    for (std::size_t i : going) results[i] = rc::kSearchCancelled;
    return;
  }
  for (std::size_t g = 0; g < going.size(); ++g) {
    ReadBlocks reads;
    for (std::size_t read = 0; read < kReads; ++read) {
      reads.result[read] = decoded(batch, g * kReads + read, reads.block[read]);
    }
    fill_record(records[going[g]], reads);
    results[going[g]] = rc::kSuccess;
  }
}

ResultCode slp_complete_over_snmp(DeviceRecord& record, std::uint16_t port) {
  ResultCode result = rc::kSearchCancelled;
  // One kind check, then its reads all at once.
  slp_complete_all_over_snmp(std::span(&record, 1), std::span(&result, 1), kReads, port);
  return result;
}

SlpCompletions slp_completions_of(SlpCompletion single) {
  return [single = std::move(single)](std::span<DeviceRecord> records, std::span<ResultCode> results,
                                      std::size_t max_in_flight) {
    std::fill(results.begin(), results.end(), rc::kSearchCancelled);
    run_bounded(records.size(), max_in_flight, [&](std::size_t i) {
      if (!cancel_requested()) results[i] = single(records[i]);
    });
  };
}

SlpCompletion slp_completion_of(SlpCompletions many) {
  return [many = std::move(many)](DeviceRecord& record) {
    ResultCode result = rc::kSearchCancelled;
    many(std::span(&record, 1), std::span(&result, 1), kReads);
    return result;
  };
}

}  // namespace devlib

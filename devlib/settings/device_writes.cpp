/*
 * Writes a printer's name or location, reads its identity back, and resets its network settings.
 * The two text writes share one routine: it sends an SNMP SET and, when no reply comes, runs the
 * read-back and compares the reported text with the wanted one. The read-back joins two sources,
 * an SNMP identification and then a port-33717 status reply, and checks that both carry the same
 * physical address when SNMP supplied one. The reset is a single SET that needs no record.
 */
#include "devlib/settings/device_writes.h"

#include <arpa/inet.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "devlib/core/address_family.h"
#include "devlib/core/byte_reader.h"
#include "devlib/core/cancel_flag.h"
#include "devlib/core/secret_wipe.h"
#include "devlib/p33717/p33717_transport.h"
#include "devlib/platform/udp_socket.h"
#include "devlib/snmp/snmp_transport.h"

namespace devlib {
namespace {

constexpr std::size_t kReplyArea = 1024;

// INET_ADDRSTRLEN has room for the longest dotted form and its terminator, so the conversion
// cannot run out of space.
std::string dotted(const Ipv4Bytes& address) {
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, address.data(), text, sizeof text);
  return text;
}

ResultCode set_text_v4(SnmpVarCode which, const Ipv4Bytes* address, const char* text, std::size_t length,
                       WritePorts ports, bool* answered_no) {
  // Cleared before the first return, so it ends up true only where a reply was received and did
  // not accept the SET.
  if (answered_no != nullptr) *answered_no = false;
  const ResultCode refused = which == SnmpVarCode::kMachineName ? rc::kNameNotConfirmed : rc::kLocationNotConfirmed;
  if (address == nullptr || (text == nullptr && length != 0)) return rc::kInvalidArgument;
  // A null text of length 0 counts as the empty text. The length is cut before the SET is built,
  // so the read-back is compared with what was really sent: 40 bytes without a NUL are compared as
  // their first 32 characters.
  const std::string_view wanted(text == nullptr ? "" : text, text == nullptr ? 0 : ::strnlen(text, std::min(length, kSnmpMaxTextSet)));

  std::vector<std::uint8_t> message = snmp_build_text_set(which, wanted);
  // Declared right after the message is built, so every later return wipes the bytes.
  const WipeBytesOnExit wipe_community(message);
  if (message.empty()) return rc::kNameLocationNotSent;
  const std::string target = dotted(*address);
  std::array<std::uint8_t, kReplyArea> reply{};
  std::size_t received = 0;
  const ResultCode waited = snmp_request_v4(target.c_str(), message, kTextSetWait, reply, received, ports.snmp);
  // Both codes mean that nothing reached the printer, so they become one result; a failure while
  // waiting keeps its own code, because the SET may have arrived.
  if (waited == rc::kSendFailed || waited == rc::kAddressNotUsable) return rc::kNameLocationNotSent;
  if (waited == rc::kSuccess) {
    if (snmp_set_reply_accepted(std::span<const std::uint8_t>(reply.data(), received))) return rc::kSuccess;
    if (answered_no != nullptr) *answered_no = true;
    return refused;
  }
  if (waited != rc::kNoReply) return waited;

  // Printers may restart their network side after such a SET and stay
  // silent: what they now report decides.
  ReadbackEntry entry{};
  // The cause of a failed read-back is dropped: without a report the write counts as unconfirmed.
  if (device_readback_v4(&entry, address, kTextSetWait, ports) != rc::kSuccess) return refused;
  const auto& field = which == SnmpVarCode::kMachineName ? entry.machine_name : entry.location;
  return field_text(field) == wanted ? rc::kSuccess : refused;
}

// The port needs converting to network order; the address bytes are already in that order and are
// copied as they are.
sockaddr_in unicast(const Ipv4Bytes& address, std::uint16_t port) {
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  std::memcpy(&to.sin_addr, address.data(), address.size());
  return to;
}

}  // namespace

ResultCode readback_complete_from_p33717(std::span<const std::uint8_t> reply, ReadbackEntry& entry) {
  const ByteReader reader(reply);
  const auto mac = reader.view_at(p33717_offset::kMacAddress, kP33717MacSize);
  const auto aux_word = reader.be16_at(p33717_offset::kAuxWord);
  // The twelve bytes are the address (0 to 3), then mask and gateway together (4 to 11). The
  // single-byte reads further down are dereferenced without a test, so their offsets must stay
  // inside the ranges checked here.
  const auto addresses = reader.view_at(p33717_offset::kIpv4Address, 12);
  if (!mac || !aux_word || !addresses) return rc::kReceiveFailed;  // too short to be a printer's answer
  entry.aux_word = *aux_word;
  entry.netware_frame_type = *reader.u8_at(p33717_offset::kNetwareFrameType);
  entry.aux_byte = *reader.u8_at(p33717_offset::kAuxByte);
  entry.ipv4_method_flags = *reader.u8_at(p33717_offset::kIpv4Method);
  entry.appletalk_state = *reader.u8_at(p33717_offset::kAppletalkState);
  // An address that SNMP reported is kept; the reply's own fills the gap only when the entry holds
  // four zeros.
  if (entry.ipv4_address == Ipv4Bytes{}) std::copy_n(addresses->begin(), 4, entry.ipv4_address.begin());
  std::copy_n(addresses->begin() + 4, 8, entry.mask_and_gateway.begin());
  // Compared last, after the other fields were overwritten, so a caller that must not see a mixed
  // entry has to pass a scratch one, as device_readback_v4 does.
  if (entry.mac_address == MacAddress{}) {
    std::copy(mac->begin(), mac->end(), entry.mac_address.begin());
  } else if (!std::equal(mac->begin(), mac->end(), entry.mac_address.begin())) {
    return rc::kWrongDevice;
  }
  return rc::kSuccess;
}

ResultCode device_set_name_v4(const Ipv4Bytes* address, const char* text, std::size_t length, WritePorts ports,
                              bool* answered_no) {
  return set_text_v4(SnmpVarCode::kMachineName, address, text, length, ports, answered_no);
}

ResultCode device_set_location_v4(const Ipv4Bytes* address, const char* text, std::size_t length, WritePorts ports,
                                  bool* answered_no) {
  return set_text_v4(SnmpVarCode::kLocation, address, text, length, ports, answered_no);
}

ResultCode device_readback_v4(ReadbackEntry* entry, const Ipv4Bytes* address, std::uint16_t timeout,
                              WritePorts ports) {
  if (entry == nullptr || address == nullptr) return rc::kInvalidArgument;
  *entry = ReadbackEntry{};
  // Collects both parts, so the caller's entry, zeroed above, stays zeroed unless both succeed.
  // The timeout is given to each of the two waits separately, so they add up.
  ReadbackEntry local{};

  {
    const std::string target = dotted(*address);
    std::array<std::uint8_t, kReplyArea> reply{};
    std::size_t received = 0;
    if (const ResultCode waited =
            snmp_request_v4(target.c_str(), snmp_build_identify_request(), timeout, reply, received, ports.snmp);
        waited != rc::kSuccess) {
      return waited;
    }
    // An error-status leaves the SNMP part empty; the port-33717 part still counts.
    (void)snmp_parse_identity_readback(std::span<const std::uint8_t>(reply.data(), received), local);
  }

  // The status query goes to the printer's address alone, and only its own
  // reply of the query's version and command counts.
  UniqueFd fd = udp_open(AF_INET);
  if (!fd) return rc::kSocketNotCreated;
  const sockaddr_in to = unicast(*address, ports.p33717);
  if (const ResultCode connected = udp_connect_unicast(fd.get(), reinterpret_cast<const sockaddr*>(&to), sizeof to);
      connected != rc::kSuccess) {
    return connected;
  }
  const P33717Message query = p33717_build_discover(P33717Version::v10);
  if (const ResultCode sent = p33717_send_to(fd.get(), query.wire(), to); sent != rc::kSuccess) {
    return sent;
  }
  P33717Datagram reply;
  if (const ResultCode waited = p33717_receive_for(fd.get(), timeout, reply, nullptr, &query);
      waited != rc::kSuccess) {
    return waited;
  }
  // If SNMP answered with an error, the physical address here is still zero and is taken from this
  // reply, so there is nothing to compare it with.
  if (const ResultCode completed = readback_complete_from_p33717(reply.received(), local);
      completed != rc::kSuccess) {
    return completed;
  }
  local.state = kReadbackComplete;
  *entry = local;
  return rc::kSuccess;
}

ResultCode device_reset_to_defaults(int family_code, const char* address, std::uint16_t timeout,
                                    std::uint16_t port) {
  // Runs before the argument check, so even a call refused as invalid drops a pending cancel.
  clear_cancel();
  const auto family = family_from_code(family_code);
  if (!family || address == nullptr) return rc::kInvalidArgument;
  const SnmpVarCode codes[] = {SnmpVarCode::kFactoryReset};
  return *family == AddressFamily::kIpv4 ? snmp_set_v4(address, codes, timeout, nullptr, port)
                                         : snmp_set_v6(address, codes, timeout, nullptr, port);
}

}  // namespace devlib

/*
 * Answers SNMPv1 requests for a fleet of printers and makes redacted copies of datagrams. handle
 * decodes a datagram once, then takes each printer it reaches through the same steps: skip it,
 * wake it, or let answer_request build a reply and perhaps change the printer, send that reply,
 * and let apply_effects carry out a restart or reset. That order lets the reply leave before the
 * address lookup is refreshed. in_force_ carries the settings from before a SET across calls, for
 * broadcast_source to use. snmp_redacted_copy stands apart and touches no printer.
 */
#include "sim/snmp_agent.h"

#include <algorithm>
#include <array>

#include "sim/ber_reader.h"

namespace sim {

namespace {

// Largest reply we send: one Ethernet frame of UDP over IPv6.
constexpr std::size_t kMaxReply = 1452;

const Oid& password_oid() {
  static const Oid oid = enterprise_oid("1.2.2.4.0");
  return oid;
}

// The wake-up request asks for exactly these four variables, in this order.
bool is_wakeup_request(const SnmpMessage& m) {
  static const std::array<Oid, 4> wanted = {
      *Oid::from_text("1.3.6.1.2.1.2.2.1.6.1"), *Oid::from_text("1.3.6.1.2.1.1.2.0"),
      enterprise_oid("1.1.1.1.0"), enterprise_oid("1.3.3.1.2.1.1.2.1")};
  if (m.pdu.type != ber::kGetRequest || m.pdu.varbinds.size() != wanted.size()) return false;
  for (std::size_t i = 0; i < wanted.size(); ++i)
    if (m.pdu.varbinds[i].name != wanted[i]) return false;
  return true;
}

// The sizes are compared first because std::equal takes its length from community and would
// otherwise run past the end of a shorter wanted.
bool community_is(const Bytes& community, const std::string& wanted) {
  return community.size() == wanted.size() && std::equal(community.begin(), community.end(), wanted.begin());
}

// The end is exclusive: at exactly silent_until the printer answers again.
bool in_restart_silence(const Printer& p, SimTime now) { return p.silent_until && now < *p.silent_until; }

struct Answer {
  std::optional<Bytes> reply;  // nullopt: the printer stays silent
  std::int64_t error_status = 0;
  SetEffects effects;
};

SnmpMessage response_to(const SnmpMessage& request) {
  SnmpMessage out;
  out.version = request.version;
  out.community = request.community;
  out.pdu.type = ber::kGetResponse;
  out.pdu.request_id = request.pdu.request_id;
  return out;
}

// An error reply carries the request's bindings unchanged (RFC 1157).
void set_error(SnmpMessage& response, const SnmpMessage& request, std::int64_t status, std::size_t index) {
  response.pdu.error_status = status;
  response.pdu.error_index = static_cast<std::int64_t>(index);
  response.pdu.varbinds = request.pdu.varbinds;
}

}  // namespace

SnmpAgent::SnmpAgent(SnmpConfig config) : config_(std::move(config)) {}

namespace {

// Builds one printer's answer without sending it. p is changed only by a SET whose bindings were
// all accepted; a requested restart or reset is just reported in effects, for handle to apply
// after sending.
Answer answer_request(const SnmpMib& mib, const SnmpConfig& config, Printer& p, const SnmpMessage& request) {
  Answer answer;
  SnmpMessage response = response_to(request);
  const auto& bindings = request.pdu.varbinds;
  switch (request.pdu.type) {
    case ber::kGetRequest:
    case ber::kGetNextRequest: {
      const bool next = request.pdu.type == ber::kGetNextRequest;
      for (std::size_t i = 0; i < bindings.size(); ++i) {
        std::optional<VarBind> found;
        if (next) {
          found = mib.get_next(p, config, bindings[i].name);
        } else if (auto value = mib.get(p, config, bindings[i].name)) {
          found = VarBind{bindings[i].name, std::move(*value)};
        }
        if (!found) {
          // SNMP counts bindings from 1. If the second of three names is unknown, the index is 2
          // and set_error replaces the one value gathered so far with the three bindings of the
          // request.
          set_error(response, request, snmp_error::kNoSuchName, i + 1);
          break;
        }
        response.pdu.varbinds.push_back(std::move(*found));
      }
      break;
    }
    case ber::kSetRequest: {
      response.pdu.varbinds = bindings;
      // The fault is tested before any binding is looked at, so the printer stays as it was. The
      // index blames the first binding, or is 0 when there is none.
      if (p.faults.snmp_error_status != 0) {
        set_error(response, request, p.faults.snmp_error_status, bindings.empty() ? 0 : 1);
        break;
      }
      // All or nothing: the bindings go into a copy that replaces the
      // printer only when every one of them was taken.
      Printer changed = p;
      // Collected over all bindings, but copied to the answer only after the commit, so a refused
      // SET cannot trigger a restart.
      SetEffects effects;
      for (std::size_t i = 0; i < bindings.size(); ++i) {
        const std::int64_t status = mib.set(changed, config, bindings[i], effects);
        if (status != snmp_error::kNoError) {
          set_error(response, request, status, i + 1);
          break;
        }
      }
      // The break in the loop above left only the loop. This one skips the commit, and the error
      // reply is still encoded below.
      if (response.pdu.error_status != snmp_error::kNoError) break;
      p = std::move(changed);
      ++p.counters.snmp_sets;
      answer.effects = effects;
      // reply is still nullopt here, which means silence, while the new values and the effects
      // stand.
      if (effects.name_or_location && p.faults.silent_name_set) return answer;
      break;
    }
    default:
      return answer;
  }
  Bytes encoded = snmp_encode(response);
  // The size is known only after encoding. Index 0 says that no single binding is to blame, and
  // the request's own bindings replace the values that made the reply too long.
  if (encoded.size() > kMaxReply) {
    set_error(response, request, snmp_error::kTooBig, 0);
    encoded = snmp_encode(response);
  }
  answer.error_status = response.pdu.error_status;
  answer.reply = std::move(encoded);
  return answer;
}

// A factory reset takes precedence when both flags are set. With neither, the function returns
// before the refresh, so the fleet's address lookup does not yet follow a changed address.
void apply_effects(const SetEffects& effects, Fleet& fleet, std::size_t index, SimTime now) {
  Printer& p = fleet.at(index);
  if (effects.factory_reset) {
    p.factory_reset(now);
  } else if (effects.restart) {
    p.restart_silence(now);
  } else {
    return;
  }
  // New addresses take effect with the restart of the network side.
  fleet.refresh_addresses(index);
}

}  // namespace

HandleResult SnmpAgent::handle(const Datagram& in, SimContext& ctx) {
  HandleResult result;
  nlohmann::json& summary = result.decoded;
  const std::vector<std::size_t> owners = ctx.fleet.find_by_address(in.to);
  // Unicast here means that some printer owns the destination address; anything else takes the
  // broadcast path below.
  const bool unicast = !owners.empty();
  if (unicast) result.printer = ctx.fleet.at(owners.front()).mac;

  auto message = snmp_decode(in.payload);
  if (!message) {
    summary["error"] = "not an SNMP message";
    return result;
  }
  const std::uint8_t type = message->pdu.type;
  summary["version"] = message->version;
  summary["pdu"] = snmp_pdu_name(type);
  summary["request_id"] = message->pdu.request_id;
  nlohmann::json oids = nlohmann::json::array();
  for (const VarBind& binding : message->pdu.varbinds) oids.push_back(binding.name.to_text());
  summary["oids"] = std::move(oids);

  const bool is_read = type == ber::kGetRequest || type == ber::kGetNextRequest;
  const bool is_set = type == ber::kSetRequest;
  // Each community opens its own kind of request: the write community does not permit a read, nor
  // the read community a SET, unless both are configured alike.
  const bool community_ok = (is_read && community_is(message->community, config_.read_community)) ||
                            (is_set && community_is(message->community, config_.write_community));
  // Logs which community matched, not its text. If both are configured alike, "read" is reported.
  summary["community"] = community_is(message->community, config_.read_community)    ? "read"
                         : community_is(message->community, config_.write_community) ? "write"
                                                                                     : "other";
  // SNMPv1 is version number 0 on the wire.
  if (message->version != 0 || !(is_read || is_set)) {
    summary["ignored"] = true;
    return result;
  }
  const bool wakeup = is_wakeup_request(*message);
  if (wakeup) summary["wakeup"] = true;

  int answered = 0;
  int woken = 0;
  std::optional<std::int64_t> error_status;
  for (std::size_t index : ctx.fleet.recipients(in.to)) {
    Printer& p = ctx.fleet.at(index);
    if (!p.protocols.snmp || in_restart_silence(p, ctx.now)) continue;
    if (!p.is_awake(ctx.now)) {
      // Power saving: the wake-up request, or anything sent to the printer
      // itself, brings it back; the waking request goes unanswered.
      if (wakeup || unicast) {
        // This comes before the community check, so a request with a wrong community wakes the
        // printer too.
        p.wake(ctx.now);
        ++woken;
      }
      continue;
    }
    if (wakeup) p.wake(ctx.now);
    if (!community_ok) continue;
    ++p.counters.snmp_requests;
    const std::vector<IpAddress> addresses_before = p.addresses();
    // Both snapshots must precede answer_request, which may replace the printer. If one SET moves
    // the address from A to B and a second from B to C without a restart, try_emplace keeps the
    // entry for A.
    const NetworkSettings settings_before = p.network_settings();
    Answer answer = answer_request(mib_, config_, p, *message);
    // The first change before a restart keeps what is in force until then.
    if (p.addresses() != addresses_before) in_force_.try_emplace(index, settings_before);
    if (answer.reply) {
      // A unicast reply comes from the address the request was sent to, even if this very SET has
      // just changed it.
      const std::optional<IpAddress> source = unicast ? std::optional<IpAddress>(in.to) : broadcast_source(p, index, in);
      if (source) {
        const int copies = unicast ? 1 : std::max(1, p.faults.duplicate_replies);
        for (int i = 0; i < copies; ++i) ctx.sender.send(kSnmpPort, *source, in.from, *answer.reply);
        ++answered;
        error_status = answer.error_status;
      }
    }
    // Erased only after the reply is sent, since broadcast_source may need the entry for it. From
    // here on broadcasts are answered from the printer's current settings.
    if (answer.effects.restart || answer.effects.factory_reset) in_force_.erase(index);
    apply_effects(answer.effects, ctx.fleet, index, ctx.now);
  }
  summary["answered"] = answered;
  if (woken) summary["woken"] = woken;
  // Left out for broadcasts, where printers may differ and the variable holds just the last one's
  // status.
  if (unicast && error_status) summary["error_status"] = *error_status;
  return result;
}

std::optional<IpAddress> SnmpAgent::broadcast_source(const Printer& p, std::size_t index, const Datagram& in) const {
  auto it = in_force_.find(index);
  if (it == in_force_.end()) return reply_source(p, in);
  // The old settings go into a copy, so the printer keeps the pending ones.
  Printer in_force = p;
  in_force.set_network_settings(it->second);
  return reply_source(in_force, in);
}

std::vector<std::uint8_t> snmp_redacted_copy(std::span<const std::uint8_t> datagram) {
  std::vector<std::uint8_t> out(datagram.begin(), datagram.end());
  auto blank = [&](std::span<const std::uint8_t> part) {
    // Relies on the reader returning views into datagram itself: the pointer difference is then
    // the offset in out, which has the same layout.
    const auto offset = static_cast<std::size_t>(part.data() - datagram.data());
    std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(offset), part.size(), std::uint8_t{'*'});
  };
  BerReader outer(datagram);
  auto message = outer.read_element(ber::kSequence);
  if (!message) return out;
  BerReader body(message->content);
  if (!body.read_element(ber::kInteger)) return out;
  auto community = body.read_element(ber::kOctetString);
  if (!community) return out;
  blank(community->content);
  auto pdu = body.read_element();
  // 0x20 is the BER bit for a constructed element; without it the PDU has no nested elements to
  // walk.
  if (!pdu || !(pdu->tag & 0x20)) return out;
  BerReader fields(pdu->content);
  // Steps over the request ID, error status and error index that precede the binding list.
  for (int i = 0; i < 3; ++i)
    if (!fields.read_element(ber::kInteger)) return out;
  auto list = fields.read_element(ber::kSequence);
  if (!list) return out;
  BerReader bindings(list->content);
  while (auto entry = bindings.read_element(ber::kSequence)) {
    BerReader binding(entry->content);
    auto name = binding.read_element(ber::kObjectId);
    // Read without an expected tag, so a password value is blanked whatever its type.
    auto value = binding.read_element();
    if (!name || !value) return out;
    auto oid = Oid::decode(name->content);
    if (oid && *oid == password_oid()) blank(value->content);
  }
  return out;
}

}  // namespace sim

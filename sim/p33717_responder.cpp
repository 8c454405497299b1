/*
 * Answers port-33717 datagrams on behalf of the simulated fleet. handle_p33717_datagram parses the
 * header once and hands the request either to discover, which goes through the printers the
 * datagram reaches, or to targeted, which serves the one printer whose MAC it carries. Both work
 * on the live Printer objects in ctx.fleet, reply through ctx.sender and return a HandleResult
 * whose decoded fields tell what happened.
 */
#include "sim/p33717_responder.h"

#include "sim/p33717_image.h"

namespace sim {

namespace {

// Whether a datagram sent to `dst` reaches printer `index`: its own address,
// or a broadcast or multicast it is part of.
bool reaches(const Fleet& fleet, std::size_t index, const IpAddress& dst) {
  for (auto i : fleet.recipients(dst))
    if (i == index) return true;
  return false;
}

void answer(SimContext& ctx, const Printer& p, const Datagram& in, std::span<const std::uint8_t> reply) {
  const auto source = reply_source(p, in);
  ctx.sender.send(kP33717Port, source.value_or(IpAddress{}), in.from, reply);
}

HandleResult discover(const Datagram& in, SimContext& ctx, const P33717Request& req, HandleResult r) {
  int answered = 0;
  for (auto index : ctx.fleet.recipients(in.to)) {
    Printer& p = ctx.fleet.at(index);
    if (!p.protocols.speaks_p33717(req.version) || !p.is_awake(ctx.now)) continue;
    ++p.counters.p33717_discover;
    const auto image = build_p33717_image(p, req.version, req.command);
    // The image is built once, so duplicate copies are byte for byte the same.
    for (int copy = 0; copy < p.faults.duplicate_replies; ++copy) answer(ctx, p, in, image);
    ++answered;
  }
  r.decoded["answered"] = answered;
  return r;
}

// The checks go from MAC to destination address, version and sleep state. The first that fails is
// the one recorded, and the peer then gets no reply.
HandleResult targeted(const Datagram& in, SimContext& ctx, const P33717Request& req, HandleResult r) {
  const auto index = ctx.fleet.find_by_mac(req.mac);
  if (!index) {
    r.decoded["ignored"] = "no such printer";
    return r;
  }
  Printer& p = ctx.fleet.at(*index);
  // Set before the remaining checks, so that an ignored request still names its printer in the
  // result.
  r.printer = p.mac;
  if (!reaches(ctx.fleet, *index, in.to)) {
    r.decoded["ignored"] = "not sent to this printer";
    return r;
  }
  if (!p.protocols.speaks_p33717(req.version)) {
    r.decoded["ignored"] = "version not spoken";
    return r;
  }
  if (!p.is_awake(ctx.now)) {
    r.decoded["ignored"] = "asleep or restarting";
    return r;
  }
  switch (static_cast<P33717Command>(req.command)) {
    case P33717Command::read: {
      ++p.counters.p33717_read;
      answer(ctx, p, in, build_p33717_image(p, req.version, req.command));
      r.decoded["status"] = 0;
      break;
    }
    case P33717Command::write: {
      ++p.counters.p33717_write;
      const std::uint16_t status = p.faults.write_status;
      r.decoded["status"] = status;
      // A configured failure leaves the settings untouched and starts no restart; the answer
      // carries the unchanged image with that status.
      if (status != 0) {
        answer(ctx, p, in, build_p33717_image(p, req.version, req.command, status));
        break;
      }
      // New settings take effect with the restart that follows: the answer
      // still comes from the address the printer had when it took the write.
      const auto source = reply_source(p, in);
      const WriteEffect e = apply_p33717_write(p, req.version, req.message);
      r.decoded["changed"] = e.changed;
      if (!e.anomalies.empty()) r.decoded["anomalies"] = e.anomalies;
      // Built after the write was applied, so the answer shows the new settings, with status 0.
      ctx.sender.send(kP33717Port, source.value_or(IpAddress{}), in.from,
                      build_p33717_image(p, req.version, req.command));
      // Comes after the send, because the refresh may take the old address off the interface while
      // the answer still has to leave from it.
      if (e.addresses_changed) ctx.fleet.refresh_addresses(*index);
      p.restart_silence(ctx.now);
      break;
    }
    case P33717Command::after_write:
      ++p.counters.p33717_after_write;
      break;
    default:
      r.decoded["ignored"] = "unknown command";
      break;
  }
  return r;
}

}  // namespace

HandleResult handle_p33717_datagram(const Datagram& in, SimContext& ctx) {
  HandleResult r;
  const auto req = parse_p33717_request(in.payload);
  if (!req) {
    r.decoded["error"] = "not a port-33717 message";
    return r;
  }
  r.decoded["version"] = version_text(req->version);
  r.decoded["cmd"] = command_text(req->command);
  if (req->command == static_cast<std::uint8_t>(P33717Command::discover)) return discover(in, ctx, *req, r);
  r.decoded["mac"] = mac_text(req->mac);
  return targeted(in, ctx, *req, r);
}

}  // namespace sim

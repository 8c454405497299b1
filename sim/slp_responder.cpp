/*
 * Serves SLP datagrams on behalf of the fleet. handle_slp_datagram parses the request, records its
 * fields for the log and passes that partly filled result to attribute_request or service_request,
 * which add the outcome and return it. Both work on the printers the destination address reaches;
 * the first sends replies through ctx.sender, the second just changes the printers' wake state.
 */
#include "sim/slp_responder.h"

#include <cctype>

#include "sim/slp_message.h"

namespace sim {

namespace {

constexpr const char* kPrinterService = "service:printer.varda";
constexpr const char* kWakeupService = "wakeup.varda";
constexpr const char* kScope = "varda";

// Ignores case but, unlike slp_list_contains, does not trim spaces: a target with a leading space
// does not match.
bool same_text(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

HandleResult attribute_request(const Datagram& in, SimContext& ctx, const SlpRequest& req, HandleResult r) {
  if (!same_text(req.target, kPrinterService) || !slp_list_contains(req.scopes, kScope)) {
    r.decoded["ignored"] = "other service or scope";
    return r;
  }
  int answered = 0;
  for (auto index : ctx.fleet.recipients(in.to)) {
    Printer& p = ctx.fleet.at(index);
    if (!p.protocols.slp || !p.is_awake(ctx.now)) continue;
    // Needed before the responder check, because the address this printer would answer from is the
    // one looked up in the list. Without such an address the printer stays quiet and is not
    // counted.
    const auto source = reply_source(p, in);
    if (!source) continue;
    // A printer already listed as a responder stays quiet (RFC 2608).
    if (!req.previous_responders.empty() && slp_list_contains(req.previous_responders, ip_text(*source))) continue;
    ++p.counters.slp_attr;
    const auto reply = build_slp_attr_reply(req, slp_attribute_list(p));
    for (int copy = 0; copy < p.faults.duplicate_replies; ++copy) ctx.sender.send(kSlpPort, *source, in.from, reply);
    ++answered;
  }
  r.decoded["answered"] = answered;
  return r;
}

HandleResult service_request(const Datagram& in, SimContext& ctx, const SlpRequest& req, HandleResult r) {
  if (!same_text(req.target, kWakeupService) || !slp_list_contains(req.scopes, kScope)) {
    r.decoded["ignored"] = "other service or scope";
    return r;
  }
  int woken = 0;
  for (auto index : ctx.fleet.recipients(in.to)) {
    Printer& p = ctx.fleet.at(index);
    if (!p.protocols.slp) continue;
    // There is no is_awake test here, so "woken" also counts printers that were awake already.
    p.wake(ctx.now);
    ++woken;
  }
  r.decoded["woken"] = woken;
  return r;
}

}  // namespace

HandleResult handle_slp_datagram(const Datagram& in, SimContext& ctx) {
  HandleResult r;
  const auto req = parse_slp_request(in.payload);
  if (!req) {
    r.decoded["error"] = "not an SLPv2 request";
    return r;
  }
  r.decoded["function"] = req->function;
  r.decoded["xid"] = req->xid;
  r.decoded["target"] = req->target;
  r.decoded["scopes"] = req->scopes;
  if (req->function == kSlpAttrRqst) return attribute_request(in, ctx, *req, r);
  if (req->function == kSlpSrvRqst) return service_request(in, ctx, *req, r);
  // Reached for any function besides the two above; parse_slp_request read just the header then,
  // so the logged target and scopes are empty.
  r.decoded["ignored"] = "function not served";
  return r;
}

}  // namespace sim

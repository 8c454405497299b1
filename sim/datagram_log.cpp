/*
 * Turns a received datagram and the result of handling it into one JSON object and appends that to
 * a file. write takes the current time, has line build the text and flushes it; a log without a
 * file ignores the call.
 */
#include "sim/datagram_log.h"

#include <chrono>
#include <stdexcept>

#include "sim/hex_text.h"

namespace sim {

DatagramLog::DatagramLog(const std::string& path) : file_(std::fopen(path.c_str(), "ae")) {
  if (!file_) throw std::runtime_error("cannot open the log file " + path);
}

std::string DatagramLog::line(double unix_time, const char* proto, const Datagram& d,
                              std::span<const std::uint8_t> payload_for_log, const HandleResult& r) {
  // The ordered variant keeps the keys in the order they are assigned below.
  nlohmann::ordered_json j;
  j["t"] = unix_time;
  j["proto"] = proto;
  if (r.printer)
    j["printer"] = mac_text(*r.printer);
  else
    j["printer"] = nullptr;
  j["src"] = ip_text(d.from.address);
  j["sport"] = d.from.port;
  j["dst"] = ip_text(d.to);
  j["dport"] = d.to_port;
  if (d.ttl >= 0) j["ttl"] = d.ttl;
  j["hex"] = to_hex(payload_for_log);
  j["decoded"] = r.decoded;
  // Peers may send any bytes; texts that are not UTF-8 are logged with
  // replacement characters instead of failing the line.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void DatagramLog::write(const char* proto, const Datagram& d, std::span<const std::uint8_t> payload_for_log,
                        const HandleResult& r) {
  if (!file_) return;
  const double now =
      std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  // dump escapes line breaks inside strings, so the newline added here is the only one in the
  // record.
  const std::string text = line(now, proto, d, payload_for_log, r) + "\n";
  std::fwrite(text.data(), 1, text.size(), file_.get());
  std::fflush(file_.get());
}

}  // namespace sim

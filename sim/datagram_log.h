#pragma once
// The datagram log: one JSON object per line for every datagram received,
// flushed at once so a test can read it while the simulator runs.

#include <cstdio>
#include <memory>
#include <span>
#include <string>

#include "sim/datagram.h"

namespace sim {

class DatagramLog {
 public:
  DatagramLog() = default;  // logs nothing
  // Appends to `path`; throws std::runtime_error when it cannot be opened.
  explicit DatagramLog(const std::string& path);

  bool enabled() const { return file_ != nullptr; }

  // `payload_for_log` is what the "hex" field shows (already free of secrets).
  void write(const char* proto, const Datagram& d, std::span<const std::uint8_t> payload_for_log,
             const HandleResult& r);

  // The line `write` would produce, for tests; `unix_time` is the "t" value.
  static std::string line(double unix_time, const char* proto, const Datagram& d,
                          std::span<const std::uint8_t> payload_for_log, const HandleResult& r);

 private:
  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> file_;
};

}  // namespace sim

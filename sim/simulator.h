#pragma once
// The simulator process: sockets, the single-threaded epoll loop, signals,
// the datagram log, the state dump and the ready file.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "sim/fleet.h"
#include "sim/fleet_file.h"
#include "sim/snmp_agent.h"

namespace sim {

struct SimOptions {
  std::string fleet_path;
  std::string iface;       // empty: the addresses are already there
  std::string log_path;    // empty: no datagram log
  std::string state_path;  // empty: no state dump
  std::string ready_path;  // empty: no ready file
  bool check_only = false;
  // Share (percent) of received datagrams each printer loses on its own, as
  // if its copy of a broadcast or its unicast had not reached it.
  unsigned lose_percent = 0;
  // Unit tests: bind to loopback on system-chosen ports instead of the
  // printers' ports on any address.
  bool loopback_test_ports = false;
};

// Parses the command line; nullopt (with `error` set) on a usage error.
std::optional<SimOptions> parse_sim_options(int argc, const char* const* argv, std::string& error);

class Simulator {
 public:
  Simulator(Fleet fleet, SnmpConfig snmp, SimOptions options);
  ~Simulator();
  Simulator(const Simulator&) = delete;
  Simulator& operator=(const Simulator&) = delete;

  // Opens the sockets, adds the addresses, writes the ready file.
  // Throws std::runtime_error on any failure.
  void start();
  // Serves until SIGTERM or SIGINT; returns the exit status.
  int run();
  // One pass of the loop (tests): waits at most `timeout_ms`, serves what
  // arrived. False once a terminating signal was seen.
  bool poll_once(int timeout_ms);

  // Writes the state dump now (SIGUSR1 and exit do this).
  bool dump_state();

  Fleet& fleet() { return fleet_; }
  // The ports actually bound (differ from the printers' ports in tests).
  std::uint16_t p33717_port() const;
  std::uint16_t slp_port() const;
  std::uint16_t snmp_port() const;

 private:
  struct Impl;
  Fleet fleet_;
  SimOptions options_;
  std::unique_ptr<Impl> impl_;
  std::uint64_t dump_seq_ = 0;
};

// The whole program: returns the exit status.
int simulator_main(int argc, const char* const* argv);

}  // namespace sim

// Power saving, restart silence and the addresses a printer answers on.
#include <gtest/gtest.h>

#include <chrono>

#include "sim/printer_state.h"
#include "sim_test_support.h"

namespace sim {
namespace {

using std::chrono::milliseconds;

// Tests a printer's own state without any network: when it is awake, what a factory reset restores
// and which addresses it holds. Time is passed in as an argument, so windows of many seconds are
// checked to the millisecond without waiting. The first test replays steps in order on one printer
// per case, because a wake-up or restart acts on the checks after it.
TEST(PrinterPower, AwakeWindowsAndSilence) {
  struct Step {
    enum Kind { check, wake, restart } kind;
    int at_ms;
    // Ignored for wake and restart steps, which carry false as a filler.
    bool awake;  // for checks
  };
  struct Case {
    const char* label;
    bool asleep;
    double awake_s;
    double silent_s;
    std::vector<Step> steps;
  };
  // Windows include their start and exclude their end: awake for 10 s from 1000 ms means 10999 is
  // awake and 11000 is not. A second wake-up at 5000 moves the end from 10000 to 15000. In the
  // last case the silence ends at 3000 while the 60 s awake window is still running, so the
  // sleeper then counts as awake.
  const Case cases[] = {
      {"awake printer", false, 60, 0, {{Step::check, 0, true}, {Step::check, 100000, true}}},
      {"asleep until woken", true, 10, 0,
       {{Step::check, 0, false}, {Step::wake, 1000, false}, {Step::check, 1000, true},
        {Step::check, 10999, true}, {Step::check, 11000, false}}},
      {"second wake-up extends", true, 10, 0,
       {{Step::wake, 0, false}, {Step::wake, 5000, false}, {Step::check, 14000, true}, {Step::check, 15000, false}}},
      {"restart silence", false, 60, 3,
       {{Step::restart, 0, false}, {Step::check, 2999, false}, {Step::check, 3000, true}}},
      {"no silence configured", false, 60, 0, {{Step::restart, 0, false}, {Step::check, 0, true}}},
      {"silence wins over a wake-up", true, 60, 3,
       {{Step::wake, 0, false}, {Step::restart, 0, false}, {Step::check, 1000, false}, {Step::check, 3000, true}}},
  };
  const SimTime t0 = SimClock::now();
  for (const auto& c : cases) {
    Printer p = test::make_printer(1);
    p.faults.asleep = c.asleep;
    p.faults.awake_seconds = c.awake_s;
    p.faults.silent_after_restart_s = c.silent_s;
    for (const auto& s : c.steps) {
      // Offsets count from the start of the case, not from the previous step.
      const SimTime at = t0 + milliseconds(s.at_ms);
      if (s.kind == Step::wake) p.wake(at);
      if (s.kind == Step::restart) p.restart_silence(at);
      if (s.kind == Step::check) {
        EXPECT_EQ(p.is_awake(at), s.awake) << c.label << " at " << s.at_ms << " ms";
      }
    }
  }
}

// The reset brings back the network settings the printer was made with and then falls silent like
// a restart.
TEST(PrinterPower, FactoryResetRestoresNetworkSettingsOnly) {
  Printer p = test::make_printer(1);
  p.faults.silent_after_restart_s = 2;
  p.ipv4.address = {198, 18, 9, 9};
  p.ipv4.dhcp = true;
  p.appletalk = true;
  p.netware_frame_type = 2;
  p.name = "Renamed";
  const SimTime t0 = SimClock::now();
  p.factory_reset(t0);
  EXPECT_EQ(p.ipv4.address, (Ipv4Bytes{198, 18, 1, 1}));
  EXPECT_FALSE(p.ipv4.dhcp);
  EXPECT_FALSE(p.appletalk);
  EXPECT_EQ(p.netware_frame_type, 0);
  // The name is not a network setting, so the change made above must survive.
  EXPECT_EQ(p.name, "Renamed");
  // One second into a silence of two.
  EXPECT_FALSE(p.is_awake(t0 + milliseconds(1000)));
  EXPECT_EQ(p.counters.factory_resets, 1u);
}

// A stored address counts only while its own switch and the main IPv6 switch are on.
TEST(PrinterAddresses, FollowTheSwitches) {
  Printer p = test::make_printer(1);
  Ipv6Settings s;
  s.manual_address = *parse_ipv6("2001:db8::a");
  s.dhcpv6_address = *parse_ipv6("2001:db8::b");
  s.stateless_addresses[2] = *parse_ipv6("2001:db8::c");
  s.link_local = *parse_ipv6("fe80::d");
  struct Case {
    bool enabled, manual, dhcp, stateless;
    std::vector<std::string> expected;
  };
  // The order is part of the expectation: IPv4, manual, stateless, DHCPv6, link-local. Link-local
  // depends on the main switch alone. Stateless slots that hold no address are left out, so slot 2
  // gives a single entry.
  const Case cases[] = {
      {true, true, true, true, {"198.18.1.1", "2001:db8::a", "2001:db8::c", "2001:db8::b", "fe80::d"}},
      {true, false, false, false, {"198.18.1.1", "fe80::d"}},
      {true, false, true, false, {"198.18.1.1", "2001:db8::b", "fe80::d"}},
      {false, true, true, true, {"198.18.1.1"}},
  };
  for (const auto& c : cases) {
    s.enabled = c.enabled;
    s.manual_enabled = c.manual;
    s.dhcpv6_enabled = c.dhcp;
    s.stateless_enabled = c.stateless;
    // Copies the settings, so changing s for the next case leaves no trace of this one.
    p.ipv6 = s;
    std::vector<std::string> got;
    for (const auto& a : p.addresses()) got.push_back(ip_text(a));
    EXPECT_EQ(got, c.expected);
  }
  // Having no IPv6 settings at all must work like having them switched off: the IPv4 address
  // remains.
  p.ipv6.reset();
  EXPECT_EQ(p.addresses().size(), 1u);
}

}  // namespace
}  // namespace sim

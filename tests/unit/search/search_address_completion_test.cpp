// The completion over SNMP of a find against the fake agent on loopback: a
// printer that keeps silent on the IPv6 switch is listed without IPv6
// settings whether SLP found it or it was asked by its address (nothing else
// tells), so a write leaves the IPv6 it lacks alone.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "devlib/core/cancel_flag.h"
#include "devlib/core/device_record.h"
#include "devlib/search/search_slp_completion.h"
#include "snmp/snmp_fake_agent.h"

namespace devlib {
namespace {

const snmp_test::Bytes kMac{0x02, 0x80, 0x92, 0, 7, 2};

struct Case {
  const char* name;
  std::uint32_t found_by;
  bool answers_ipv6_switch;  // the printer has 1602.1.3.3.1.1.4.1.1.1 = 1
  std::uint8_t ipv6_enabled;
};

class AddressCompletion : public ::testing::TestWithParam<Case> {};

TEST_P(AddressCompletion, Ipv6SwitchFollowsWhatThePrinterSays) {
  const Case& c = GetParam();
  snmp_test::FakeAgent agent;
  agent.add_identity(kMac, "Varda LP-4500", "127.0.0.1", "beyond-the-router", "Lab 2");
  agent.table[snmp_test::oid("1.3.6.1.4.1.1602.1.3.3.1.2.1.1.3.1")] = snmp_test::ip("255.255.240.0");
  // Every GETNEXT has a successor, as on a printer: what it lacks is skipped.
  agent.table[snmp_test::oid("1.3.6.1.4.1.1602.9.9.9")] = snmp_test::integer(0);
  if (c.answers_ipv6_switch) {
    agent.table[snmp_test::oid("1.3.6.1.4.1.1602.1.3.3.1.1.4.1.1.1")] = snmp_test::integer(1);
  }
  const std::uint16_t port = agent.port();

  std::array<DeviceRecord, 1> records{};
  set_field_text(records[0].ipv4_address, "127.0.0.1");
  records[0].found_by = c.found_by;
  std::array<ResultCode, 1> results{};
  clear_cancel();
  slp_complete_all_over_snmp(records, results, 4, port);

  ASSERT_EQ(results[0], rc::kSuccess);
  EXPECT_EQ(field_text(records[0].subnet_mask), "255.255.240.0");
  EXPECT_EQ(records[0].ipv6_enabled, c.ipv6_enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Finds, AddressCompletion,
    ::testing::Values(Case{"addressed_silent_switch", kFoundBySnmpAddress, false, kIpv6NotPresent},
                      Case{"addressed_switch_on", kFoundBySnmpAddress, true, kSwitchOn},
                      Case{"slp_silent_switch", 0, false, kIpv6NotPresent},
                      Case{"slp_switch_on", 0, true, kSwitchOn}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace devlib

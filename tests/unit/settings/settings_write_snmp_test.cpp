// The SNMP settings write: which variables go out in which request, that
// the largest group still travels as one request, and refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devlib/core/device_record.h"
#include "devlib/settings/settings_write_snmp.h"
#include "devlib/snmp/snmp_build.h"

namespace {

using devlib::DeviceRecord;
using devlib::SnmpCodeGroup;
using devlib::SnmpVarCode;
using devlib::set_field_text;
using V = SnmpVarCode;

DeviceRecord current_settings() {
  DeviceRecord q;
  q.netware_frame_type = 4;
  q.appletalk_state = 0;
  q.ipv4_dhcp = q.ipv4_bootp = q.ipv4_rarp = 2;
  set_field_text(q.ipv4_address, "198.18.1.1");
  set_field_text(q.default_gateway, "198.18.0.1");
  set_field_text(q.subnet_mask, "255.254.0.0");
  q.ipv6_enabled = 1;
  q.ipv6_stateless_enabled = 1;
  q.ipv6_manual_enabled = 1;
  set_field_text(q.ipv6_manual_address, "2001:db8::101");
  q.ipv6_manual_prefix_length = 64;
  set_field_text(q.ipv6_gateway, "2001:db8::1");
  q.ipv6_gateway_prefix_length = 64;
  q.dhcpv6_enabled = 2;
  return q;
}

// One edit and the requests it must lead to. The outer list is in sending order and each inner
// group is one request. The edit is a plain function pointer, so the lambdas in the table cannot
// capture.
struct GroupCase {
  const char* what;
  void (*edit)(DeviceRecord&);
  std::vector<SnmpCodeGroup> requests;
};

TEST(SnmpSettingsWrite, SendsOnlyWhatDiffersInGroupsThenRestart) {
  const GroupCase cases[] = {
      {"nothing changed", [](DeviceRecord&) {}, {}},
      {"AppleTalk on", [](DeviceRecord& r) { r.appletalk_state = 2; }, {{V::kAppletalkOn}, {V::kRestart}}},
      {"NetWare off", [](DeviceRecord& r) { r.netware_frame_type = 0; }, {{V::kNetwareOff}, {V::kRestart}}},
      {"NetWare other frame", [](DeviceRecord& r) { r.netware_frame_type = 16; },
       {{V::kNetwareOn, V::kNetwareFrameCode}, {V::kRestart}}},
      {"NetWare unknown bit counts as off", [](DeviceRecord& r) { r.netware_frame_type = 32; },
       {{V::kNetwareOff}, {V::kRestart}}},
      {"every IPv4 variable",
       [](DeviceRecord& r) {
         // All six values differ from the baseline, so this produces the full IPv4 group, still as
         // a single request.
         r.ipv4_dhcp = 1;
         r.ipv4_bootp = 1;
         r.ipv4_rarp = 1;
         set_field_text(r.ipv4_address, "198.18.1.9");
         set_field_text(r.default_gateway, "198.18.0.9");
         set_field_text(r.subnet_mask, "255.255.0.0");
       },
       {{V::kIpv4Dhcp, V::kIpv4Bootp, V::kIpv4Rarp, V::kIpv4Address, V::kDefaultGateway, V::kSubnetMask},
        {V::kRestart}}},
      {"every IPv6 variable",
       [](DeviceRecord& r) {
         r.ipv6_enabled = 2;
         r.ipv6_stateless_enabled = 2;
         r.ipv6_manual_enabled = 2;
         set_field_text(r.ipv6_manual_address, "2001:db8::202");
         r.ipv6_manual_prefix_length = 48;
         set_field_text(r.ipv6_gateway, "2001:db8::2");
         r.ipv6_gateway_prefix_length = 48;
         r.dhcpv6_enabled = 1;
       },
       {{V::kIpv6Enabled, V::kIpv6StatelessEnabled, V::kIpv6ManualEnabled, V::kIpv6ManualAddress,
         V::kIpv6ManualPrefixLength, V::kIpv6Gateway, V::kIpv6GatewayPrefixLength, V::kDhcpv6Enabled},
        {V::kRestart}}},
      {"one of each group",
       [](DeviceRecord& r) {
         // Three groups change by one variable each. They go out as three requests followed by one
         // shared restart, not a restart per group.
         r.appletalk_state = 2;
         set_field_text(r.subnet_mask, "255.255.0.0");
         r.dhcpv6_enabled = 1;
       },
       {{V::kAppletalkOn}, {V::kSubnetMask}, {V::kDhcpv6Enabled}, {V::kRestart}}},
      {"name and location are not this write's", [](DeviceRecord& r) { set_field_text(r.machine_name, "new"); }, {}},
  };
  // Each round edits a fresh copy, so no edit leaks into the next case. The comparison covers the
  // order of the requests and of the codes inside them.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    DeviceRecord edited = current_settings();
    c.edit(edited);
    EXPECT_EQ(devlib::snmp_settings_requests(edited, current_settings()), c.requests);
  }
}

TEST(SnmpSettingsWrite, AllEightIpv6VariablesFitOneRequest) {
  DeviceRecord r = current_settings();
  set_field_text(r.ipv6_manual_address, "2001:db8::202");
  set_field_text(r.ipv6_gateway, "2001:db8::2");
  const SnmpCodeGroup group{V::kIpv6Enabled, V::kIpv6StatelessEnabled, V::kIpv6ManualEnabled, V::kIpv6ManualAddress,
                            V::kIpv6ManualPrefixLength, V::kIpv6Gateway, V::kIpv6GatewayPrefixLength,
                            V::kDhcpv6Enabled};
  // The message is built directly, without a sender, because what matters is its size and its
  // outer encoding. A length of 0 would leave no bytes worth checking, hence the ASSERT.
  devlib::SnmpBuffer buffer{};
  const std::size_t length = devlib::snmp_build_set(group, &r, buffer);
  ASSERT_GT(length, 0u);
  // 230 bytes of bindings no longer fit one-byte lengths: the message and the
  // binding list switch to the two-byte form.
  EXPECT_EQ(buffer[0], 0x30);
  // In BER a length byte with the high bit set gives the number of length bytes that follow, so
  // 0x82 announces two, high byte first.
  EXPECT_EQ(buffer[1], 0x82);
  // The encoded length leaves out the tag, the 0x82 and the two length bytes, four in all. A
  // message of 300 bytes would carry 296, sent as 0x01 0x28.
  EXPECT_EQ((buffer[2] << 8) | buffer[3], static_cast<int>(length) - 4);
}

// AppleTalk and the subnet mask belong to different groups, so the write makes three calls: two
// groups and the restart. The sender plays back a scripted result for each.
TEST(SnmpSettingsWrite, RefusedGroupIsReportedAfterEverythingWasSent) {
  DeviceRecord edited = current_settings();
  edited.appletalk_state = 2;
  set_field_text(edited.subnet_mask, "255.255.0.0");
  const DeviceRecord current = current_settings();

  const struct {
    const char* what;
    std::vector<int> results;  // per request: group 1, group 2, restart
    int expected;
  } cases[] = {
      {"all taken", {1, 1, 1}, 1},
      {"group refused", {1, 758, 1}, 758},
      {"silence is not a refusal", {1000, 1000, 1000}, 1},
      {"restart refused does not undo", {1, 1, 758}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> sent;
    std::size_t call = 0;
    // Stands in for the network. It notes address, number of codes and timeout, and checks by
    // address that the edited record itself is handed on, not a copy or the current one.
    const auto sender = [&](const char* address, std::span<const SnmpVarCode> codes, std::uint16_t timeout,
                            const DeviceRecord& values) {
      EXPECT_EQ(&values, &edited);
      sent.push_back(std::string(address) + " " + std::to_string(codes.size()) + " t" + std::to_string(timeout));
      // at() throws when there are more calls than scripted results, so a surplus request cannot
      // pass unnoticed.
      return c.results.at(call++);
    };
    EXPECT_EQ(devlib::snmp_write_settings("198.18.1.1", &edited, &current, 3, sender), c.expected);
    // The same three sends are expected in each case: a 758 for the second group must not hold
    // back the restart.
    EXPECT_EQ(sent, (std::vector<std::string>{"198.18.1.1 1 t3", "198.18.1.1 1 t3", "198.18.1.1 1 t3"}));
  }
  // A null address or a null edited record must give 200 before the sender is called at all.
  const auto never = [](const char*, std::span<const SnmpVarCode>, std::uint16_t, const DeviceRecord&) {
    ADD_FAILURE() << "nothing may be sent";
    return 1;
  };
  EXPECT_EQ(devlib::snmp_write_settings(nullptr, &edited, &current, 3, never), 200);
  EXPECT_EQ(devlib::snmp_write_settings("198.18.1.1", nullptr, &current, 3, never), 200);
}

}  // namespace

// The plan of a change to many printers: each request matched by MAC,
// checked with the settings dialog's rules, and what changes; the requests
// that stop the whole plan (bad values, a MAC twice, one address given
// twice or held by another printer, two printers swapping addresses) and
// those only skipped (not found, claimed twice, another model).

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "devlib/core/device_record.h"
#include "ops/change_plan.h"
#include "ops/messages.h"
#include "ops/protocol_pages.h"

namespace {

using devlib::DeviceRecord;
using ops::PlanStatus;

// Builds printer records and change requests in memory, passes them to ops::build_change_plan and
// compares the statuses, error texts and field changes it returns. The number n ties the two sides
// together: a request is meant for the printer built with the same n, because the other five MAC
// bytes are fixed in both. Each table case plans against a newly built fleet(), so no case sees
// another's edits. An expected error has to match the line number, MAC and address that the
// builders produced.
DeviceRecord printer(std::uint8_t n, const char* address) {
  DeviceRecord r{};
  r.mac_address = {0x02, 0x80, 0x92, 0x10, 0x00, n};
  devlib::set_field_text(r.product_name, "LP-4500");
  devlib::set_field_text(r.ipv4_address, address);
  devlib::set_field_text(r.subnet_mask, "255.255.0.0");
  devlib::set_field_text(r.default_gateway, "0.0.0.0");
  devlib::set_padded_text(r.location, "Store");
  r.address_status = devlib::kReachAnswers;
  r.ipv4_rarp = r.ipv4_bootp = r.ipv4_dhcp = devlib::kSwitchOff;
  r.ipv6_enabled = devlib::kIpv6NotPresent;
  r.found_by = devlib::kFoundBySlp;
  return r;
}

// A request as a table row gives it: a new fixed address and/or location,
// through the form the settings dialog fills and checks.
ops::ChangeRequest request(int line, std::uint8_t n, std::optional<std::string> address,
                           std::optional<std::string> location, std::string model = "") {
  ops::ChangeRequest r;
  r.line = line;
  r.mac = {0x02, 0x80, 0x92, 0x10, 0x00, n};
  r.model = std::move(model);
  // The optionals are captured by value because the function is stored in the request and runs
  // after this call has returned. An absent one leaves what protocol_form_fill took from the
  // record, so a request with only "Lab" keeps the printer's address and changes just the
  // location.
  r.edit = [address, location](DeviceRecord& edited, std::string& detail) {
    ops::ProtocolForm form = ops::protocol_form_fill(edited);
    if (address) form.ipv4.address = *address;
    if (location) form.location = *location;
    const int message = ops::protocol_form_apply(form, edited);
    if (message != ops::msg::kNone) detail = "address";
    return message;
  };
  return r;
}

std::vector<DeviceRecord> fleet() {
  std::vector<DeviceRecord> found{printer(1, "198.18.2.1"), printer(2, "198.18.2.2"), printer(3, "198.18.2.3")};
  found[2].mac_conflict = 1;
  return found;
}

struct Case {
  const char* name;
  std::vector<ops::ChangeRequest> requests;
  // One status for each plan item, which can be fewer than the requests: in one_mac_twice the
  // second request becomes an error and adds no item, so two requests leave one status.
  std::vector<PlanStatus> statuses;
  std::vector<std::string> errors;  // a piece of each error, in order
};

class ChangePlanCases : public ::testing::TestWithParam<Case> {};

TEST_P(ChangePlanCases, StatusesAndErrors) {
  const Case& c = GetParam();
  const ops::ChangePlan plan = ops::build_change_plan(c.requests, fleet());
  // Sizes are asserted before the loops, since a shorter result would be indexed past its end.
  ASSERT_EQ(plan.items.size(), c.statuses.size());
  for (std::size_t i = 0; i < c.statuses.size(); ++i) {
    EXPECT_EQ(plan.items[i].status, c.statuses[i]) << "item " << i << ": " << plan.items[i].detail;
  }
  ASSERT_EQ(plan.errors.size(), c.errors.size()) << (plan.errors.empty() ? "" : plan.errors.front());
  for (std::size_t i = 0; i < c.errors.size(); ++i) {
    EXPECT_NE(plan.errors[i].find(c.errors[i]), std::string::npos) << plan.errors[i];
  }
  // Errors alone block writing. A plan whose items include kNotFound, kConflict or kModelDiffers
  // is still writable, as the case with four requests and no errors shows.
  EXPECT_EQ(plan.writable(), c.errors.empty());
}

// The function at the end turns Case::name into the test's name, so names must be unique and use
// only letters, digits and underscores, as gtest demands.
INSTANTIATE_TEST_SUITE_P(
    Tables, ChangePlanCases,
    ::testing::Values(
        Case{"unchanged_and_changed",
             {request(2, 1, "198.18.2.1", "Store"), request(3, 2, "198.18.2.102", "Lab")},
             {PlanStatus::kUnchanged, PlanStatus::kWrite},
             {}},
        Case{"invalid_value_stops_the_plan",
             {request(2, 1, "198.18.2.300", std::nullopt), request(3, 2, std::nullopt, "Lab")},
             {PlanStatus::kInvalid, PlanStatus::kWrite},
             {"line 2: address"}},
        Case{"not_found_conflict_and_model_are_skipped",
             {request(2, 9, std::nullopt, "Lab"), request(3, 3, std::nullopt, "Lab"),
              request(4, 1, std::nullopt, "Lab", "LP-9000"), request(5, 2, std::nullopt, "Lab", "LP-4500")},
             {PlanStatus::kNotFound, PlanStatus::kConflict, PlanStatus::kModelDiffers, PlanStatus::kWrite},
             {}},
        Case{"one_mac_twice",
             {request(2, 1, std::nullopt, "A"), request(7, 1, std::nullopt, "B")},
             {PlanStatus::kWrite},
             {"line 7: 02:80:92:10:00:01 is listed again (first on line 2)"}},
        Case{"two_rows_giving_one_address",
             {request(2, 1, "198.18.2.50", std::nullopt), request(3, 2, "198.18.2.50", std::nullopt)},
             {PlanStatus::kWrite, PlanStatus::kWrite},
             {"line 2: address 198.18.2.50 is given to more than one printer (lines 2, 3)", "line 3:"}},
        Case{"an_address_another_printer_holds",
             {request(2, 1, "198.18.2.3", std::nullopt)},
             {PlanStatus::kWrite},
             {"line 2: address 198.18.2.3 is held by printer 02:80:92:10:00:03"}},
        Case{"two_rows_swapping_addresses",
             {request(2, 1, "198.18.2.2", std::nullopt), request(3, 2, "198.18.2.1", std::nullopt)},
             {PlanStatus::kWrite, PlanStatus::kWrite},
             {"line 2: address 198.18.2.2 is held", "line 3: address 198.18.2.1 is held"}}),
    [](const ::testing::TestParamInfo<Case>& param) { return std::string(param.param.name); });

TEST(ChangePlan, ChangesNameEachFieldNowAndNew) {
  const ops::ChangePlan plan = ops::build_change_plan({request(2, 2, "198.18.2.102", "Lab")}, fleet());
  ASSERT_EQ(plan.items.size(), 1u);
  // The comparison is with the dumped text, so the order of the keys counts too: location comes
  // before ipv4_address. Fields that stay the same, such as the subnet mask, must not appear.
  EXPECT_EQ(plan.items[0].changes.dump(),
            R"({"location":["Store","Lab"],"ipv4_address":["198.18.2.2","198.18.2.102"]})");
  EXPECT_EQ(devlib::field_text(plan.items[0].edited.location), "Lab");
  EXPECT_EQ(devlib::field_text(plan.items[0].found.location), "Store");
}

}  // namespace

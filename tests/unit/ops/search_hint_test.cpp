// The hint after a search that heard nothing: when it is given, what decides
// "active" against "may", and that every text lists the same ways through.

#include <gtest/gtest.h>

#include <string>

#include "ops/messages.h"
#include "ops/search_hint.h"

namespace ops {
namespace {

struct HintCase {
  const char* what;
  SearchSummary summary;
  FirewallState seen;
  SearchHint expected;
};

TEST(SearchHint, OnlyACompletedSearchThatHeardNothingPointsAtTheFirewall) {
  const HintCase cases[] = {
      {"silence, firewall seen", {devlib::rc::kSuccess, 0, 0}, FirewallState::kActive, SearchHint::kFirewallActive},
      {"silence, nothing seen", {devlib::rc::kSuccess, 0, 0}, FirewallState::kUnknown, SearchHint::kFirewallPossible},
      {"heard, models not in the supported list", {devlib::rc::kSuccess, 0, 3}, FirewallState::kActive,
       SearchHint::kNone},
      {"printers listed", {devlib::rc::kSuccess, 2, 5}, FirewallState::kActive, SearchHint::kNone},
      {"cancelled", {devlib::rc::kSearchCancelled, 0, 0}, FirewallState::kActive, SearchHint::kNone},
      {"settings file refused", {devlib::rc::kSettingsFileRejected, 0, 0}, FirewallState::kActive, SearchHint::kNone},
      {"listeners overran", {devlib::rc::kThreadsStillRunning, 0, 0}, FirewallState::kActive, SearchHint::kNone},
  };
  for (const HintCase& c : cases) {
    int asked = 0;
    const SearchHint hint = search_hint(c.summary, [&] {
      ++asked;
      return c.seen;
    });
    EXPECT_EQ(hint, c.expected) << c.what;
    // The firewall is only looked for when the search heard nothing.
    EXPECT_EQ(asked, search_heard_nothing(c.summary) ? 1 : 0) << c.what;
  }
}

TEST(SearchHint, TextNamesTheFirewallAndEveryWayThrough) {
  EXPECT_EQ(search_hint_text(SearchHint::kNone), "");
  for (const SearchHint hint : {SearchHint::kFirewallActive, SearchHint::kFirewallPossible}) {
    const std::string text = search_hint_text(hint);
    const std::string message = message_text(search_hint_message(hint));
    ASSERT_FALSE(message.empty());
    EXPECT_EQ(text.rfind(message, 0), 0u) << text;
    EXPECT_NE(text.find("firewall"), std::string::npos) << text;
    for (const std::string& way : firewall_ways_through()) {
      EXPECT_NE(text.find("\n  " + way), std::string::npos) << way;
    }
    // The way that needs no opening comes last.
    const std::string by_address = "\n  " + search_by_address_way();
    ASSERT_GE(text.size(), by_address.size());
    EXPECT_EQ(text.substr(text.size() - by_address.size()), by_address) << text;
    EXPECT_NE(search_by_address_way().find("search --address"), std::string::npos);
  }
  EXPECT_NE(message_text(msg::kFirewallActive), std::string(message_text(msg::kFirewallPossible)));
  EXPECT_NE(std::string(message_text(msg::kFirewallActive)).find("is active"), std::string::npos);
  EXPECT_NE(std::string(message_text(msg::kFirewallPossible)).find("may be"), std::string::npos);
}

TEST(SearchHint, WaysOpenThePackagesDefinitionsBySourcePort) {
  const auto ways = firewall_ways_through();
  ASSERT_EQ(ways.size(), 2u);
  EXPECT_EQ(ways[0], "firewall-cmd --add-service=qolmax");
  // "ufw allow qolmax" would open the profile's ports as local ports, where
  // nothing of the search listens.
  EXPECT_EQ(ways[1], "ufw allow from any app qolmax");
  for (FirewallKind kind : {FirewallKind::kUfw, FirewallKind::kFirewalld}) EXPECT_EQ(firewall_ways_through(kind), ways);
}

// A firewall that is neither ufw nor firewalld knows nothing of their
// definitions: its way through is an nftables rule for the printers' source
// ports, the ports the package's definitions open.
TEST(SearchHint, AnOwnRuleSetGetsTheNftablesRule) {
  const auto ways = firewall_ways_through(FirewallKind::kNftables);
  ASSERT_EQ(ways.size(), 1u);
  EXPECT_EQ(ways[0], "nft add rule inet filter input udp sport { 161, 427, 33717 } accept");
}

}  // namespace
}  // namespace ops

/*
 * Pins the two SLP request templates byte by byte and checks the group address they go to. The
 * table pairs each template function with its expected bytes, written as readable text that wire
 * turns into data. The length stored inside the message is checked separately from the real size,
 * because the two differ for the wake-up request.
 */
#include <arpa/inet.h>

#include <cstdint>
#include <span>
#include <vector>

#include <gtest/gtest.h>

#include "devlib/slp/slp_messages.h"
#include "devlib/slp/slp_socket.h"
#include "slp/slp_test_support.h"

namespace devlib {
namespace {

using slp_test::wire;

// std::span has no equality operator, so the bytes are copied into a vector that EXPECT_EQ can
// compare and print.
std::vector<std::uint8_t> bytes_of(std::span<const std::uint8_t> s) { return {s.begin(), s.end()}; }

struct TemplateCase {
  const char* name;
  std::span<const std::uint8_t> (*build)();
  const char* expected;       // the documented byte table
  std::size_t length_field;   // what bytes 2..4 must say
};

const TemplateCase kTemplates[] = {
    {"AttributeRequest", &slp_attribute_request,
     R"(02 06 000034 2000 000000 0001 0002 "en" 0000 0015 "service:printer.varda" 0005 "varda" 0000 0000)", 52},
    // Printers answer the wake-up as it has always been sent: its length field
    // says 43 for 39 bytes, and must keep saying so.
    {"WakeupRequest", &slp_wakeup_request,
     R"(02 01 00002B 2000 000000 A368 0002 "en" 0000 000C "wakeup.varda" 0005 "varda")", 43},
};

class SlpTemplate : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(SlpTemplate, IsTheDocumentedByteTable) {
  const TemplateCase& c = GetParam();
  const std::vector<std::uint8_t> built = bytes_of(c.build());
  EXPECT_EQ(built, wire(c.expected));
  // Guards the reads of bytes 2 to 4; a shorter template ends the test here.
  ASSERT_GE(built.size(), 5u);
  // The length is a 24-bit big-endian number: 00 00 34 gives 0x34 = 52.
  const std::size_t field = (std::size_t{built[2]} << 16) | (std::size_t{built[3]} << 8) | built[4];
  EXPECT_EQ(field, c.length_field);
}

INSTANTIATE_TEST_SUITE_P(Both, SlpTemplate, ::testing::ValuesIn(kTemplates),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SlpTemplate, SizesAreFixed) {
  EXPECT_EQ(slp_attribute_request().size(), kSlpAttributeRequestSize);
  EXPECT_EQ(slp_wakeup_request().size(), kSlpWakeupRequestSize);
  EXPECT_EQ(kSlpAttributeRequestSize, 52u);
  EXPECT_EQ(kSlpWakeupRequestSize, 39u);
}

TEST(SlpTemplate, GoesToTheSlpGroup) {
  const sockaddr_in to = slp_group_address();
  char text[INET_ADDRSTRLEN] = {};
  // Address and port are held in network byte order, hence inet_ntop here and ntohs below.
  ASSERT_NE(inet_ntop(AF_INET, &to.sin_addr, text, sizeof text), nullptr);
  EXPECT_STREQ(text, "239.255.255.253");
  EXPECT_EQ(ntohs(to.sin_port), 427);
  EXPECT_EQ(to.sin_family, AF_INET);
}

}  // namespace
}  // namespace devlib

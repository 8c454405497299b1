// The JSON of a record goes to a terminal and carries texts from the
// network: no control character of any kind may come out raw.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "cli/record_json.h"

namespace qolmax::cli {
namespace {

TEST(RecordJson, EveryControlCharacterIsEscaped) {
  const struct {
    const char* what;
    std::string name;
    std::string expected;  // the name as it reads back
  } cases[] = {
      {"escape sequence", "A\x1b[2J", "A\x1b[2J"},
      {"bell and DEL", std::string("B\x07\x7f", 3), std::string("B\x07\x7f", 3)},
      {"C1 control (CSI)", "C\xc2\x9b" "31m", "C\xc2\x9b" "31m"},
      {"accented text", "Caf\xc3\xa9", "Caf\xc3\xa9"},
      {"invalid UTF-8", "D\xff\xfe", "D\xef\xbf\xbd\xef\xbf\xbd"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    devlib::DeviceRecord r{};
    devlib::set_field_text(r.machine_name, c.name);
    const std::string text = json_text(record_to_json(r));
    for (const char ch : text) {
      const auto u = static_cast<unsigned char>(ch);
      EXPECT_TRUE(u == '\n' || (u >= 0x20 && u < 0x7f)) << "raw byte " << int{u};
    }
    EXPECT_EQ(nlohmann::json::parse(text)["machine_name"].get<std::string>(), c.expected);
  }
}

}  // namespace
}  // namespace qolmax::cli

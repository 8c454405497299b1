// A document written record by record is, byte for byte, the one the whole
// document gives, in both forms and however many records it carries.

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/record_json.h"
#include "cli/records_json_stream.h"

namespace qolmax::cli {
namespace {

devlib::DeviceRecord printer(int id) {
  devlib::DeviceRecord r{};
  r.mac_address = {0x02, 0x80, 0x92, 0, 7, static_cast<std::uint8_t>(id)};
  devlib::set_field_text(r.product_name, "Varda LP-3200");
  // A name that looks like the array's key must not be taken for it.
  devlib::set_field_text(r.machine_name, id == 1 ? "\"devices\": []" : "printer-" + std::to_string(id));
  devlib::set_field_text(r.location, "floor\n3\x7f");
  devlib::set_field_text(r.ipv4_address, "198.18.7." + std::to_string(id));
  return r;
}

nlohmann::ordered_json document_with(const nlohmann::ordered_json& devices) {
  nlohmann::ordered_json d;
  d["result"] = 1;
  d["devices"] = devices;
  d["limits"] = {{"finds_per_method", 8192}, {"find_cap_reached", false}};
  d["hint"] = {{"text", "a \"devices\":[] inside a text"}};
  return d;
}

TEST(RecordsJsonStream, SameTextAsTheWholeDocument) {
  for (const bool one_line : {true, false}) {
    for (const int count : {0, 1, 2, 5}) {
      SCOPED_TRACE(std::string(one_line ? "one line, " : "indented, ") + std::to_string(count) + " records");
      std::vector<devlib::DeviceRecord> records;
      nlohmann::ordered_json whole = nlohmann::ordered_json::array();
      for (int i = 0; i < count; ++i) {
        records.push_back(printer(i));
        whole.push_back(record_to_json(records.back()));
      }
      std::ostringstream streamed;
      write_with_records(streamed, document_with(nlohmann::ordered_json::array()), "devices", records, one_line);
      const nlohmann::ordered_json full = document_with(whole);
      EXPECT_EQ(streamed.str(), (one_line ? json_line(full) : json_text(full)) + "\n");
    }
  }
}

}  // namespace
}  // namespace qolmax::cli

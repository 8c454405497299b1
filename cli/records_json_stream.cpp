#include "cli/records_json_stream.h"

#include <string>

#include "cli/record_json.h"

namespace qolmax::cli {
namespace {

// Each line of a record's text moved in by `indent` spaces, where the
// record sits in the document's array.
void write_indented(std::ostream& out, const std::string& text, std::string_view indent) {
  out << indent;
  for (const char c : text) {
    out << c;
    if (c == '\n') out << indent;
  }
}

}  // namespace

void write_with_records(std::ostream& out, const nlohmann::ordered_json& document, std::string_view key,
                        const std::vector<devlib::DeviceRecord>& records, bool one_line) {
  const std::string text = one_line ? json_line(document) : json_text(document);
  // Keys are written first at the top level and a quote inside a string is
  // escaped, so the first match is the key's own empty array.
  const std::string empty = "\"" + std::string(key) + (one_line ? "\":[]" : "\": []");
  const std::size_t at = text.find(empty);
  if (records.empty() || at == std::string::npos) {
    out << text << '\n';
    return;
  }
  const std::size_t open = at + empty.size() - 1;  // the ']' of "[]"
  out.write(text.data(), static_cast<std::streamsize>(open));
  // The array's own indent, as the whole document would have it.
  const std::size_t line_start = text.rfind('\n', at) + 1;
  const std::string outer(one_line ? 0 : at - line_start, ' ');
  const std::string inner = outer + "  ";
  bool first = true;
  for (const devlib::DeviceRecord& r : records) {
    if (one_line) {
      out << (first ? "" : ",") << json_line(record_to_json(r));
    } else {
      out << (first ? "\n" : ",\n");
      write_indented(out, json_text(record_to_json(r)), inner);
    }
    first = false;
  }
  if (!one_line) out << '\n' << outer;
  out << text.substr(open) << '\n';
}

}  // namespace qolmax::cli

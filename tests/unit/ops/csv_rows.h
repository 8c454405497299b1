#pragma once
// Reads CSV text back into rows with libcsv, the RFC 4180 parser of the
// tables the program reads, so the tests check what a reader gets.

#include <csv.h>

#include <string>
#include <string_view>
#include <vector>

namespace ops::test {

using CsvRows = std::vector<std::vector<std::string>>;

inline CsvRows parse_csv(std::string_view text) {
  struct Sink {
    CsvRows rows;
    std::vector<std::string> row;
  } sink;
  csv_parser parser{};
  csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
  const auto on_field = [](void* data, std::size_t size, void* out) {
    static_cast<Sink*>(out)->row.emplace_back(static_cast<const char*>(data), size);
  };
  const auto on_row = [](int, void* out) {
    auto* s = static_cast<Sink*>(out);
    s->rows.push_back(std::move(s->row));
    s->row.clear();
  };
  const std::size_t used = csv_parse(&parser, text.data(), text.size(), on_field, on_row, &sink);
  const int finished = csv_fini(&parser, on_field, on_row, &sink);
  csv_free(&parser);
  if (used != text.size() || finished != 0) return {{"<parse error>"}};
  return sink.rows;
}

}  // namespace ops::test

/*
 * Reads CSV text into a header and rows by feeding libcsv one physical line at a time. The
 * callbacks gather cells and finished rows in a Collector, and the feeding loop notes there the
 * line on which each row starts. Blank rows are dropped only after parsing, when the first row
 * left becomes the header.
 */
#include "ops/csv_table.h"

#include <csv.h>

#include <memory>

namespace ops {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The separator the header row uses: ';' when it has more of them outside
// quotes than commas.
char header_separator(std::string_view text) {
  // A doubled quote flips the state twice and so changes nothing. A tie goes to the comma: "a;b,c"
  // has one of each and is split at ','.
  int commas = 0, semicolons = 0;
  bool quoted = false;
  for (const char c : text) {
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') break;
    commas += c == ',';
    semicolons += c == ';';
  }
  return semicolons > commas ? ';' : ',';
}

// This is the state shared by the loop and the libcsv callbacks: feeding_line moves with every
// line fed, while row_line stays at the start of the current row.
struct Collector {
  int feeding_line = 0;
  int row_line = 0;
  bool between_rows = true;
  std::vector<std::string> cells;
  std::vector<CsvRow> rows;
};

void on_cell(void* data, std::size_t size, void* self) {
  auto& c = *static_cast<Collector*>(self);
  c.cells.emplace_back(data == nullptr ? "" : std::string(static_cast<const char*>(data), size));
}

void on_row_end(int, void* self) {
  auto& c = *static_cast<Collector*>(self);
  c.rows.push_back({c.row_line, std::move(c.cells)});
  // A moved-from vector has no specified content, so it is cleared before the next row's cells
  // arrive.
  c.cells.clear();
  c.between_rows = true;
}

// csv_free releases the buffer inside the parser but not the parser itself, hence the delete.
struct ParserFree {
  void operator()(csv_parser* parser) const {
    csv_free(parser);
    delete parser;
  }
};

bool blank(const std::vector<std::string>& cells) {
  for (const std::string& cell : cells) {
    if (!cell.empty()) return false;
  }
  return true;
}

}  // namespace

bool read_csv_table(std::string_view text, CsvTable& table, std::string& error) {
  table = CsvTable{};
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  table.separator = header_separator(text);

  std::unique_ptr<csv_parser, ParserFree> parser(new csv_parser{});
  // CSV_STRICT makes a stray quote an error, and CSV_STRICT_FINI makes csv_fini fail on a quoted
  // cell still open at the end.
  if (csv_init(parser.get(), CSV_STRICT | CSV_STRICT_FINI | CSV_APPEND_NULL) != 0) {
    error = "out of memory";
    return false;
  }
  csv_set_delim(parser.get(), static_cast<unsigned char>(table.separator));
  Collector collector;
  // Fed line by line, so each row knows the line it starts on even when a
  // quoted cell spans lines.
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
    text.remove_prefix(line.size());
    ++collector.feeding_line;
    // A line with nothing but its break starts no row (libcsv skips it).
    if (collector.between_rows && line.find_first_not_of("\r\n") != std::string_view::npos) {
      collector.row_line = collector.feeding_line;
      collector.between_rows = false;
    }
    // libcsv reports an error by consuming fewer bytes than it was given.
    if (csv_parse(parser.get(), line.data(), line.size(), on_cell, on_row_end, &collector) != line.size()) {
      error = "line " + std::to_string(collector.feeding_line) + ": " + csv_strerror(csv_error(parser.get()));
      return false;
    }
  }
  // This also delivers a last row that has no line break after it.
  if (csv_fini(parser.get(), on_cell, on_row_end, &collector) != 0) {
    error = "line " + std::to_string(collector.row_line) + ": a quoted cell is not closed";
    return false;
  }
  for (CsvRow& row : collector.rows) {
    if (blank(row.cells)) continue;
    if (table.header.empty()) {
      table.header = std::move(row.cells);
      table.header_line = row.line;
    } else {
      table.rows.push_back(std::move(row));
    }
  }
  if (table.header.empty()) {
    error = "line 1: the file has no header row naming its columns";
    return false;
  }
  return true;
}

}  // namespace ops

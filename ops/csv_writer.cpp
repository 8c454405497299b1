#include "ops/csv_writer.h"

#include <csv.h>

namespace ops {
namespace {

bool formula_start(char c) { return c == '=' || c == '+' || c == '-' || c == '@'; }

// Whether a spreadsheet would run the cell, or the cell would read back as
// one it runs once an apostrophe is removed.
bool needs_guard(std::string_view cell) {
  std::size_t i = 0;
  while (i < cell.size() && cell[i] == '\'') ++i;
  return i < cell.size() && formula_start(cell[i]);
}

bool needs_quotes(std::string_view cell) {
  if (cell.empty()) return false;
  if (cell.front() == ' ' || cell.back() == ' ') return true;
  return cell.find_first_of(",\"\r\n") != std::string_view::npos;
}

void append_cell(std::string& out, std::string_view cell) {
  if (!needs_quotes(cell)) {
    out += cell;
    return;
  }
  // At worst every byte is a doubled quote, plus the two around the field.
  std::string quoted(2 * cell.size() + 2, '\0');
  const std::size_t length = csv_write(quoted.data(), quoted.size(), cell.data(), cell.size());
  quoted.resize(length);
  out += quoted;
}

}  // namespace

void CsvWriter::add_row(const std::vector<std::string>& cells) {
  bool first = true;
  for (const std::string& cell : cells) {
    if (!first) text_ += ',';
    first = false;
    append_cell(text_, formula_guarded(cell));
  }
  text_ += "\r\n";
}

std::string formula_guarded(std::string_view cell) {
  return needs_guard(cell) ? "'" + std::string(cell) : std::string(cell);
}

std::string_view formula_unguarded(std::string_view cell) {
  if (!cell.empty() && cell.front() == '\'' && needs_guard(cell.substr(1))) return cell.substr(1);
  return cell;
}

}  // namespace ops

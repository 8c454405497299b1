/*
 * Collects rows of text and prints them in columns as wide as their longest cell, the headings
 * included.
 */
#include "cli/text_table.h"

#include <algorithm>

namespace qolmax::cli {

std::string printable(std::string_view text) {
  std::string out(text);
  std::replace_if(out.begin(), out.end(), [](char c) { return c < 0x20 || c > 0x7E; }, '?');
  return out;
}

TextTable::TextTable(std::vector<std::string> headings) { rows_.push_back(std::move(headings)); }

void TextTable::add_row(std::vector<std::string> cells) {
  // Missing cells are filled and surplus ones dropped, because print indexes width by the
  // headings' count.
  cells.resize(rows_.front().size());
  for (auto& c : cells) c = printable(c);
  rows_.push_back(std::move(cells));
}

void TextTable::print(std::ostream& out) const {
  std::vector<std::size_t> width(rows_.front().size(), 0);
  for (const auto& row : rows_) {
    for (std::size_t i = 0; i < row.size(); ++i) width[i] = std::max(width[i], row[i].size());
  }
  for (const auto& row : rows_) {
    std::string line;
    for (std::size_t i = 0; i < row.size(); ++i) {
      line += row[i];
      // With a width of 8, "abc" is followed by 5 + 2 = 7 spaces.
      if (i + 1 < row.size()) line.append(width[i] - row[i].size() + 2, ' ');
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << '\n';
  }
}

}  // namespace qolmax::cli

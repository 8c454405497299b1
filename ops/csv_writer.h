#pragma once
// Comma-separated text as RFC 4180 has it: fields separated by commas, every
// row ended by CR LF, a field that holds a comma, a quote, a line break or
// an outer space quoted with its quotes doubled (libcsv does the quoting).
//
// Every cell goes to a spreadsheet sooner or later, and a spreadsheet runs a
// cell that begins with '=', '+', '-' or '@' as a formula: a printer's name is
// whatever someone typed into its panel. Such a cell is written with one
// leading apostrophe, which spreadsheets take as "show as text" and which
// `formula_unguarded` removes again when a table is read back.

#include <string>
#include <string_view>
#include <vector>

namespace ops {

class CsvWriter {
 public:
  // Appends one row to the text.
  void add_row(const std::vector<std::string>& cells);
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// The cell as written: an apostrophe before a cell a spreadsheet would run.
// A cell that already begins with apostrophes before such a character gets
// one more, so that reading it back is exact.
std::string formula_guarded(std::string_view cell);
// The cell as it was before `formula_guarded`.
std::string_view formula_unguarded(std::string_view cell);

}  // namespace ops

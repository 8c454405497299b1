#pragma once
// A plain left-aligned text table for terminal output. Cell texts come from
// printers, so anything but printable ASCII is shown as '?': a device name
// must not be able to send control sequences to the user's terminal.

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace qolmax::cli {

class TextTable {
 public:
  explicit TextTable(std::vector<std::string> headings);
  void add_row(std::vector<std::string> cells);  // missing cells are empty
  void print(std::ostream& out) const;

 private:
  std::vector<std::vector<std::string>> rows_;  // the headings first
};

std::string printable(std::string_view text);

}  // namespace qolmax::cli

#pragma once
// How the list's columns share the width of their pane. Each column wants
// its starting width or what its contents need, whichever is more; when
// the pane is too narrow for that, the starting widths' slack goes first,
// in proportion, then the columns wider than a common width are cut down to
// it (their cells elided), never below their header. A column the user has
// sized keeps its width whatever the room. Only when the headers alone do
// not fit does the list need its horizontal scroll bar.

#include <vector>

namespace qolmax {

struct ColumnNeed {
  int start = 0;    // the fixed starting width
  int content = 0;  // the widest of the header and the cells measured
  int header = 0;   // what the header text needs
  bool user_sized = false;
  int user_width = 0;  // the width the user gave it
};

// The width of each column, in the order given, for a pane `room` pixels wide.
std::vector<int> fit_column_widths(const std::vector<ColumnNeed>& columns, int room);

}  // namespace qolmax

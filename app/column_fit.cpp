/*
 * Shares a pane's width among columns. Widths the user set are taken off first; the sums of ideal
 * and content widths for the rest then decide whether each gets its ideal width, its contents plus
 * some slack, or a width cut to a common cap.
 */
#include "app/column_fit.h"

#include <algorithm>
#include <numeric>

namespace qolmax {
namespace {

int ideal(const ColumnNeed& c) { return std::max(c.start, c.content); }
int least(const ColumnNeed& c) { return std::min(c.content, c.header); }

// Each free column at `cap`, but within its least and its contents.
int capped(const ColumnNeed& c, int cap) { return std::max(least(c), std::min(c.content, cap)); }

template <typename Width>
long long free_sum(const std::vector<ColumnNeed>& columns, Width width) {
  long long sum = 0;
  for (const ColumnNeed& c : columns) {
    if (!c.user_sized) sum += width(c);
  }
  return sum;
}

// The largest common width the free columns can be cut to within `room`.
int largest_cap(const std::vector<ColumnNeed>& columns, long long room) {
  int low = 0;
  int high = 0;
  for (const ColumnNeed& c : columns) high = std::max(high, c.content);
  while (low < high) {
    // Rounded up so that low = middle makes progress: with low 4 and high 5, rounding down would
    // try 4 forever.
    const int middle = low + (high - low + 1) / 2;
    if (free_sum(columns, [middle](const ColumnNeed& c) { return capped(c, middle); }) <= room) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  // Stays 0 when even the least widths exceed the room; capped() then gives each free column its
  // least.
  return low;
}

}  // namespace

std::vector<int> fit_column_widths(const std::vector<ColumnNeed>& columns, int room) {
  // Goes negative when the user's widths alone exceed the pane, which leads to the cut case.
  long long free_room = room;
  for (const ColumnNeed& c : columns) {
    if (c.user_sized) free_room -= c.user_width;
  }
  const long long ideal_sum = free_sum(columns, ideal);
  const long long content_sum = free_sum(columns, [](const ColumnNeed& c) { return c.content; });
  std::vector<int> widths;
  widths.reserve(columns.size());
  int cap = 0;
  const bool cut = content_sum > free_room;
  if (cut) cap = largest_cap(columns, free_room);
  for (const ColumnNeed& c : columns) {
    if (c.user_sized) {
      widths.push_back(c.user_width);
    } else if (ideal_sum <= free_room) {
      widths.push_back(ideal(c));
    } else if (!cut) {
      // Part of each column's slack, in proportion to it.
      const long long slack = ideal(c) - c.content;
      // The divisor is positive, as ideal_sum exceeds free_room here and content_sum does not.
      // Contents 50 and 50, starts 100 and 70, room 135: 35 of 70 slack remains, giving 75 and 60.
      // Division rounds down, so the total never passes the room.
      widths.push_back(c.content + static_cast<int>(slack * (free_room - content_sum) / (ideal_sum - content_sum)));
    } else {
      // Contents 200, 100 and 40 with headers of 30 in a room of 220 give a cap of 90: widths 90,
      // 90 and 40.
      widths.push_back(capped(c, cap));
    }
  }
  return widths;
}

}  // namespace qolmax

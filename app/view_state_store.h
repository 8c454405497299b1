#pragma once
// What the user made of the main window, kept between runs in the user's own
// settings (QSettings, user scope, beside the search addresses): the
// window's size and the widths of the list columns the user sized, per
// family. Columns the user never touched are not stored: they keep fitting
// their contents. Nothing is kept until the user has changed something.

#include <QSize>
#include <map>
#include <optional>

namespace qolmax {

struct ViewState {
  std::optional<QSize> window_size;
  std::map<int, int> column_widths_v4;  // column number → width in pixels
  std::map<int, int> column_widths_v6;

  bool operator==(const ViewState&) const = default;
};

// The stored state, each value checked (a size or width out of reason is
// left out): the file is the user's to edit. Empty when there is no file.
ViewState load_view_state();
void save_view_state(const ViewState& state);

// The bounds a stored size or width must keep to be used.
inline constexpr int kMinStoredColumnWidth = 8;
inline constexpr int kMaxStoredColumnWidth = 4000;
inline constexpr int kMinStoredWindowSide = 200;
inline constexpr int kMaxStoredWindowSide = 16384;

// The checks load_view_state applies to a value read back.
bool stored_column_width_ok(int column, int width);
bool stored_window_size_ok(QSize size);

}  // namespace qolmax

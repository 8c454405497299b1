#include "app/view_state_store.h"

#include <QSettings>
#include <QStringList>

namespace qolmax {
namespace {

constexpr const char* kWindowSizeKey = "Window/Size";
constexpr const char* kWidthsV4Key = "Window/ColumnWidthsIPv4";
constexpr const char* kWidthsV6Key = "Window/ColumnWidthsIPv6";
constexpr int kMostColumns = 8;

QSettings user_settings() {
  return QSettings(QSettings::UserScope, QStringLiteral("Varda/TELM"), QStringLiteral("Zelvantic"));
}

// "COLUMN:WIDTH" entries; one that does not read as such is skipped.
std::map<int, int> widths_from(const QStringList& entries) {
  std::map<int, int> widths;
  for (const QString& entry : entries) {
    const QStringList parts = entry.trimmed().split(QLatin1Char(':'));
    if (parts.size() != 2) continue;
    bool column_ok = false;
    bool width_ok = false;
    const int column = parts[0].toInt(&column_ok);
    const int width = parts[1].toInt(&width_ok);
    if (column_ok && width_ok && stored_column_width_ok(column, width)) widths[column] = width;
  }
  return widths;
}

QStringList entries_of(const std::map<int, int>& widths) {
  QStringList entries;
  for (const auto& [column, width] : widths) entries << QStringLiteral("%1:%2").arg(column).arg(width);
  return entries;
}

void store(QSettings& settings, const char* key, const std::map<int, int>& widths) {
  if (widths.empty()) {
    settings.remove(QLatin1String(key));
  } else {
    settings.setValue(QLatin1String(key), entries_of(widths));
  }
}

}  // namespace

bool stored_column_width_ok(int column, int width) {
  return column >= 0 && column < kMostColumns && width >= kMinStoredColumnWidth && width <= kMaxStoredColumnWidth;
}

bool stored_window_size_ok(QSize size) {
  return size.width() >= kMinStoredWindowSide && size.height() >= kMinStoredWindowSide &&
         size.width() <= kMaxStoredWindowSide && size.height() <= kMaxStoredWindowSide;
}

ViewState load_view_state() {
  QSettings settings = user_settings();
  ViewState state;
  const QSize size = settings.value(QLatin1String(kWindowSizeKey)).toSize();
  if (stored_window_size_ok(size)) state.window_size = size;
  state.column_widths_v4 = widths_from(settings.value(QLatin1String(kWidthsV4Key)).toStringList());
  state.column_widths_v6 = widths_from(settings.value(QLatin1String(kWidthsV6Key)).toStringList());
  return state;
}

void save_view_state(const ViewState& state) {
  QSettings settings = user_settings();
  if (state.window_size && stored_window_size_ok(*state.window_size)) {
    settings.setValue(QLatin1String(kWindowSizeKey), *state.window_size);
  } else {
    settings.remove(QLatin1String(kWindowSizeKey));
  }
  store(settings, kWidthsV4Key, state.column_widths_v4);
  store(settings, kWidthsV6Key, state.column_widths_v6);
}

}  // namespace qolmax

#pragma once
// One row of the printer list as it is shown: the cell texts of a record in
// the layout of its address family, the status image, and what the row
// stands for (the printer's MAC and the family), kept beside the texts so
// that nothing is ever read back out of a shown text.
//
// Cell texts are plain text, never markup. Sorting compares a cell's first
// 255 characters byte-wise (UTF-8, case-sensitive, no numeric order); those
// bytes are made once with the row, not per comparison.

#include <QByteArray>
#include <QIcon>
#include <QString>
#include <array>
#include <cstdint>

#include "devlib/core/address_family.h"
#include "devlib/core/device_record.h"

namespace qolmax {

class WindowContext;

struct PrinterRow {
  static constexpr int kMaxColumns = 8;
  std::array<QString, kMaxColumns> texts{};
  std::array<QByteArray, kMaxColumns> sort_keys{};
  int image = 0;  // 0..3: icons 120, 122, 119, 125
  devlib::MacAddress mac{};
  devlib::AddressFamily family = devlib::AddressFamily::kIpv4;
  bool searching = false;  // heard by the search still running, not yet checked
  // What the list's filter matches (printer_filter.h), made by the model
  // the first time a filter asks for it: a fill without a filter pays nothing.
  mutable QString filter_text;
};

// The texts a fill loads from the module once, not once per row.
struct RowStrings {
  QString no_answer, shared, answers, written, fixed, automatic, ipv6_yes, ipv6_no, searching;
  static RowStrings load(const WindowContext& context);
};

// "02:80:92:00:00:0A": two upper-case digits per byte, joined by colons.
QString mac_text(const devlib::MacAddress& mac);

// The row of a checked record, in the layout of `family`. Whether a
// record gets a row in that family at all is has_row's to say.
PrinterRow make_row(devlib::AddressFamily family, const devlib::DeviceRecord& record, const RowStrings& strings);
// The row of a printer the running search has heard: what its replies told
// so far (name, location, model, address, MAC) and the status "Searching…";
// the method and IPv6 columns stay empty until the printer is checked.
PrinterRow make_heard_row(devlib::AddressFamily family, const devlib::DeviceRecord& heard, const RowStrings& strings);
// Whether a heard printer gets a row in the family's layout: in the IPv6
// layout only once a reply has told an IPv6 address or IPv6 settings.
bool has_heard_row(devlib::AddressFamily family, const devlib::DeviceRecord& heard);
// Whether a record gets a row in the family's layout: the IPv6 layout leaves
// out printers without IPv6 settings.
bool has_row(devlib::AddressFamily family, const devlib::DeviceRecord& record);

}  // namespace qolmax

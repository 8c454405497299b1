/*
 * Turns a device record into the row the printer list shows: its column texts, sort keys, status
 * image and MAC. make_row serves checked records and hands them to ipv4_row or ipv6_row;
 * make_heard_row serves printers a running search has heard and reads no reach status. All of them
 * end in finish, which derives the sort keys and so must run after the last text is set. The has_
 * functions decide whether a record gets a row at all; the make_ functions do not ask them.
 */
#include "app/printer_row.h"

#include "resources/string_numbers.h"
#include "widgets/printer_text.h"
#include "widgets/window_context.h"

namespace qolmax {
namespace {

using devlib::AddressFamily;
using devlib::DeviceRecord;

constexpr int kCellTextLimit = 255;  // characters a sort compares
constexpr int kNameLimit = 32;       // characters of name and location shown

// Image numbers of the status images (icons 120, 122, 119, 125).
constexpr int kImageAnswers = 0;
constexpr int kImageWritten = 1;
constexpr int kImageNoAnswer = 2;
constexpr int kImageShared = 3;

// Returns a reference into `s` or to the static empty string, so the result is good only as long
// as `s` lives. The static gives the default case something that outlives the call.
const QString& status_text(std::uint8_t status, const RowStrings& s) {
  static const QString kNone;
  switch (status) {
    case devlib::kReachNoAnswer:
    case devlib::kReachSlpSilent: return s.no_answer;
    case devlib::kReachDuplicate: return s.shared;
    case devlib::kReachAnswers: return s.answers;
    case devlib::kReachWritten: return s.written;
    default: return kNone;
  }
}

// The cut comes after decoding, so the limit counts characters of the shown text, not bytes of the
// record.
QString name_text(const DeviceRecord& record) {
  return printer_field(record.machine_name, record.machine_name_charset).left(kNameLimit);
}

QString location_text(const DeviceRecord& record) {
  return printer_field(record.location, record.location_charset).left(kNameLimit);
}

// The limit applies before the conversion to UTF-8, so a key can be longer in bytes: 255 two-byte
// characters give 510.
void finish(PrinterRow& row, int columns) {
  for (int column = 0; column < columns; ++column) {
    const auto c = static_cast<std::size_t>(column);
    row.sort_keys[c] = row.texts[c].left(kCellTextLimit).toUtf8();
  }
}

PrinterRow ipv4_row(const DeviceRecord& r, const RowStrings& s) {
  // A range test: it depends on the numeric order of the reach constants, so renumbering them
  // changes which rows show a name instead of the MAC.
  const bool named = r.address_status >= devlib::kReachDuplicate && r.address_status <= devlib::kReachWritten;
  // Once settings are written, the address is shown only for the fixed method: flags 0 keep it,
  // while flags 2 leave the cell empty beside the automatic text.
  const bool address_hidden = r.address_status == devlib::kReachWritten && r.ipv4_method_flags != 0;
  PrinterRow row;
  row.texts[0] = named ? name_text(r) : mac_text(r.mac_address);
  row.texts[1] = status_text(r.address_status, s);
  row.texts[2] = printer_field(r.product_name);
  row.texts[3] = named ? location_text(r) : QString();
  row.texts[4] = address_hidden ? QString() : printer_field(r.ipv4_address);
  row.texts[5] = r.ipv4_method_flags == 0 ? s.fixed : s.automatic;
  row.texts[6] = mac_text(r.mac_address);
  switch (r.address_status) {
    case devlib::kReachNoAnswer:
    case devlib::kReachSlpSilent: row.image = kImageNoAnswer; break;
    case devlib::kReachDuplicate: row.image = kImageShared; break;
    case devlib::kReachWritten: row.image = kImageWritten; break;
    default: row.image = kImageAnswers; break;
  }
  finish(row, 7);
  return row;
}

// Unlike in ipv4_row, a duplicate address shows the MAC in the first column, not the name. The
// extra yes/no column moves the MAC text from column 6 to 7.
PrinterRow ipv6_row(const DeviceRecord& r, const RowStrings& s) {
  const bool named = r.ipv6_reach == devlib::kReachAnswers || r.ipv6_reach == devlib::kReachWritten;
  PrinterRow row;
  row.family = AddressFamily::kIpv6;
  row.texts[0] = named ? name_text(r) : mac_text(r.mac_address);
  row.texts[1] = status_text(r.ipv6_reach, s);
  row.texts[2] = printer_field(r.product_name);
  row.texts[3] = named ? location_text(r) : QString();
  if (r.address_status != devlib::kReachWritten) {
    row.texts[4] = printer_field(r.ipv6_access_address);
  } else if (r.ipv6_manual_enabled == devlib::kSwitchOn && r.ipv6_stateless_enabled != devlib::kSwitchOn &&
             r.dhcpv6_enabled != devlib::kSwitchOn) {
    // The manual address appears only when it is the sole method switched on; with stateless or
    // DHCPv6 on as well, the cell stays empty.
    row.texts[4] = printer_field(r.ipv6_manual_address);
  }
  if (r.ipv6_enabled == devlib::kSwitchOn) row.texts[5] = r.ipv6_auto_flag == 0 ? s.fixed : s.automatic;
  row.texts[6] = r.ipv6_enabled == devlib::kSwitchOn ? s.ipv6_yes : s.ipv6_no;
  row.texts[7] = mac_text(r.mac_address);
  switch (r.ipv6_reach) {
    case devlib::kReachWritten: row.image = kImageWritten; break;
    case devlib::kReachNoAnswer: row.image = kImageNoAnswer; break;
    case devlib::kReachDuplicate: row.image = kImageShared; break;
    default: row.image = kImageAnswers; break;
  }
  finish(row, 8);
  return row;
}

// The IPv6 address a reply told: the access address, else the first of the
// printer's own addresses that is filled.
QString heard_ipv6_address(const DeviceRecord& r) {
  // A field counts as filled when its first character is not the terminator. The last candidate is
  // returned untested, so an empty result means that none was told; has_heard_row relies on this.
  if (r.ipv6_access_address[0] != '\0') return printer_field(r.ipv6_access_address);
  for (const auto& address : r.ipv6_stateless_addresses) {
    if (address[0] != '\0') return printer_field(address);
  }
  if (r.ipv6_manual_address[0] != '\0') return printer_field(r.ipv6_manual_address);
  return printer_field(r.dhcpv6_address);
}

}  // namespace

RowStrings RowStrings::load(const WindowContext& context) {
  RowStrings s;
  s.no_answer = context.string(res::str::kStatusNoAnswer);
  s.shared = context.string(res::str::kStatusAddressShared);
  s.answers = context.string(res::str::kStatusAnswers);
  s.written = context.string(res::str::kStatusWritten);
  s.fixed = context.string(res::str::kMethodFixed);
  s.automatic = context.string(res::str::kMethodAutomatic);
  s.ipv6_yes = context.string(res::str::kIpv6EnabledYes);
  s.ipv6_no = context.string(res::str::kIpv6EnabledNo);
  s.searching = context.string(res::str::kStatusSearching);
  return s;
}

// Bytes are zero-padded and upper case, so 0, 1, 10 begin "00:01:0A". With the fixed width,
// comparing these texts byte by byte gives the order of the addresses themselves.
QString mac_text(const devlib::MacAddress& mac) {
  return QString::asprintf("%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

PrinterRow make_row(AddressFamily family, const DeviceRecord& record, const RowStrings& strings) {
  PrinterRow row = family == AddressFamily::kIpv6 ? ipv6_row(record, strings) : ipv4_row(record, strings);
  // Set here for both families, since neither row builder fills it; the view finds the record
  // behind a row by this value.
  row.mac = record.mac_address;
  return row;
}

PrinterRow make_heard_row(AddressFamily family, const DeviceRecord& r, const RowStrings& strings) {
  PrinterRow row;
  row.family = family;
  row.searching = true;
  row.mac = r.mac_address;
  const QString name = name_text(r);
  // The fallback to the MAC depends on the name being empty, not on a status as in the checked
  // rows.
  row.texts[0] = name.isEmpty() ? mac_text(r.mac_address) : name;
  row.texts[1] = strings.searching;
  row.texts[2] = printer_field(r.product_name);
  row.texts[3] = location_text(r);
  row.texts[4] = family == AddressFamily::kIpv6 ? heard_ipv6_address(r) : printer_field(r.ipv4_address);
  const int columns = family == AddressFamily::kIpv6 ? 8 : 7;
  // The MAC goes in the family's last column, 6 or 7, as in the checked rows. The method column,
  // and for IPv6 the yes/no column, stay empty.
  row.texts[static_cast<std::size_t>(columns - 1)] = mac_text(r.mac_address);
  row.image = kImageAnswers;
  finish(row, columns);
  return row;
}

bool has_heard_row(AddressFamily family, const DeviceRecord& heard) {
  if (family != AddressFamily::kIpv6) return true;
  // Any address told is enough, even when the reply does not report IPv6 as switched on.
  return heard.ipv6_enabled == devlib::kSwitchOn || !heard_ipv6_address(heard).isEmpty();
}

bool has_row(AddressFamily family, const DeviceRecord& record) {
  // Only "not present" drops the row; a printer with IPv6 merely switched off keeps it and shows
  // the "no" text.
  return family != AddressFamily::kIpv6 || record.ipv6_enabled != devlib::kIpv6NotPresent;
}

}  // namespace qolmax

#pragma once
// Command 108: a printer's built-in web page in the browser the desktop
// associates with HTML files. The address comes from the printer, so the
// URL is built only from a text that parses as a numeric IPv4 or IPv6
// address; an IPv6 zone is written "%25<zone>" (RFC 6874). Anything else,
// and any missing piece (probe file, browser, address), opens nothing.

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "devlib/core/address_family.h"
#include "devlib/core/device_record.h"

namespace qolmax {

// The file whose association names the browser; installed next to the
// program, never opened.
inline constexpr const char* kBrowserProbeFile = "KVTtmp.html";

// "http://<ipv4>" for IPv4, "http://[<ipv6>]" (zone as %25<zone>) for IPv6;
// nullopt when the record's address for the family is not a numeric address.
std::optional<QString> web_page_url(const devlib::DeviceRecord& device, devlib::AddressFamily family);

// The program that opens the probe file in `program_directory` (ending in
// '/'): the desktop's default application for the file's MIME type, the
// program of its desktop entry's Exec line; nullopt when the probe file is
// missing or no usable association exists.
std::optional<QString> find_browser(const QString& program_directory);

// Starts a program with exactly these arguments, no shell.
using ProcessStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
// The one the command uses: detached.
bool start_detached(const QString& program, const QStringList& arguments);

// The whole command for `device` in the view of `family`: nothing happens
// when any step fails. True when a browser was started.
bool open_web_page(const devlib::DeviceRecord& device, devlib::AddressFamily family);
// The same with the program's directory and the way of starting given.
bool open_web_page_from(const QString& program_directory, const devlib::DeviceRecord& device,
                        devlib::AddressFamily family, const ProcessStarter& start = start_detached);

}  // namespace qolmax

#include "app/web_page.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <arpa/inet.h>

#include "widgets/language_selection.h"
#include "widgets/printer_text.h"
#include "app/xdg_default_application.h"

namespace qolmax {
namespace {

constexpr qsizetype kZoneMaxLength = 15;  // an interface name or index

bool numeric_ipv4(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  in_addr address{};
  return !text.isEmpty() && text.size() == bytes.size() && inet_pton(AF_INET, bytes.constData(), &address) == 1;
}

bool numeric_ipv6(const QString& text) {
  const QByteArray bytes = text.toLatin1();
  in6_addr address{};
  return !text.isEmpty() && inet_pton(AF_INET6, bytes.constData(), &address) == 1;
}

// A zone names an interface by its index or name: letters, digits, '.',
// '-' and '_' only, so it needs no escaping in a URL.
bool plain_zone(const QString& zone) {
  if (zone.isEmpty() || zone.size() > kZoneMaxLength) return false;
  for (const QChar c : zone) {
    const char16_t u = c.unicode();
    const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.' ||
                    u == '-' || u == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

std::optional<QString> web_page_url(const devlib::DeviceRecord& device, devlib::AddressFamily family) {
  if (family == devlib::AddressFamily::kIpv4) {
    const QString address = printer_field(device.ipv4_address);
    if (!numeric_ipv4(address)) return std::nullopt;
    return QStringLiteral("http://") + address;
  }
  const QString text = printer_field(device.ipv6_access_address);
  const qsizetype percent = text.indexOf(u'%');
  const QString address = percent < 0 ? text : text.left(percent);
  if (!numeric_ipv6(address)) return std::nullopt;
  if (percent < 0) return QStringLiteral("http://[") + address + u']';
  const QString zone = text.mid(percent + 1);
  if (!plain_zone(zone)) return std::nullopt;
  return QStringLiteral("http://[") + address + QStringLiteral("%25") + zone + u']';
}

std::optional<QString> find_browser(const QString& program_directory) {
  const QString probe = program_directory + QLatin1String(kBrowserProbeFile);
  const QFileInfo info(probe);
  if (info.fileName() != QLatin1String(kBrowserProbeFile) || !info.isFile()) return std::nullopt;
  QString mime_type = QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension).name();
  // Without a MIME database the probe file is still what its name says.
  if (mime_type.isEmpty() || mime_type == QLatin1String("application/octet-stream")) {
    mime_type = QStringLiteral("text/html");
  }
  const std::optional<QString> entry = default_desktop_entry(mime_type);
  if (!entry) return std::nullopt;
  return desktop_entry_program(*entry);
}

bool start_detached(const QString& program, const QStringList& arguments) {
  return QProcess::startDetached(program, arguments);
}

bool open_web_page_from(const QString& program_directory, const devlib::DeviceRecord& device,
                        devlib::AddressFamily family, const ProcessStarter& start) {
  const std::optional<QString> browser = find_browser(program_directory);
  if (!browser) return false;
  const std::optional<QString> url = web_page_url(device, family);
  if (!url) return false;
  return start(*browser, QStringList{*url});
}

bool open_web_page(const devlib::DeviceRecord& device, devlib::AddressFamily family) {
  const std::optional<QString> directory = program_directory();
  if (!directory) return false;
  return open_web_page_from(*directory, device, family);
}

}  // namespace qolmax

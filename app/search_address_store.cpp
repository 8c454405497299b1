#include "app/search_address_store.h"

#include <QSettings>
#include <QStringList>

#include "ops/search_address_rules.h"

namespace qolmax {
namespace {

constexpr const char* kKey = "Search/Addresses";

QSettings user_settings() {
  return QSettings(QSettings::UserScope, QStringLiteral("Varda/TELM"), QStringLiteral("Zelvantic"));
}

}  // namespace

std::vector<std::string> load_search_addresses() {
  // The file is the user's to edit: whatever it holds is checked again.
  const QStringList stored = user_settings().value(QLatin1String(kKey)).toStringList();
  std::vector<std::string> addresses;
  for (const QString& text : stored) {
    const std::string entry = text.trimmed().toStdString();
    if (ops::check_address_entry(addresses, entry) == ops::AddressEntry::kAcceptable) addresses.push_back(entry);
  }
  return addresses;
}

void save_search_addresses(const std::vector<std::string>& addresses) {
  QStringList list;
  for (const std::string& a : addresses) list << QString::fromStdString(a);
  QSettings settings = user_settings();
  if (list.isEmpty()) {
    settings.remove(QLatin1String(kKey));
  } else {
    settings.setValue(QLatin1String(kKey), list);
  }
}

}  // namespace qolmax

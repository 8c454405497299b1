#pragma once
// Helpers shared by the GUI tests: the built language modules and a module
// made current for the length of a test.

#include <QString>
#include <QtTest>
#include <memory>

#include "devlib/core/address_family.h"
#include "widgets/resource_module.h"

// Lets test tables carry an address family in a column.
Q_DECLARE_METATYPE(devlib::AddressFamily)

namespace qolmax::test {

// The two address families, short for test tables.
inline constexpr devlib::AddressFamily kV4 = devlib::AddressFamily::kIpv4;
inline constexpr devlib::AddressFamily kV6 = devlib::AddressFamily::kIpv6;

inline QString stage_file(const QString& name) { return QStringLiteral(QOLMAX_STAGE_DIR "/") + name; }

inline QString module_path(const char* language) {
  return stage_file(QStringLiteral("qolmar%1.rcc").arg(QLatin1String(language)));
}

// Opens the built module of `language` and makes it current until the
// returned handle goes.
class CurrentModule {
 public:
  explicit CurrentModule(const char* language) : module_(ResourceModule::open(module_path(language))) {
    if (module_) make_current(module_.get());
  }
  ~CurrentModule() { make_current(nullptr); }
  CurrentModule(const CurrentModule&) = delete;
  CurrentModule& operator=(const CurrentModule&) = delete;
  ResourceModule* get() const { return module_.get(); }
  explicit operator bool() const { return module_ != nullptr; }

 private:
  std::unique_ptr<ResourceModule> module_;
};

}  // namespace qolmax::test

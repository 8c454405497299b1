#pragma once
// Helpers shared by the GUI tests: the built language modules and a module
// made current for the length of a test.

#include <QString>
#include <QtTest>
#include <memory>

#include "widgets/resource_module.h"

namespace qolmax::test {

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

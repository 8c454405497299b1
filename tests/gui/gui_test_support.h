#pragma once
// Helpers shared by the GUI tests: the built language modules, a module in
// use for the length of a test, and the window context a test hands to what
// it builds (test::context(): that of the latest module still open, or one
// without a module).

#include <QString>
#include <QtTest>
#include <memory>
#include <vector>

#include "scripted_boxes.h"
#include "widgets/resource_module.h"
#include "widgets/window_context.h"

namespace qolmax::test {

inline QString stage_file(const QString& name) { return QStringLiteral(QOLMAX_STAGE_DIR "/") + name; }

inline QString module_path(const char* language) {
  return stage_file(QStringLiteral("qolmar%1.rcc").arg(QLatin1String(language)));
}

class CurrentModule;

// The modules open now, latest last.
inline std::vector<const CurrentModule*>& open_modules() {
  static std::vector<const CurrentModule*> open;
  return open;
}

// Opens the built module of `language` and puts it in use, with a context
// that hands it and test::boxes() to the windows, until the handle goes.
class CurrentModule {
 public:
  explicit CurrentModule(const char* language) : CurrentModule(ResourceModule::open(module_path(language))) {}
  explicit CurrentModule(std::unique_ptr<ResourceModule> module)
      : module_(std::move(module)), context_(module_.get(), boxes()) {
    if (module_) module_->use();
    open_modules().push_back(this);
  }
  ~CurrentModule() {
    std::erase(open_modules(), this);
    if (module_) module_->stop_using();
  }
  CurrentModule(const CurrentModule&) = delete;
  CurrentModule& operator=(const CurrentModule&) = delete;
  ResourceModule* get() const { return module_.get(); }
  explicit operator bool() const { return module_ != nullptr; }
  const WindowContext& context() const { return context_; }

 private:
  std::unique_ptr<ResourceModule> module_;
  WindowContext context_;
};

// The context of the latest module open, or one without a module.
inline const WindowContext& context() {
  if (!open_modules().empty()) return open_modules().back()->context();
  static const WindowContext without_module(nullptr, boxes());
  return without_module;
}

// String `number` of that context's module.
inline QString string(int number) { return context().string(number); }

}  // namespace qolmax::test

/*
 * Looks up a module string, giving a null QString without a module.
 */
#include "widgets/window_context.h"

#include "widgets/resource_module.h"

namespace qolmax {

QString WindowContext::string(int number) const { return module_ != nullptr ? module_->string(number) : QString(); }

}  // namespace qolmax

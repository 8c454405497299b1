#pragma once
// What every window of the program draws on: the language module of the run
// and the message boxes. The application owns both and hands this to the
// main window, which hands it to its views and dialogs (tests build their
// own, with a presenter that answers the boxes).

#include <QString>

#include "widgets/message_boxes.h"

namespace qolmax {

class ResourceModule;

class WindowContext {
 public:
  // `module` may be null (every lookup then answers "missing"); both must
  // outlive the context.
  WindowContext(const ResourceModule* module, BoxPresenter& presenter)
      : module_(module), boxes_(module, presenter) {}
  WindowContext(const WindowContext&) = delete;
  WindowContext& operator=(const WindowContext&) = delete;

  const ResourceModule* module() const { return module_; }
  const MessageBoxes& boxes() const { return boxes_; }

  // String `number` of the module; null when there is no module or it lacks
  // the string.
  QString string(int number) const;

 private:
  const ResourceModule* module_;
  MessageBoxes boxes_;
};

}  // namespace qolmax

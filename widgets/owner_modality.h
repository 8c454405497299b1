#pragma once
// How a modal dialog of ours blocks: only the window it belongs to (its
// owner and the owner's own parents), never the help window, which lives on
// its own so that its pages can be read while a dialog asks for input. A
// dialog without an owner blocks the whole program, as there is no window to
// tie it to.

#include <QWidget>

namespace qolmax {

inline void block_owner_only(QWidget& dialog) {
  dialog.setWindowModality(dialog.parentWidget() != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
}

}  // namespace qolmax

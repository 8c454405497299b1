/*
 * Shows a message box as a modal QMessageBox and turns what the user did into an Answer. The box
 * lives on the stack, and each set of buttons has its own branch that adds them, runs exec() and
 * returns, so the caller waits until the box is closed.
 */
#include "widgets/qt_box_presenter.h"

#include <QMessageBox>
#include <QPushButton>

#include "widgets/owner_modality.h"
#include "widgets/resource_module.h"

namespace qolmax {
namespace {

QMessageBox::Icon platform_icon(MessageBox::Icon icon) {
  switch (icon) {
    case MessageBox::Information:
      return QMessageBox::Information;
    case MessageBox::Question:
      return QMessageBox::Question;
    case MessageBox::Warning:
      break;
  }
  return QMessageBox::Warning;
}

// A standard button with the module's text for it, where the module has one.
QPushButton* add_button(QMessageBox& box, QMessageBox::StandardButton which, const ResourceModule* module,
                        const char* text_name) {
  QPushButton* button = box.addButton(which);
  const QString text = module != nullptr ? module->platform_string(text_name) : QString();
  // An empty text leaves the label Qt gave the standard button.
  if (!text.isEmpty()) button->setText(text);
  return button;
}

}  // namespace

MessageBox::Answer QtBoxPresenter::present(const MessageBox::Shown& shown, const ResourceModule* module) {
  QMessageBox box(platform_icon(shown.icon), shown.caption, shown.text, QMessageBox::NoButton, shown.owner);
  // Must come before exec(); it reads the parent, which the constructor took from shown.owner.
  block_owner_only(box);
  if (shown.buttons == MessageBox::OkOnly) {
    add_button(box, QMessageBox::Ok, module, "platform.ok");
    box.exec();
    return MessageBox::Ok;
  }
  if (shown.buttons == MessageBox::OkHelp) {
    QPushButton* ok = add_button(box, QMessageBox::Ok, module, "platform.ok");
    QPushButton* help = add_button(box, QMessageBox::Help, module, "platform.help");
    // The firewall box's commands are there to be copied into a terminal.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.setDefaultButton(ok);
    // Escape or closing the window counts as OK, so Help is returned only when that button itself
    // was pressed.
    box.setEscapeButton(ok);
    box.exec();
    return box.clickedButton() == help ? MessageBox::Help : MessageBox::Ok;
  }
  add_button(box, QMessageBox::Yes, module, "platform.yes");
  QPushButton* no = add_button(box, QMessageBox::No, module, "platform.no");
  // Escape or closing answers No, and so does Enter unless the focus was moved.
  box.setDefaultButton(no);
  box.setEscapeButton(no);
  return box.exec() == QMessageBox::Yes ? MessageBox::Yes : MessageBox::No;
}

}  // namespace qolmax

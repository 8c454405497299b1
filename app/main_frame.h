#pragma once
// The main window. For now the frame alone: its menu (resource 117), icon 46,
// the title string 57344 and a status bar; the panes, the search run and the
// commands on printers come with the main window's own work.

#include <QMainWindow>

class QAction;

namespace qolmax {

class CQolmaxDoc;

class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  explicit CMainFrame(CQolmaxDoc& document, QWidget* parent = nullptr);

  // Builds the frame from the current module. False when the module lacks
  // the menu 117 the frame is made of.
  bool create();

  CQolmaxDoc& document() const { return document_; }
  // The menu action of command `number`, or null.
  QAction* command(int number) const;

 private:
  CQolmaxDoc& document_;
};

}  // namespace qolmax

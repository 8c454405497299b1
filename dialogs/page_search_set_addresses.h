#pragma once
// The Addresses page of the search settings (template 139): the addresses
// and IPv4 prefixes every search also asks directly. The text being typed
// (1190) is checked at each key; Add (1191) is on only for one the search
// can take, and the line below (1194) says why another cannot. The list
// (1192) and Remove (1193) for the selected entry; Help (1196) asks for
// the help topic on these addresses.

#include <QWidget>
#include <string>
#include <vector>

#include "ops/search_settings.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qolmax {

class WindowContext;

class CPageSearchSetAddresses : public QWidget {
  Q_OBJECT

 public:
  CPageSearchSetAddresses(const WindowContext& context, ops::SearchSettings& settings, QWidget* parent);

  bool built() const { return list_ != nullptr; }
  // Writes the list into the settings.
  void store() const;

  QLineEdit* address_edit() const { return edit_; }
  QPushButton* add_button() const { return add_; }
  QPushButton* remove_button() const { return remove_; }
  QListWidget* address_list() const { return list_; }
  QLabel* problem_label() const { return problem_; }
  QPushButton* help_button() const { return help_; }

 signals:
  // Help was pressed: the topic on the search's addresses.
  void help_requested();

 protected:
  // Enter in the line adds what was typed; it must not reach the dialog,
  // whose default button is OK.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  const WindowContext& context_;
  bool build();
  std::vector<std::string> listed() const;
  void on_text_changed();
  void on_add();
  void on_remove();
  void update_remove();

  ops::SearchSettings& settings_;
  QLineEdit* edit_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QListWidget* list_ = nullptr;
  QLabel* problem_ = nullptr;
  QPushButton* help_ = nullptr;
};

}  // namespace qolmax

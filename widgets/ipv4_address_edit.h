#pragma once
// The four-field dotted IPv4 address entry of the settings pages. Each field
// holds a number from 0 to 255 or nothing. Typing "." (in a field that holds
// a number) or a third digit moves on to the next field; pasting a dotted
// address fills all four. The entry reports how many fields are filled and
// the address as a 32-bit number whose top byte is the first field.
//
// Templates place it by its class name (kTemplateClass); the template loader
// of the language modules builds it like any other control, so pages find it
// by identifier (1162, 1164, 1186).

#include <QFrame>
#include <QString>
#include <array>
#include <cstdint>

class QKeyEvent;
class QLineEdit;

namespace qolmax {

class CIpv4AddressEdit : public QFrame {
  Q_OBJECT

 public:
  static constexpr const char* kTemplateClass = "CIpv4AddressEdit";
  static constexpr int kFields = 4;

  explicit CIpv4AddressEdit(QWidget* parent = nullptr);

  // Fields holding a number, 0 to 4.
  int filled_fields() const;
  // The address as one number, first field in the top byte; blank fields
  // count as 0.
  std::uint32_t address() const;
  // "a.b.c.d"; a blank field stays empty between its dots ("10.0..1"), and an
  // entry with no field filled gives an empty text.
  QString text() const;
  // Fills the fields from a dotted text. Each part that is a number of at
  // most three digits fills its field (above 255 reads as 255); any other
  // part, and any part after the fourth, leaves its field blank.
  void set_text(const QString& text);
  void clear();

  // The field widget at `index` (0..3), for focus and tests.
  QLineEdit* field(int index) const { return fields_[static_cast<std::size_t>(index)]; }

 signals:
  // Any field's text changed, by typing, pasting or set_text.
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int index_of(QObject* watched) const;
  bool handle_key(int index, QKeyEvent* key);
  // A dotted text fills every field; a plain number goes into field `index`.
  void paste_into(int index, const QString& text);
  void field_edited(int index);
  void focus_field(int index, bool at_end);

  std::array<QLineEdit*, kFields> fields_{};
  bool filling_ = false;  // set_text is writing the fields: one changed() for all
};

}  // namespace qolmax

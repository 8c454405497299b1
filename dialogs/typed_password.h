#pragma once
// The bytes of a password typed into an edit, for the checks and for the
// main window's password buffer. The copy is wiped when it goes; it never
// leaves memory.

#include <QByteArray>
#include <QString>
#include <string_view>

#include "ops/library_calls.h"

class QLineEdit;

namespace qolmax {

class TypedPassword {
 public:
  explicit TypedPassword(const QLineEdit& edit);
  ~TypedPassword();
  TypedPassword(const TypedPassword&) = delete;
  TypedPassword& operator=(const TypedPassword&) = delete;

  std::string_view view() const { return {bytes_.constData(), static_cast<std::size_t>(bytes_.size())}; }
  // Into a 17-byte field: at most 15 bytes, cut at a whole character, and a
  // terminating zero; the rest of the field zero.
  void copy_to(ops::PasswordBuffer& field) const;

 private:
  QByteArray bytes_;  // UTF-8
};

// Makes an edit a password edit whatever its template says: nothing typed is
// shown, copied or dragged out of it.
void make_password_edit(QLineEdit& edit, int max_length);

}  // namespace qolmax

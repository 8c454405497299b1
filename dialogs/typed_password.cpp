/*
 * Takes a password out of an edit as UTF-8, copies it into a fixed-size field and wipes its own
 * bytes on destruction; it also sets up the edit.
 */
#include "dialogs/typed_password.h"

#include <QLineEdit>

#include "devlib/core/secret_wipe.h"
#include "ops/utf8_text.h"

namespace qolmax {
namespace {

constexpr std::size_t kStoredLimit = ops::kPasswordBufferSize - 2;  // 15 characters and the zero

}  // namespace

TypedPassword::TypedPassword(const QLineEdit& edit) : bytes_(edit.text().toUtf8()) {}

TypedPassword::~TypedPassword() {
  if (!bytes_.isEmpty()) devlib::wipe_secret(bytes_.data(), static_cast<std::size_t>(bytes_.size()));
}

void TypedPassword::copy_to(ops::PasswordBuffer& field) const {
  // Zeroing first clears what a longer earlier password left and supplies the terminating zero.
  devlib::wipe_secret(field.data(), field.size());
  // Eight two-byte characters are 16 bytes, over the limit of 15, so seven of them (14 bytes) are
  // kept.
  const std::string_view kept = ops::utf8_prefix(view(), kStoredLimit);
  for (std::size_t i = 0; i < kept.size(); ++i) field[i] = kept[i];
}

void make_password_edit(QLineEdit& edit, int max_length) {
  edit.setEchoMode(QLineEdit::Password);
  edit.setMaxLength(max_length);
  edit.setDragEnabled(false);
  edit.setContextMenuPolicy(Qt::NoContextMenu);
}

}  // namespace qolmax

#pragma once
// The main window's password buffer: what the password dialogs hand over,
// 17 bytes each (at most 15 characters and a terminating zero), one block of
// 34 bytes. Plain text in memory only: it is wiped before each dialog run and
// after each use, and never written anywhere else.

#include <array>
#include <string_view>

#include "devlib/core/secret_wipe.h"
#include "ops/library_calls.h"

namespace qolmax {

struct PasswordBuffers {
  ops::PasswordBuffer password_entry{};
  ops::PasswordBuffer new_password{};

  PasswordBuffers() = default;
  PasswordBuffers(const PasswordBuffers&) = delete;
  PasswordBuffers& operator=(const PasswordBuffers&) = delete;
  ~PasswordBuffers() { wipe(); }

  // Zeroes both fields in a way the compiler may not leave out.
  void wipe() {
    devlib::wipe_secret(password_entry.data(), password_entry.size());
    devlib::wipe_secret(new_password.data(), new_password.size());
  }

  static std::string_view text(const ops::PasswordBuffer& field) {
    std::size_t n = 0;
    while (n < field.size() && field[n] != '\0') ++n;
    return {field.data(), n};
  }
};

static_assert(sizeof(PasswordBuffers) == 34, "the two fields are one 34-byte block");

}  // namespace qolmax

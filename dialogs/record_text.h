#pragma once
// Texts of a printer's record shown in edits, and typed texts going back.
// A field's bytes need not end within the field nor be valid UTF-8: what is
// shown stops at the field's width, and bytes that are not text (invalid
// sequences, control characters) show as the replacement character.

#include <QString>
#include <array>
#include <string>

#include "devlib/core/device_record.h"

namespace qolmax {

QString record_text(std::string_view bytes);

template <std::size_t N>
QString record_text(const std::array<char, N>& field) {
  return record_text(devlib::field_text(field));
}

// The bytes a typed text is stored as: UTF-8, cut to at most `max_bytes`
// bytes at a whole character.
std::string typed_bytes(const QString& text, std::size_t max_bytes);

}  // namespace qolmax

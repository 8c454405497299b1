#pragma once
// Texts of a printer's record shown in edits, and typed texts going back.
// A field's bytes need not end within the field nor be valid text in the
// field's character set: what is shown stops at the field's width, and bytes
// that are not text (invalid sequences, control characters) show as the
// replacement character.

#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "devlib/core/device_record.h"

namespace qolmax {

// `charset` is the field's IANA MIBenum (0: UTF-8), as the printer list reads it.
QString record_text(std::string_view bytes, std::uint16_t charset = 0);

template <std::size_t N>
QString record_text(const std::array<char, N>& field, std::uint16_t charset = 0) {
  return record_text(devlib::field_text(field), charset);
}

// The bytes a typed text is stored as, in the field's character set: at most
// `max_bytes` of them, ending after a whole character.
std::string typed_bytes(const QString& text, std::size_t max_bytes, std::uint16_t charset = 0);

}  // namespace qolmax

#pragma once
// Typed texts are UTF-8; the printers' fields have a fixed width in bytes.

#include <cstddef>
#include <string>
#include <string_view>

namespace ops {

// The longest start of `text` of at most `max_bytes` bytes that does not end
// in the middle of a character.
std::string_view utf8_prefix(std::string_view text, std::size_t max_bytes);

// The length of the valid UTF-8 sequence that starts at byte `i` (i below
// text.size()), 0 when none does: overlong forms, surrogates, code points
// past U+10FFFF and cut-off sequences are not valid.
std::size_t utf8_sequence_length(std::string_view text, std::size_t i);

// `text` with every byte that does not belong to a well-formed UTF-8
// character replaced by U+FFFD (printer texts in other character sets).
std::string utf8_valid(std::string_view text);

}  // namespace ops

#pragma once
// What the password forms accept before anything reaches a printer.

#include <string_view>

namespace ops {

inline constexpr std::size_t kPasswordTypedLimit = 7;
inline constexpr std::size_t kPasswordCompareLimit = 15;

// Digits 0 to 9 only (a byte of 128 or above fails), at most 7 of them; the
// empty text passes.
bool password_digits_acceptable(std::string_view text);

// The change form: current, new and again tested for digits in that order
// (msg::kPasswordDigitsOnly), then new against again, each read as at most
// 15 characters (msg::kPasswordWrongOrChangeFailed); 0 when acceptable.
int check_change_password_form(std::string_view current, std::string_view fresh, std::string_view again);

// The certify form takes any characters, at most 7 of them.
int check_certify_password_form(std::string_view typed);

}  // namespace ops

/*
 * Tests typed passwords and answers with a message number, kNone when nothing is wrong.
 */
#include "ops/password_rules.h"

#include "ops/messages.h"

namespace ops {

bool password_digits_acceptable(std::string_view text) {
  if (text.size() > kPasswordTypedLimit) return false;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 128 || c < '0' || c > '9') return false;
  }
  return true;
}

int check_change_password_form(std::string_view current, std::string_view fresh, std::string_view again) {
  for (std::string_view text : {current, fresh, again}) {
    // Too long and not a digit share this message; the first failing text ends the check, so the
    // two new texts are compared only once all three pass.
    if (!password_digits_acceptable(text)) return msg::kPasswordDigitsOnly;
  }
  if (fresh.substr(0, kPasswordCompareLimit) != again.substr(0, kPasswordCompareLimit)) {
    return msg::kPasswordWrongOrChangeFailed;
  }
  return msg::kNone;
}

int check_certify_password_form(std::string_view typed) {
  return typed.size() > kPasswordTypedLimit ? msg::kPasswordDigitsOnly : msg::kNone;
}

}  // namespace ops

// What the password forms accept before anything is sent.

#include <gtest/gtest.h>

#include "ops/messages.h"
#include "ops/password_rules.h"

namespace {

// Checks which passwords the change and certify forms accept, by the message code they return. The
// change form first wants up to seven ASCII digits, then compares the repeat, so "x" with 111 and
// 112 gives the digits message and not the one for a wrong repeat. Empty passwords pass.
TEST(PasswordForm, ChangeFormTestsDigitsThenTheRepeat) {
  const struct {
    const char* current;
    const char* fresh;
    const char* again;
    int message;
  } cases[] = {
      {"1234", "7654321", "7654321", ops::msg::kNone},
      {"", "", "", ops::msg::kNone},
      {"12a4", "1", "1", ops::msg::kPasswordDigitsOnly},
      {"1234", "12 4", "12 4", ops::msg::kPasswordDigitsOnly},
      {"1234", "12345678", "12345678", ops::msg::kPasswordDigitsOnly},
      {"1234", "\xc2\xb3", "\xc2\xb3", ops::msg::kPasswordDigitsOnly},
      {"1234", "111", "112", ops::msg::kPasswordWrongOrChangeFailed},
      {"1234", "111", "", ops::msg::kPasswordWrongOrChangeFailed},
      {"x", "111", "112", ops::msg::kPasswordDigitsOnly},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.current) + "/" + c.fresh + "/" + c.again);
    EXPECT_EQ(ops::check_change_password_form(c.current, c.fresh, c.again), c.message);
  }
}

// Letters, spaces and signs pass here, unlike in the change form. Eight characters are refused
// with the digits message, although the cause is the length.
TEST(PasswordForm, CertifyTakesAnyCharactersUpToSeven) {
  EXPECT_EQ(ops::check_certify_password_form("Abc 12!"), ops::msg::kNone);
  EXPECT_EQ(ops::check_certify_password_form(""), ops::msg::kNone);
  EXPECT_EQ(ops::check_certify_password_form("12345678"), ops::msg::kPasswordDigitsOnly);
}

}  // namespace

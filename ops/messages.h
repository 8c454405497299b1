#pragma once
// Numbers of the user messages that the settings rules and the operation
// outcomes lead to, and the plain-text wording the command line shows for
// them. A window layer loads its own texts by the same numbers.

namespace ops {

namespace msg {
inline constexpr int kNone = 0;
inline constexpr int kCompleted = 15;
inline constexpr int kConfirmReset = 16;
inline constexpr int kStatus4098 = 17;
inline constexpr int kStatus4097 = 18;
inline constexpr int kStatus4100 = 19;
inline constexpr int kWriteFailed = 26;
inline constexpr int kAddressInvalid = 30;
inline constexpr int kPasswordDigitsOnly = 38;
inline constexpr int kAddressInUse = 40;
inline constexpr int kNothingChanged = 41;
inline constexpr int kNoAnswer = 42;
inline constexpr int kNoMethodTicked = 52;
inline constexpr int kPasswordWrongOrChangeFailed = 67;
inline constexpr int kPasswordWrong = 71;
inline constexpr int kIpv6Unreachable = 75;
inline constexpr int kSettingsUnreadable = 76;
inline constexpr int kNotThatPrinter = 80;
inline constexpr int kEchoNotPermitted = 81;
// A search heard nothing at all: a firewall is active here / may be the cause.
inline constexpr int kFirewallActive = 82;
inline constexpr int kFirewallPossible = 83;
// An address typed on the search settings' Addresses page cannot be added.
inline constexpr int kAddressNotValid = 87;
inline constexpr int kAddressPrefixTooLarge = 88;
inline constexpr int kAddressesTooMany = 89;
inline constexpr int kAddressAlreadyListed = 90;
}  // namespace msg

// The wording of a message number; an empty text for numbers without one.
const char* message_text(int number);

}  // namespace ops

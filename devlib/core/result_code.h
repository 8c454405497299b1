#pragma once
// Result codes shared by every device-library operation. 1 is success; the
// codes are grouped by hundreds and never change, callers compare numbers.

namespace devlib {

using ResultCode = int;

namespace rc {
// General
inline constexpr ResultCode kExchangeFailed = -1;  // port-33717 settings exchange failed
// Port-33717 settings read: two senders answered for the printer's MAC.
// Negative, as every reply status a printer can send is not.
inline constexpr ResultCode kP33717Claimed = -2;
inline constexpr ResultCode kSuccess = 1;

// The operations whose success is not 1, each value under its own name.
inline constexpr ResultCode kSettingsWritten = 0;       // device_apply_settings: done
inline constexpr ResultCode kP33717StatusOk = 0;        // port-33717 settings exchange: the printer took it
inline constexpr ResultCode kEchoAnswered = 0;          // ping: the address answers (it is in use)
inline constexpr ResultCode kNoEcho = 1;                // ping: nothing answers there (it is free)
inline constexpr ResultCode kAddressConverted = 0;      // address text to bytes: done
inline constexpr ResultCode kNoCandidateAnswered = 0;   // IPv6 address choice: no address answered
inline constexpr ResultCode kCheckNegative = 0;         // a yes/no check: no (no adapter up, no IPv6, ...)

// Socket layer start and stop. Linux sockets need no start-up handshake, so
// this library never returns these; callers of kvt_lib_startup and
// kvt_lib_shutdown may still name them.
inline constexpr ResultCode kStartupFailed = 100;
inline constexpr ResultCode kVersionUnavailable = 102;
inline constexpr ResultCode kCleanupFailed = 104;

inline constexpr ResultCode kInvalidArgument = 200;

// Socket transport
inline constexpr ResultCode kSocketNotCreated = 201;
inline constexpr ResultCode kSocketNotCreated6 = 202;
inline constexpr ResultCode kSocketOptionRefused = 204;
inline constexpr ResultCode kBindFailed = 206;
inline constexpr ResultCode kSendFailed = 208;
inline constexpr ResultCode kWaitFailed = 210;
inline constexpr ResultCode kReceiveFailed = 212;
inline constexpr ResultCode kAddressNotConvertible = 214;

// Peer
inline constexpr ResultCode kWrongDevice = 222;
inline constexpr ResultCode kAddressNotUsable = 224;

// Adapter enumeration. The interfaces come from one list here, so 242, 246
// and 248 (separate adapter and interface tables) never occur.
inline constexpr ResultCode kAdapterListNoMemory = 240;

// ICMP echo and reply shape
inline constexpr ResultCode kIcmpLibraryMissing = 300;
inline constexpr ResultCode kNameNotResolvable = 302;
// 304 (echo functions missing from a loaded library) never occurs: the echo
// goes through a socket.
inline constexpr ResultCode kIcmpHandleNotOpened = 306;
inline constexpr ResultCode kIcmpNoMemory = 308;
inline constexpr ResultCode kIdentifyErrorStatus = 310;

// Operation outcome
inline constexpr ResultCode kDeviceSilent = 600;
inline constexpr ResultCode kSettingsFileRejected = 606;
inline constexpr ResultCode kSearchCancelled = 612;
// A search that could not begin. This library's search never gives it, but a
// caller that runs a search of its own may; the window treats it as it does
// a cancelled search and leaves the list as it was.
inline constexpr ResultCode kSearchNotStarted = 2;
inline constexpr ResultCode kNameLocationNotSent = 614;
inline constexpr ResultCode kIpv6NoAnswer = 615;
inline constexpr ResultCode kNameNotConfirmed = 616;
inline constexpr ResultCode kLocationNotConfirmed = 618;
inline constexpr ResultCode kOperationCancelled = 619;

// Time-outs, resources, parsing
inline constexpr ResultCode kThreadsStillRunning = 700;
inline constexpr ResultCode kIpv6HelperMissing = 706;
inline constexpr ResultCode kIpv6IcmpHandleNotOpened = 708;
inline constexpr ResultCode kNotProductFamily = 719;
inline constexpr ResultCode kOutOfMemory = 720;
inline constexpr ResultCode kVariableMissing = 722;
inline constexpr ResultCode kAdapterAddressesUnavailable = 728;
inline constexpr ResultCode kWakeupTimerNotCreated = 750;
inline constexpr ResultCode kWakeupTimerExists = 752;
inline constexpr ResultCode kWakeupTimerNotSet = 754;
inline constexpr ResultCode kSnmpErrorStatus = 758;

inline constexpr ResultCode kNoReply = 1000;
inline constexpr ResultCode kNetworkUnreachable = 1231;

// Port-33717 reply statuses the window layer tells apart (high*100 + low).
inline constexpr ResultCode kP33717Status4097 = 4097;
inline constexpr ResultCode kP33717Status4098 = 4098;
inline constexpr ResultCode kP33717Status4100 = 4100;
}  // namespace rc

}  // namespace devlib

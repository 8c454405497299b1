#pragma once
// An SLP find carries little more than identity and IPv4 address; the search
// reads the rest of its settings over SNMP before listing it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"
#include "devlib/search/search_merge.h"
#include "devlib/snmp/snmp_build.h"

namespace devlib {

inline constexpr std::uint16_t kSlpCompletionTimeout = 3;
// Requests one completion sends at most: the kind check and its reads.
inline constexpr std::size_t kSlpCompletionRequests = 9;

// Requests to the record's ipv4_address, 3-second time-out each. 719 (not of
// the family) or 1000 (silent) from the kind check, with the record
// untouched; else 1, with fields whose value did not arrive left zero.
ResultCode slp_complete_over_snmp(DeviceRecord& record, std::uint16_t port = kSnmpPort);

// The same for many records side by side, on the calling thread: the kind
// checks of all of them at once, then the reads of those that passed, at
// most `max_in_flight` requests open at a time. results[i] is what
// slp_complete_over_snmp would return for records[i]; 612 for those a
// cancel cut short (their record untouched).
void slp_complete_all_over_snmp(std::span<DeviceRecord> records, std::span<ResultCode> results,
                                std::size_t max_in_flight, std::uint16_t port = kSnmpPort);

// Completes records[i] into results[i], at most `max_in_flight` requests at
// a time; the search's way of completing many finds at once.
using SlpCompletions =
    std::function<void(std::span<DeviceRecord> records, std::span<ResultCode> results, std::size_t max_in_flight)>;
// One completion at a time, run on up to max_in_flight threads: how tests
// stand in for printers.
SlpCompletions slp_completions_of(SlpCompletion single);
// One record through the many-record form.
SlpCompletion slp_completion_of(SlpCompletions many);

}  // namespace devlib

#pragma once
// How a discovery listener adds what it hears to its list, when anyone on the
// LAN may answer with anything: finds are looked up by MAC instead of by a
// walk, capped per list and per sender, and a MAC claimed by two senders is
// kept from the sender that owns the address it reports and marked as a
// conflict (address_status 1) instead of going to whoever answered last.

#include <cstddef>
#include <cstdint>
#include <unordered_map>

#include "devlib/core/found_list.h"

namespace devlib {

// Finds one list keeps at most: above the largest fleet we measure (5000
// printers, every one of which answers the v1.0 request), while a flood of
// made-up finds still costs a list no more than about 9 MB.
inline constexpr std::size_t kMaxFindsPerList = 8192;
// Finds one sender may add to a list: a printer answers with one MAC.
inline constexpr std::size_t kMaxFindsPerSender = 8;

class FindCollector {
 public:
  // Indexes what `head` already holds (an earlier pass of the same search);
  // each earlier find counts as sent from the address it reports.
  explicit FindCollector(FoundDevice** head);

  // Adds the record heard from `sender` (IPv4, network order; 0 unknown) or
  // updates the find with its MAC. true when the list gained or changed a
  // find; false for a repeat of what is there, a cap reached, or a claim on
  // another sender's find. Only true keeps a listener listening, so that
  // no host can hold it open by answering the same thing over and over.
  // What true took is also told to the thread's report (heard_report.h).
  bool offer(const DeviceRecord& record, std::uint32_t sender);

 private:
  struct Claim {
    FoundDevice* node = nullptr;
    std::uint32_t sender = 0;
  };
  void append(const DeviceRecord& record, std::uint32_t sender);

  FoundDevice** head_;
  FoundDevice* tail_ = nullptr;
  std::size_t count_ = 0;
  std::unordered_map<std::uint64_t, Claim> by_mac_;
  std::unordered_map<std::uint32_t, std::size_t> per_sender_;
};

// The IPv4 address (network order) a record reports for itself, 0 if none.
std::uint32_t reported_ipv4(const DeviceRecord& record);

}  // namespace devlib

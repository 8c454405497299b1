#pragma once
// How a discovery listener adds what it hears to its list, when anyone on the
// LAN may answer with anything: finds are looked up by MAC instead of by a
// walk, capped per list and per sender, and a MAC claimed by two senders is
// marked as a conflict (address_status 1) naming the other sender, instead
// of going to whoever answered last. Claims are told apart by the whole
// sender address: 0.0.0.0, the address of a printer that has none, is one
// sender like any other and no wildcard.

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "devlib/core/found_list.h"
#include "devlib/core/sender_address.h"

namespace devlib {

// Finds one list keeps at most: above the largest fleet we measure (5000
// printers, every one of which answers the v1.0 request), while a flood of
// made-up finds still costs a list no more than about 9 MB.
inline constexpr std::size_t kMaxFindsPerList = 8192;
// Finds one sender may add to a list: a printer answers with one MAC. The
// unspecified address is no one host (every printer without an address
// answers from it) and has no such limit; its finds are the first to go
// when the list is full.
inline constexpr std::size_t kMaxFindsPerSender = 8;

class FindCollector {
 public:
  // Indexes what `head` already holds (an earlier pass of the same search);
  // each earlier find counts as sent from the sender stored with it.
  explicit FindCollector(FoundDevice** head);

  // Adds the record heard from `sender` or updates the find with its MAC;
  // the find keeps its sender in heard_from. true when the list gained or
  // changed a find; false for a repeat of what is there, a cap reached, or
  // a claim on another sender's find. A full list still takes a new MAC
  // from a sender that claimed none so far (what a printer looks like),
  // dropping the last find of the sender that claims the most MACs (what
  // a flood looks like); a find marked as a conflict is never dropped. Only true keeps a listener listening,
  // so that no host can hold it open by answering the same thing over and
  // over. What true took, and a find that became a conflict, is also told
  // to the thread's report (heard_report.h).
  bool offer(const DeviceRecord& record, const SenderAddress& sender);
  // The same for an IPv4 sender in network order (0 is 0.0.0.0).
  bool offer(const DeviceRecord& record, std::uint32_t ipv4) { return offer(record, ipv4_sender(ipv4)); }

 private:
  struct Claim {
    FoundDevice* node = nullptr;
    SenderAddress sender;  // of the record the find holds
    // The first sender heard in each family: another one of the same family
    // is a second claim.
    SenderAddress ipv4;
    SenderAddress ipv6;
    // A change taken from the claim's sender already counted as news in
    // this collector's pass: later ones are kept, but neither told nor
    // allowed to hold the listener open (a sender alternating two records).
    bool changed_once = false;
    SenderAddress& first_of(int family) { return family == AF_INET6 ? ipv6 : ipv4; }
  };
  static Claim claim_of(FoundDevice* node, const SenderAddress& sender);
  void append(const DeviceRecord& record, const SenderAddress& sender);
  bool update(Claim& claim, const DeviceRecord& record, const SenderAddress& sender);
  void conflict(Claim& claim, const DeviceRecord& record, const SenderAddress& sender);
  bool room_for(const SenderAddress& sender);
  bool drop_a_crowded_find();
  void unlink(FoundDevice* node);

  FoundDevice** head_;
  FoundDevice* tail_ = nullptr;
  std::size_t count_ = 0;
  std::unordered_map<std::uint64_t, Claim> by_mac_;
  std::unordered_map<SenderAddress, std::size_t, SenderAddressHash> per_sender_;
  // Finds that may go for a printer's when the list is full, the likeliest
  // last; built when first needed and again once used up.
  std::vector<FoundDevice*> crowded_;
  bool crowded_known_ = false;
};

// Whether a list refused a find since the last clear because it held
// kMaxFindsPerList already: the search says so rather than cap in silence.
// Process-wide, as one search runs at a time.
bool find_cap_reached();
void clear_find_cap_note();

// The IPv4 address (network order) a record reports for itself, 0 if none.
std::uint32_t reported_ipv4(const DeviceRecord& record);

}  // namespace devlib

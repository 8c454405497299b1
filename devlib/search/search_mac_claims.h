#pragma once
// One claim per MAC across every discovery method: the senders each
// method heard for a MAC, whether the merge takes that method's find or
// not. A MAC that two senders of one family claimed, in one list or across
// two (SLP or a typed address putting it at A while port 33717 or SNMP put
// it at B), is a conflict in the merged list.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "devlib/core/found_list.h"
#include "devlib/core/sender_address.h"

namespace devlib {

class MacClaims {
 public:
  void add(const FoundDevice* list);

  // Whether the methods together heard the record's MAC claimed twice.
  bool contested(const DeviceRecord& record) const;
  // Marks a contested record as a conflict naming another claimant (one of
  // the record's own family first) unless it names one already.
  void apply(DeviceRecord& record) const;

 private:
  struct Seen {
    SenderAddress ipv4;  // the first sender of each family
    SenderAddress ipv6;
    bool contested = false;
    // Every distinct sender, the few a name is chosen from.
    std::vector<SenderAddress> senders;
  };
  static void note(Seen& seen, const SenderAddress& sender);
  std::unordered_map<std::uint64_t, Seen> by_mac_;
};

}  // namespace devlib

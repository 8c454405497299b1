#pragma once
// Doubly linked list of found printers, one node per mac_address. The raw
// links are the library's interface; FoundList owns a head for C++ callers.

#include "devlib/core/device_record.h"
#include "devlib/core/result_code.h"

namespace devlib {

struct FoundDevice {
  FoundDevice* prev = nullptr;
  FoundDevice* next = nullptr;
  DeviceRecord record{};
};

// Adds the record, or overwrites the record of the node with the same
// mac_address (the last record seen wins; order and length are kept).
void found_list_append_unique(FoundDevice** head, const DeviceRecord& record);

// The record of the first node with the record's mac_address, or null.
DeviceRecord* found_list_find_by_mac(const DeviceRecord* record, FoundDevice* head);

ResultCode kvt_lib_free_found_list(FoundDevice* head);
int kvt_lib_count_found(const FoundDevice* head);

// Owns a list head and frees it on destruction.
class FoundList {
 public:
  FoundList() = default;
  explicit FoundList(FoundDevice* head) : head_(head) {}
  FoundList(const FoundList&) = delete;
  FoundList& operator=(const FoundList&) = delete;
  FoundList(FoundList&& other) noexcept : head_(other.release()) {}
  FoundList& operator=(FoundList&& other) noexcept;
  ~FoundList();

  FoundDevice* head() const { return head_; }
  FoundDevice** head_address() { return &head_; }
  FoundDevice* release();
  int count() const { return kvt_lib_count_found(head_); }

 private:
  FoundDevice* head_ = nullptr;
};

}  // namespace devlib

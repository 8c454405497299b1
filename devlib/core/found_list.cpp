/*
 * Walks the raw links of a found list to append, look up, count and free nodes, and builds
 * FoundList's ownership on that. A null head is an empty list: lookup gives null and counting 0,
 * but freeing returns kInvalidArgument, so FoundList checks its head first.
 */
#include "devlib/core/found_list.h"

#include <memory>
#include <new>

namespace devlib {

void found_list_append_unique(FoundDevice** head, const DeviceRecord& record) {
  if (head == nullptr) return;
  FoundDevice* tail = nullptr;
  for (FoundDevice* node = *head; node != nullptr; node = node->next) {
    if (node->record.mac_address == record.mac_address) {
      node->record = record;
      return;
    }
    // Left on the last node when no MAC matches, so the new node links there without a second
    // walk.
    tail = node;
  }
  // A failed allocation drops this one record; the caller carries on.
  std::unique_ptr<FoundDevice> node(new (std::nothrow) FoundDevice{});
  if (!node) return;
  node->record = record;
  node->prev = tail;
  FoundDevice* raw = node.release();  // ownership passes to the list links
  if (tail == nullptr) {
    *head = raw;
  } else {
    tail->next = raw;
  }
}

DeviceRecord* found_list_find_by_mac(const DeviceRecord* record, FoundDevice* head) {
  if (record == nullptr) return nullptr;
  for (FoundDevice* node = head; node != nullptr; node = node->next) {
    if (node->record.mac_address == record->mac_address) return &node->record;
  }
  return nullptr;
}

ResultCode kvt_lib_free_found_list(FoundDevice* head) {
  if (head == nullptr) return rc::kInvalidArgument;
  while (head != nullptr) {
    std::unique_ptr<FoundDevice> node(head);
    // The next link must be read before node goes out of scope and deletes its device.
    head = node->next;
  }
  return rc::kSuccess;
}

int kvt_lib_count_found(const FoundDevice* head) {
  int n = 0;
  for (; head != nullptr; head = head->next) ++n;
  return n;
}

FoundList& FoundList::operator=(FoundList&& other) noexcept {
  if (this != &other) {
    if (head_ != nullptr) kvt_lib_free_found_list(head_);
    // Emptying other leaves a single owner, so the nodes are not freed twice.
    head_ = other.release();
  }
  return *this;
}

FoundList::~FoundList() {
  if (head_ != nullptr) kvt_lib_free_found_list(head_);
}

FoundDevice* FoundList::release() {
  FoundDevice* h = head_;
  head_ = nullptr;
  return h;
}

}  // namespace devlib

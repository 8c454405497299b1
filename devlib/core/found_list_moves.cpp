#include "devlib/core/found_list_moves.h"

#include <new>
#include <utility>

namespace devlib {
namespace {

// The node with `mac`, or null with *tail set to the list's last node.
FoundDevice* node_with_mac(FoundDevice* head, const MacAddress& mac, FoundDevice** tail) {
  *tail = nullptr;
  for (FoundDevice* node = head; node != nullptr; node = node->next) {
    if (node->record.mac_address == mac) return node;
    *tail = node;
  }
  return nullptr;
}

void link_after(FoundDevice** head, FoundDevice* tail, std::unique_ptr<FoundDevice> node) {
  node->prev = tail;
  node->next = nullptr;
  FoundDevice* raw = node.release();  // ownership passes to the list links
  (tail == nullptr ? *head : tail->next) = raw;
}

}  // namespace

std::unique_ptr<FoundDevice> found_list_unlink(FoundDevice** head, FoundDevice* node) {
  (node->prev != nullptr ? node->prev->next : *head) = node->next;
  if (node->next != nullptr) node->next->prev = node->prev;
  node->prev = nullptr;
  node->next = nullptr;
  return std::unique_ptr<FoundDevice>(node);
}

void found_list_adopt(FoundDevice** head, std::unique_ptr<FoundDevice> node) {
  if (head == nullptr || !node) return;
  FoundDevice* tail = nullptr;
  if (FoundDevice* listed = node_with_mac(*head, node->record.mac_address, &tail)) {
    listed->record = node->record;
    return;
  }
  link_after(head, tail, std::move(node));
}

FoundList found_list_copy(const FoundDevice* head) {
  FoundList copy;
  FoundDevice* tail = nullptr;
  for (; head != nullptr; head = head->next) {
    // As in an append, a failed allocation drops that one record.
    std::unique_ptr<FoundDevice> node(new (std::nothrow) FoundDevice{});
    if (!node) continue;
    node->record = head->record;
    FoundDevice* raw = node.get();
    link_after(copy.head_address(), tail, std::move(node));
    tail = raw;
  }
  return copy;
}

}  // namespace devlib

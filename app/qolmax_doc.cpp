#include "app/qolmax_doc.h"

#include <algorithm>
#include <memory>
#include <new>

#include "devlib/core/library.h"

namespace qolmax {
namespace {

using devlib::DeviceRecord;
using devlib::FoundDevice;

// Unlinks and returns the first node for which no later node is strictly
// better; the order among equals is therefore kept.
template <class Better>
FoundDevice* take_best(FoundDevice*& head, Better better) {
  FoundDevice* best = head;
  for (FoundDevice* node = head->next; node != nullptr; node = node->next) {
    if (better(*node, *best)) best = node;
  }
  if (best->prev != nullptr) best->prev->next = best->next;
  if (best->next != nullptr) best->next->prev = best->prev;
  if (best == head) head = best->next;
  best->prev = best->next = nullptr;
  return best;
}

template <class Better>
FoundDevice* selection_pass(FoundDevice* head, Better better) {
  FoundDevice* result = nullptr;
  FoundDevice* tail = nullptr;
  while (head != nullptr) {
    FoundDevice* node = take_best(head, better);
    node->prev = tail;
    if (tail == nullptr) {
      result = node;
    } else {
      tail->next = node;
    }
    tail = node;
  }
  return result;
}

bool mac_less(const FoundDevice& a, const FoundDevice& b) {
  return std::lexicographical_compare(a.record.mac_address.begin(), a.record.mac_address.end(),
                                      b.record.mac_address.begin(), b.record.mac_address.end());
}

FoundDevice* find_node(FoundDevice* head, const DeviceRecord& key) {
  for (FoundDevice* node = head; node != nullptr; node = node->next) {
    if (devlib::same_mac(node->record, key)) return node;
  }
  return nullptr;
}

void free_list(FoundDevice*& head) {
  if (head == nullptr) return;
  devlib::kvt_lib_cancel();
  devlib::kvt_lib_free_found_list(head);
  head = nullptr;
}

}  // namespace

CQolmaxDoc::CQolmaxDoc(QObject* parent) : QObject(parent) {}

CQolmaxDoc::~CQolmaxDoc() {
  free_list(found_v4_);
  free_list(found_v6_);
}

bool CQolmaxDoc::copy_found_list(const FoundDevice* from, FoundDevice** to) {
  if (to == nullptr || *to != nullptr) return false;
  FoundDevice* tail = nullptr;
  for (const FoundDevice* node = from; node != nullptr; node = node->next) {
    std::unique_ptr<FoundDevice> copy(new (std::nothrow) FoundDevice{});
    if (!copy) return false;
    copy->record = node->record;
    copy->prev = tail;
    FoundDevice* raw = copy.release();  // the list links own it from here
    if (tail == nullptr) {
      *to = raw;
    } else {
      tail->next = raw;
    }
    tail = raw;
  }
  return true;
}

void CQolmaxDoc::sort_found_list(int family, FoundDevice** list) {
  if (list == nullptr || *list == nullptr) return;
  const auto status = [family](const FoundDevice& node) {
    return family == 4 ? node.record.address_status : node.record.ipv6_reach;
  };
  FoundDevice* by_address = selection_pass(*list, mac_less);
  *list = selection_pass(by_address,
                         [&](const FoundDevice& a, const FoundDevice& b) { return status(a) < status(b); });
}

DeviceRecord* CQolmaxDoc::find_record(int family, const DeviceRecord& key) {
  FoundDevice* node = find_node(found_list(family), key);
  return node != nullptr ? &node->record : nullptr;
}

int CQolmaxDoc::index_of_record(const DeviceRecord& key) const {
  int index = 0;
  for (const FoundDevice* node = shown_family_ == 4 ? found_v4_ : found_v6_; node != nullptr; node = node->next) {
    if (devlib::same_mac(node->record, key)) return index;
    ++index;
  }
  return -1;
}

DeviceRecord* CQolmaxDoc::replace_record(const DeviceRecord& record) {
  FoundDevice* node = find_node(found_list(shown_family_), record);
  if (node == nullptr) return nullptr;
  node->record = record;
  return &node->record;
}

void CQolmaxDoc::mirror_record(int family, const DeviceRecord& record, bool clear) {
  FoundDevice* node = find_node(family == 4 ? found_v6_ : found_v4_, record);
  if (node == nullptr) return;
  DeviceRecord& other = node->record;
  other.address_status = record.address_status;
  other.ipv6_reach = record.ipv6_reach;
  other.machine_name = record.machine_name;
  other.location = record.location;
  if (!clear) return;
  other.ipv4_address.fill('\0');
  other.ipv6_access_address.fill('\0');
  other.ipv6_manual_address.fill('\0');
  other.dhcpv6_address.fill('\0');
  other.ipv6_stateless_addresses[0].fill('\0');
  other.ipv6_enabled = devlib::kSwitchOff;
  other.ipv4_method_flags = 0;
}

void CQolmaxDoc::add_view(QWidget* view) {
  if (view != nullptr && !views_.contains(view)) views_.append(view);
}

void CQolmaxDoc::remove_view(QWidget* view) { views_.removeAll(view); }

QWidget* CQolmaxDoc::list_view() const {
  for (const QPointer<QWidget>& view : views_) {
    if (view && view->inherits(kListViewClass)) return view.data();
  }
  return nullptr;
}

}  // namespace qolmax

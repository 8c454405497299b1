#include "app/qolmax_doc.h"

#include "ops/window_library.h"

namespace qolmax {
namespace {

using devlib::DeviceRecord;
using devlib::FoundDevice;

FoundDevice* find_node(FoundDevice* head, const DeviceRecord& key) {
  for (FoundDevice* node = head; node != nullptr; node = node->next) {
    if (devlib::same_mac(node->record, key)) return node;
  }
  return nullptr;
}

void free_list(FoundDevice*& head) { ops::free_found_list(head); }

}  // namespace

CQolmaxDoc::CQolmaxDoc(QObject* parent) : QObject(parent) {}

CQolmaxDoc::~CQolmaxDoc() {
  free_list(found_v4_);
  free_list(found_v6_);
}

bool CQolmaxDoc::copy_found_list(const FoundDevice* from, FoundDevice** to) {
  return ops::copy_found_list(from, to);
}

void CQolmaxDoc::sort_found_list(devlib::AddressFamily family, FoundDevice** list) {
  ops::order_found_list(family, list);
}

void CQolmaxDoc::take_search_result(ops::SearchResult& result) {
  free_list(found_v4_);
  free_list(found_v6_);
  found_v4_ = result.ipv4.release();
  found_v6_ = result.ipv6.release();
}

DeviceRecord* CQolmaxDoc::find_record(devlib::AddressFamily family, const DeviceRecord& key) {
  FoundDevice* node = find_node(found_list(family), key);
  return node != nullptr ? &node->record : nullptr;
}

int CQolmaxDoc::index_of_record(const DeviceRecord& key) const {
  int index = 0;
  for (const FoundDevice* node = shown_family_ == devlib::AddressFamily::kIpv4 ? found_v4_ : found_v6_; node != nullptr;
       node = node->next) {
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

void CQolmaxDoc::mirror_record(devlib::AddressFamily family, const DeviceRecord& record, bool clear) {
  FoundDevice* node = find_node(family == devlib::AddressFamily::kIpv4 ? found_v6_ : found_v4_, record);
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

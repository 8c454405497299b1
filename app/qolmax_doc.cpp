#include "app/qolmax_doc.h"

#include "ops/window_library.h"

namespace qolmax {
namespace {

using devlib::AddressFamily;
using devlib::DeviceRecord;
using devlib::FoundDevice;

void index_list(FoundDevice* head, std::unordered_map<std::uint64_t, FoundDevice*>& index) {
  index.clear();
  for (FoundDevice* node = head; node != nullptr; node = node->next) index.emplace(devlib::mac_key(node->record.mac_address), node);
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

void CQolmaxDoc::sort_found_list(AddressFamily family, FoundDevice** list) {
  ops::order_found_list(family, list);
}

void CQolmaxDoc::take_search_result(ops::SearchResult& result) {
  index_stale_ = true;
  free_list(found_v4_);
  free_list(found_v6_);
  found_v4_ = result.ipv4.release();
  found_v6_ = result.ipv6.release();
}

FoundDevice*& CQolmaxDoc::head(AddressFamily family) {
  index_stale_ = true;
  return family == AddressFamily::kIpv4 ? found_v4_ : found_v6_;
}

FoundDevice* CQolmaxDoc::find_node(AddressFamily family, const DeviceRecord& key) {
  if (index_stale_) {
    index_list(found_v4_, index_v4_);
    index_list(found_v6_, index_v6_);
    index_stale_ = false;
  }
  const auto& index = family == AddressFamily::kIpv4 ? index_v4_ : index_v6_;
  const auto it = index.find(devlib::mac_key(key.mac_address));
  return it == index.end() ? nullptr : it->second;
}

DeviceRecord* CQolmaxDoc::find_record(AddressFamily family, const DeviceRecord& key) {
  FoundDevice* node = find_node(family, key);
  return node != nullptr ? &node->record : nullptr;
}

int CQolmaxDoc::index_of_record(const DeviceRecord& key) const {
  int index = 0;
  for (const FoundDevice* node = first_found(shown_family_); node != nullptr; node = node->next) {
    if (devlib::same_mac(node->record, key)) return index;
    ++index;
  }
  return -1;
}

DeviceRecord* CQolmaxDoc::replace_record(const DeviceRecord& record) {
  FoundDevice* node = find_node(shown_family_, record);
  if (node == nullptr) return nullptr;
  node->record = record;
  return &node->record;
}

void CQolmaxDoc::mirror_record(AddressFamily family, const DeviceRecord& record, bool clear) {
  FoundDevice* node = find_node(family == AddressFamily::kIpv4 ? AddressFamily::kIpv6 : AddressFamily::kIpv4, record);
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

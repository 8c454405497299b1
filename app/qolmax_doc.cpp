/*
 * Keeps the two lists of the last search and answers lookups by MAC through one hash per list. The
 * hashes hold plain pointers to list nodes, so clear_lists marks them stale and the next lookup
 * rebuilds both. replace_record writes a changed record into the shown family's list, and
 * mirror_record carries part of a record over to the other list.
 */
#include "app/qolmax_doc.h"

#include "ops/window_library.h"

namespace qolmax {
namespace {

using devlib::AddressFamily;
using devlib::DeviceRecord;
using devlib::FoundDevice;

void index_list(FoundDevice* head, std::unordered_map<std::uint64_t, FoundDevice*>& index) {
  index.clear();
  // Where a MAC occurs twice the first node stays in the index, the same one index_of_record stops
  // at.
  for (FoundDevice* node = head; node != nullptr; node = node->next) index.emplace(devlib::mac_key(node->record.mac_address), node);
}

void free_list(devlib::FoundList& list) {
  FoundDevice* head = list.release();
  ops::free_found_list(head);
}

}  // namespace

CQolmaxDoc::CQolmaxDoc(QObject* parent) : QObject(parent) {}

CQolmaxDoc::~CQolmaxDoc() { clear_lists(); }

void CQolmaxDoc::clear_lists() {
  index_stale_ = true;
  free_list(result_.ipv4);
  free_list(result_.ipv6);
}

bool CQolmaxDoc::copy_found_list(const FoundDevice* from, FoundDevice** to) {
  return ops::copy_found_list(from, to);
}

void CQolmaxDoc::sort_found_list(AddressFamily family, FoundDevice** list) {
  ops::order_found_list(family, list);
}

void CQolmaxDoc::take_search_result(ops::SearchResult&& result) {
  // The old nodes are freed before the new lists move in. This also leaves the index stale, so it
  // is rebuilt from the new nodes.
  clear_lists();
  result_ = std::move(result);
}

FoundDevice* CQolmaxDoc::find_node(AddressFamily family, const devlib::MacAddress& mac) {
  if (index_stale_) {
    index_list(result_.ipv4.head(), index_v4_);
    index_list(result_.ipv6.head(), index_v6_);
    index_stale_ = false;
  }
  const auto& index = family == AddressFamily::kIpv4 ? index_v4_ : index_v6_;
  const auto it = index.find(devlib::mac_key(mac));
  return it == index.end() ? nullptr : it->second;
}

const DeviceRecord* CQolmaxDoc::find_record(AddressFamily family, const devlib::MacAddress& mac) {
  const FoundDevice* node = find_node(family, mac);
  return node != nullptr ? &node->record : nullptr;
}

const DeviceRecord* CQolmaxDoc::find_record(AddressFamily family, const DeviceRecord& key) {
  return find_record(family, key.mac_address);
}

// Walks the list because the index holds nodes, not positions.
int CQolmaxDoc::index_of_record(const DeviceRecord& key) const {
  int index = 0;
  for (const DeviceRecord& record : records(shown_family_)) {
    if (devlib::same_mac(record, key)) return index;
    ++index;
  }
  return -1;
}

const DeviceRecord* CQolmaxDoc::replace_record(const DeviceRecord& record) {
  FoundDevice* node = find_node(shown_family_, record.mac_address);
  if (node == nullptr) return nullptr;
  // The node keeps its address and its link, and the MAC is the same, so the index needs no
  // rebuild.
  node->record = record;
  return &node->record;
}

void CQolmaxDoc::mirror_record(AddressFamily family, const DeviceRecord& record, bool clear) {
  // The lookup goes to the opposite list: a record given as IPv4 updates its IPv6 twin.
  FoundDevice* node =
      find_node(family == AddressFamily::kIpv4 ? AddressFamily::kIpv6 : AddressFamily::kIpv4, record.mac_address);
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
    // A QPointer turns null when its widget is destroyed, so views that went without remove_view
    // are skipped.
    if (view && view->inherits(kListViewClass)) return view.data();
  }
  return nullptr;
}

}  // namespace qolmax

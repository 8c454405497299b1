#pragma once
// The document: the printers found by the last search, one list per address
// family, the address family shown and the parameters handed to the search.
// Never saved or loaded. It owns both lists and every node in them, and
// hands out only read-only views of them; it changes a record itself, by
// MAC, when a write to the printer succeeded.
//
// A search worker builds its lists in a result of its own and hands the
// finished result over (take_search_result), so the document's lists are
// only ever touched on the window thread, or on a worker while the window
// thread waits for it.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <unordered_map>

#include "devlib/core/address_family.h"
#include "devlib/core/found_list.h"
#include "devlib/settings/progress_callback.h"
#include "devlib/slp/slp_search_options.h"
#include "ops/search_run.h"

namespace qolmax {

class CQolmaxDoc : public QObject {
  Q_OBJECT

 public:
  // The class of the view list_view() looks for.
  static constexpr const char* kListViewClass = "qolmax::CPrinterListView";

  explicit CQolmaxDoc(QObject* parent = nullptr);
  CQolmaxDoc(const CQolmaxDoc&) = delete;
  CQolmaxDoc& operator=(const CQolmaxDoc&) = delete;
  // Frees both lists; a list that is not empty is freed only after a cancel
  // request, so that no search still works on it.
  ~CQolmaxDoc() override;

  // The search takes these two as its SLP options: the multicast TTL, then
  // the seconds per receive in the low 16 bits of the next slot.
  const devlib::SlpSearchOptions& search_options() const { return search_options_; }
  std::int32_t search_ttl() const { return search_options_.ttl; }
  void set_search_ttl(std::int32_t ttl) { search_options_.ttl = ttl; }
  std::uint16_t search_wait() const { return devlib::slp_reply_wait_seconds(search_options_); }
  void set_search_wait(std::uint16_t seconds) { search_options_.reply_wait = seconds; }

  devlib::AddressFamily shown_family() const { return shown_family_; }
  void set_shown_family(devlib::AddressFamily family) { shown_family_ = family; }

  // The records of one family's list, in the order the search gave them;
  // read-only. The order the list shows lives in the list, not here.
  class Records {
   public:
    class iterator {
     public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = devlib::DeviceRecord;
      using difference_type = std::ptrdiff_t;
      using pointer = const devlib::DeviceRecord*;
      using reference = const devlib::DeviceRecord&;
      iterator() = default;
      reference operator*() const { return node_->record; }
      pointer operator->() const { return &node_->record; }
      iterator& operator++() {
        node_ = node_->next;
        return *this;
      }
      iterator operator++(int) {
        iterator before = *this;
        node_ = node_->next;
        return before;
      }
      bool operator==(const iterator& other) const { return node_ == other.node_; }
      bool operator!=(const iterator& other) const { return node_ != other.node_; }

     private:
      friend class Records;
      explicit iterator(const devlib::FoundDevice* node) : node_(node) {}
      const devlib::FoundDevice* node_ = nullptr;
    };
    iterator begin() const { return iterator(head_); }
    iterator end() const { return iterator(); }
    bool empty() const { return head_ == nullptr; }

   private:
    friend class CQolmaxDoc;
    explicit Records(const devlib::FoundDevice* head) : head_(head) {}
    const devlib::FoundDevice* head_;
  };
  Records records(devlib::AddressFamily family) const { return Records(list(family).head()); }
  int count(devlib::AddressFamily family) const { return list(family).count(); }

  // Takes the lists of a finished search in place of the current ones
  // (which are freed).
  void take_search_result(ops::SearchResult&& result);
  // Frees both lists, as a new search does before it starts; a list that
  // is not empty is freed only after a cancel request.
  void clear_lists();

  devlib::ProgressCallback progress_callback() const { return progress_callback_; }
  void set_progress_callback(devlib::ProgressCallback callback) { progress_callback_ = callback; }

  // Appends a copy of every record of `from` to `to`, which must be empty
  // (otherwise nothing changes and the copy fails). An allocation failure
  // stops the copy; the nodes copied so far stay.
  static bool copy_found_list(const devlib::FoundDevice* from, devlib::FoundDevice** to);

  // Orders the list by the family's status byte (address_status for IPv4,
  // ipv6_reach for IPv6), ascending, and within one status by mac_address,
  // its six bytes compared in order as unsigned values.
  static void sort_found_list(devlib::AddressFamily family, devlib::FoundDevice** list);

  // The record of the family's list with key's mac_address, or null. Looked
  // up by MAC in an index of both lists.
  const devlib::DeviceRecord* find_record(devlib::AddressFamily family, const devlib::DeviceRecord& key);
  const devlib::DeviceRecord* find_record(devlib::AddressFamily family, const devlib::MacAddress& mac);
  // Zero-based position of key's mac_address in the shown family's list; -1
  // when the list is empty or lacks it.
  int index_of_record(const devlib::DeviceRecord& key) const;
  // Overwrites, whole, the record with the same mac_address in the shown
  // family's list; that record, or null when there is none.
  const devlib::DeviceRecord* replace_record(const devlib::DeviceRecord& record);
  // Brings the copy in the other family's list (found_v6 for IPv4,
  // found_v4 for IPv6) in step: status bytes, name and location; with
  // `clear` also its addresses are emptied, IPv6 switched off and the IPv4
  // methods cleared. Nothing when the other list lacks the device.
  void mirror_record(devlib::AddressFamily family, const devlib::DeviceRecord& record, bool clear);

  // The views showing this document.
  void add_view(QWidget* view);
  void remove_view(QWidget* view);
  // The view of class CPrinterListView, or null.
  QWidget* list_view() const;

 private:
  const devlib::FoundList& list(devlib::AddressFamily family) const {
    return family == devlib::AddressFamily::kIpv4 ? result_.ipv4 : result_.ipv6;
  }
  devlib::FoundDevice* find_node(devlib::AddressFamily family, const devlib::MacAddress& mac);

  devlib::SlpSearchOptions search_options_ = ops::kFirstSearchSlpOptions;
  devlib::AddressFamily shown_family_ = devlib::AddressFamily::kIpv4;
  // The last search's result, as it was handed over: the two lists it owns.
  ops::SearchResult result_;
  devlib::ProgressCallback progress_callback_ = nullptr;
  QList<QPointer<QWidget>> views_;
  // The first node of each MAC per list; made when a lookup finds it stale.
  std::unordered_map<std::uint64_t, devlib::FoundDevice*> index_v4_;
  std::unordered_map<std::uint64_t, devlib::FoundDevice*> index_v6_;
  bool index_stale_ = true;
};

}  // namespace qolmax

// The document's lists: copying, sorting by status then MAC, looking up,
// replacing and mirroring records, the search parameters, freeing on
// destruction, and finding the list view among the views.

#include <QtTest>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <vector>

#include "app/printer_list_view.h"
#include "app/qolmax_doc.h"
#include "gui_test_support.h"
#include "devlib/core/address_family.h"
#include "devlib/core/cancel_flag.h"
#include "ops/search_run.h"

using devlib::AddressFamily;

using namespace qolmax;
using devlib::DeviceRecord;
using devlib::FoundDevice;

namespace {

// All records share the first five MAC bytes, so the last byte alone identifies a device and
// decides the order among equal statuses. The two status values are separate, so a test can give
// each family its own order.
DeviceRecord record(std::uint8_t last_mac_byte, std::uint8_t address_status = 2, std::uint8_t ipv6_reach = 2) {
  DeviceRecord r;
  r.mac_address = {0x02, 0x80, 0x92, 0x10, 0x20, last_mac_byte};
  r.address_status = address_status;
  r.ipv6_reach = ipv6_reach;
  devlib::set_field_text(r.product_name, "Varda LP-3100");
  return r;
}

// Builds a list with the library's own append and owns it.
devlib::FoundList make_list(std::initializer_list<DeviceRecord> records) {
  // The returned list owns its nodes and frees them. The records stand in the order they were
  // given, so a test can start from an unsorted list.
  devlib::FoundList list;
  for (const DeviceRecord& r : records) devlib::found_list_append_unique(list.head_address(), r);
  return list;
}

// Checks the backward links while walking forward: the head must have no predecessor, and each
// later node must point back to the one just visited. A sort that mended only the `next` pointers
// is caught this way.
std::vector<std::uint8_t> last_mac_bytes(const FoundDevice* head) {
  std::vector<std::uint8_t> bytes;
  const FoundDevice* previous = nullptr;
  for (const FoundDevice* node = head; node != nullptr; node = node->next) {
    if (node->prev != previous) return {};  // broken links show as an empty list
    bytes.push_back(node->record.mac_address[5]);
    previous = node;
  }
  return bytes;
}

std::vector<std::uint8_t> last_mac_bytes(const CQolmaxDoc::Records& records) {
  std::vector<std::uint8_t> bytes;
  for (const DeviceRecord& r : records) bytes.push_back(r.mac_address[5]);
  return bytes;
}

// Hands the lists to the document as a finished search does.
void hand_over(CQolmaxDoc& doc, devlib::FoundList v4, devlib::FoundList v6 = {}) {
  ops::SearchResult result;
  result.ipv4 = std::move(v4);
  result.ipv6 = std::move(v6);
  doc.take_search_result(std::move(result));
}

// Returns the record inside the document and not a copy, so tests can compare addresses. `n` must
// be less than the number of records, as nothing checks it.
const DeviceRecord& nth(const CQolmaxDoc::Records& records, int n) { return *std::next(records.begin(), n); }

using Bytes = std::vector<std::uint8_t>;

}  // namespace

class DocumentTest : public QObject {
  Q_OBJECT

 private slots:
  // The cancel flag is shared by the whole process, and destroying a document that holds records
  // sets it. Clearing it before and after each test keeps one from affecting the next.
  void init() { devlib::clear_cancel(); }
  void cleanup() { devlib::clear_cancel(); }

  void search_parameters_start_at_ttl_5_and_3_seconds() {
    CQolmaxDoc doc;
    QCOMPARE(doc.search_ttl(), 5);
    QCOMPARE(doc.search_wait(), std::uint16_t{3});
    QCOMPARE(doc.shown_family(), AddressFamily::kIpv4);
    doc.set_search_ttl(10);
    doc.set_search_wait(9);
    QCOMPARE(doc.search_options().ttl, 10);
    // The wait is read back through the library's own function, so this also checks that the
    // options carry it in the form the library expects.
    QCOMPARE(devlib::slp_reply_wait_seconds(doc.search_options()), std::uint16_t{9});
    QVERIFY(doc.progress_callback() == nullptr);
  }

  void sort_by_status_then_mac() {
    // Statuses 2, 0, 2, 1 give 0, 1, 2, 2; the two 2s by MAC.
    auto list = make_list({record(0x30, 2), record(0x10, 0), record(0x20, 2), record(0x40, 1)});
    CQolmaxDoc::sort_found_list(AddressFamily::kIpv4, list.head_address());
    QCOMPARE(last_mac_bytes(list.head()), (Bytes{0x10, 0x40, 0x20, 0x30}));
    QCOMPARE(list.head()->record.address_status, std::uint8_t{0});
  }

  void mac_bytes_compare_unsigned() {
    // As signed bytes, 0x80 and 0xFF would be -128 and -1 and sort before 0x00. The expected order
    // 00, 7F, 80, FF only comes out of an unsigned comparison.
    auto list = make_list({record(0x80), record(0x7F), record(0xFF), record(0x00)});
    CQolmaxDoc::sort_found_list(AddressFamily::kIpv4, list.head_address());
    QCOMPARE(last_mac_bytes(list.head()), (Bytes{0x00, 0x7F, 0x80, 0xFF}));
    // An earlier byte decides before the last one.
    DeviceRecord high = record(0x01);
    // The first byte is now A0 against 02, so this record goes last even though its final byte 01
    // is less than FE.
    high.mac_address[0] = 0xA0;
    auto mixed = make_list({high, record(0xFE)});
    CQolmaxDoc::sort_found_list(AddressFamily::kIpv4, mixed.head_address());
    QCOMPARE(last_mac_bytes(mixed.head()), (Bytes{0xFE, 0x01}));
  }

  void family_6_sorts_by_ipv6_reach() {
    // The reach values 3, 0, 2, 1 give the MACs 02, 04, 03, 01. Sorting by address status 0, 2, 1,
    // 4 would give 01, 03, 02, 04, so using the wrong field cannot pass.
    auto list = make_list({record(0x01, 0, 3), record(0x02, 2, 0), record(0x03, 1, 2), record(0x04, 4, 1)});
    CQolmaxDoc::sort_found_list(AddressFamily::kIpv6, list.head_address());
    QCOMPARE(last_mac_bytes(list.head()), (Bytes{0x02, 0x04, 0x03, 0x01}));
    // A null head is a valid empty list: the sort must accept it and leave it null.
    devlib::FoundDevice* empty = nullptr;
    CQolmaxDoc::sort_found_list(AddressFamily::kIpv6, &empty);
    QVERIFY(empty == nullptr);
  }

  void copy_appends_every_record_in_order() {
    auto from = make_list({record(3), record(1), record(2)});
    FoundDevice* to = nullptr;
    QVERIFY(CQolmaxDoc::copy_found_list(from.head(), &to));
    // Takes over the copied nodes, so they are freed at the end of the test. `to` stays usable for
    // the checks below.
    devlib::FoundList owned(to);
    QCOMPARE(last_mac_bytes(to), (Bytes{3, 1, 2}));
    // The copy must have nodes of its own. Two owners of the same nodes would free them twice.
    QVERIFY(to != from.head());
    QCOMPARE(to->record, from.head()->record);
  }

  void copy_into_a_list_that_is_not_empty_changes_nothing() {
    auto from = make_list({record(1), record(2)});
    auto to = make_list({record(9)});
    // The head is remembered so that the refusal can be checked twice: the list still starts at
    // the same node and still has the same content.
    FoundDevice* head = to.head();
    QVERIFY(!CQolmaxDoc::copy_found_list(from.head(), to.head_address()));
    QCOMPARE(to.head(), head);
    QCOMPARE(last_mac_bytes(to.head()), (Bytes{9}));
  }

  void copy_of_an_empty_list_is_empty() {
    FoundDevice* to = nullptr;
    // Copying nothing counts as success. False is what the call returns for a target that already
    // holds records.
    QVERIFY(CQolmaxDoc::copy_found_list(nullptr, &to));
    QVERIFY(to == nullptr);
  }

  void lookups_follow_the_family() {
    CQolmaxDoc doc;
    QCOMPARE(doc.index_of_record(record(1)), -1);  // empty list
    // The IPv6 list is handed over as 3, 1 and is found in that order below, so taking over a
    // result does not sort it. The differing positions show which list a lookup used.
    hand_over(doc, make_list({record(1), record(2), record(3)}), make_list({record(3), record(1)}));

    QCOMPARE(doc.index_of_record(record(3)), 2);
    QCOMPARE(doc.index_of_record(record(7)), -1);
    // index_of_record() follows the shown family, while find_record() is told the family by its
    // caller and does not depend on this setting.
    doc.set_shown_family(AddressFamily::kIpv6);
    QCOMPARE(doc.index_of_record(record(3)), 0);
    QCOMPARE(doc.index_of_record(record(2)), -1);

    QVERIFY(doc.find_record(AddressFamily::kIpv4, record(2)) != nullptr);
    QVERIFY(doc.find_record(AddressFamily::kIpv6, record(2)) == nullptr);
    // The address must be that of the document's own record, so a caller sees later changes to it.
    QVERIFY(doc.find_record(AddressFamily::kIpv6, record(1)) == &nth(doc.records(AddressFamily::kIpv6), 1));
  }

  void replace_overwrites_the_shown_familys_record_whole() {
    CQolmaxDoc doc;
    hand_over(doc, make_list({record(1), record(2)}), make_list({record(2)}));
    // The same MAC with a different status and address: the MAC picks the record to replace, and
    // then every field is taken over.
    DeviceRecord changed = record(2, 3);
    devlib::set_field_text(changed.ipv4_address, "198.18.0.77");
    const DeviceRecord* replaced = doc.replace_record(changed);
    QVERIFY(replaced == &nth(doc.records(AddressFamily::kIpv4), 1));
    QCOMPARE(*replaced, changed);
    QCOMPARE(nth(doc.records(AddressFamily::kIpv6), 0), record(2));  // the other family's copy is untouched
    // An unknown MAC gives null, which is how a caller learns that there was nothing to replace.
    QVERIFY(doc.replace_record(record(9)) == nullptr);
  }

  void mirror_with_clear_leaves_the_other_fields() {
    CQolmaxDoc doc;
    // Nearly every field that the mirroring might touch gets its own value first, so a field that
    // is wrongly cleared or copied shows up in the comparison of whole records.
    DeviceRecord v6_copy = record(5, 2, 2);
    devlib::set_field_text(v6_copy.product_name, "Varda MF-6200");
    devlib::set_field_text(v6_copy.ipv4_address, "198.18.0.5");
    devlib::set_field_text(v6_copy.subnet_mask, "255.254.0.0");
    devlib::set_field_text(v6_copy.ipv6_access_address, "2001:db8::5");
    devlib::set_field_text(v6_copy.ipv6_manual_address, "2001:db8::55");
    devlib::set_field_text(v6_copy.dhcpv6_address, "2001:db8::56");
    devlib::set_field_text(v6_copy.ipv6_stateless_addresses[0], "2001:db8::57");
    devlib::set_field_text(v6_copy.ipv6_stateless_addresses[1], "2001:db8::58");
    devlib::set_field_text(v6_copy.ipv6_link_local_address, "fe80::5");
    v6_copy.ipv6_enabled = 1;
    v6_copy.ipv4_method_flags = 4;
    v6_copy.netware_frame_type = 8;
    hand_over(doc, {}, make_list({v6_copy}));

    DeviceRecord written = record(5, 3, 3);
    devlib::set_padded_text(written.machine_name, "PRN-5-NEW-NAME-0123456789ABCDEF!");  // 32 bytes, no terminator
    devlib::set_padded_text(written.location, "Room 5");
    // Must not arrive in the other list, since the product name is not among the mirrored fields.
    devlib::set_field_text(written.product_name, "something else");

    // Without clearing, four fields are taken over: both status values, the name and the location.
    // The addresses stay, although those in `written` are empty.
    DeviceRecord expected = v6_copy;
    expected.address_status = 3;
    expected.ipv6_reach = 3;
    expected.machine_name = written.machine_name;
    expected.location = written.location;
    doc.mirror_record(AddressFamily::kIpv4, written, false);
    QCOMPARE(nth(doc.records(AddressFamily::kIpv6), 0), expected);

    // The second call works on the result of the first, so the expectation is built further and
    // not started again. Only the first stateless address is emptied; the one in slot 1 stays.
    expected.ipv4_address.fill('\0');
    expected.ipv6_access_address.fill('\0');
    expected.ipv6_manual_address.fill('\0');
    expected.dhcpv6_address.fill('\0');
    expected.ipv6_stateless_addresses[0].fill('\0');
    // Clearing does not mean zero for every field: ipv6_enabled goes from 1 to 2, while the method
    // flags go from 4 to 0.
    expected.ipv6_enabled = 2;
    expected.ipv4_method_flags = 0;
    doc.mirror_record(AddressFamily::kIpv4, written, true);
    QCOMPARE(nth(doc.records(AddressFamily::kIpv6), 0), expected);  // MAC, product, mask, slot 2, link-local... untouched
  }

  void mirror_goes_to_the_other_family_only() {
    CQolmaxDoc doc;
    hand_over(doc, make_list({record(1, 2)}), make_list({record(1, 2)}));
    // The family names the list the record comes from, and the change goes into the other one. The
    // IPv4 status therefore becomes 3 while the IPv6 copy keeps its 2.
    doc.mirror_record(AddressFamily::kIpv6, record(1, 3), true);  // from IPv6 into the IPv4 list
    QCOMPARE(nth(doc.records(AddressFamily::kIpv4), 0).address_status, std::uint8_t{3});
    QCOMPARE(nth(doc.records(AddressFamily::kIpv6), 0).address_status, std::uint8_t{2});
    doc.mirror_record(AddressFamily::kIpv6, record(9, 1), true);  // no such device: nothing
    // A device that the other list does not know is not added to it.
    QCOMPARE(last_mac_bytes(doc.records(AddressFamily::kIpv4)), (Bytes{1}));
  }

  void destruction_frees_the_lists_after_a_cancel() {
    { CQolmaxDoc empty; }
    QVERIFY(!devlib::cancel_requested());  // nothing to free, nothing cancelled
    {
      CQolmaxDoc doc;
      // One list with records is enough: destroying this document must request a cancel, while the
      // empty one above must leave the flag alone.
      hand_over(doc, {}, make_list({record(1), record(2)}));
    }
    QVERIFY(devlib::cancel_requested());  // and the sanitizer build sees no leak
  }

  void list_view_is_found_by_class() {
    CQolmaxDoc doc;
    QWidget tree;
    // A plain widget among the views must be passed over, so the document has to go by the class
    // of a view and not take the first one.
    doc.add_view(&tree);
    QVERIFY(doc.list_view() == nullptr);
    auto list = std::make_unique<CPrinterListView>(test::context(), doc);  // adds itself to the document
    QCOMPARE(doc.list_view(), list.get());
    list.reset();  // a destroyed view is no longer found
    QVERIFY(doc.list_view() == nullptr);
  }
};

QTEST_MAIN(DocumentTest)
#include "document_test.moc"

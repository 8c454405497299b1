/*
 * Decodes received SLP version 2 requests into an SlpRequest and encodes the Attribute Reply that
 * answers one. Cursor walks the datagram from front to back, and parse_slp_request turns its first
 * failed read into nullopt. build_slp_attr_reply takes the parsed request again to copy its XID
 * and language, together with the text slp_attribute_list made from a printer. Nothing is kept
 * between calls.
 */
#include "sim/slp_message.h"

#include <cctype>

namespace sim {

namespace {

// Bounds-checked cursor over a received datagram.
class Cursor {
 public:
  explicit Cursor(std::span<const std::uint8_t> d) : d_(d) {}
  // The check precedes the read and pos_ moves only once it passes, so pos_ stays at or below
  // d_.size() and a failed read leaves the cursor in place.
  bool u8(std::uint8_t& v) {
    if (pos_ + 1 > d_.size()) return false;
    v = d_[pos_++];
    return true;
  }
  bool be16(std::uint16_t& v) {
    if (pos_ + 2 > d_.size()) return false;
    v = static_cast<std::uint16_t>((d_[pos_] << 8) | d_[pos_ + 1]);
    pos_ += 2;
    return true;
  }
  bool be24(std::uint32_t& v) {
    if (pos_ + 3 > d_.size()) return false;
    v = (std::uint32_t{d_[pos_]} << 16) | (std::uint32_t{d_[pos_ + 1]} << 8) | d_[pos_ + 2];
    pos_ += 3;
    return true;
  }
  // A 16-bit length followed by that many bytes.
  bool string(std::string& s) {
    // If the length is readable but the text is cut short, the two length bytes stay consumed; the
    // caller must give up after a false, as parse_slp_request does.
    std::uint16_t n = 0;
    if (!be16(n) || pos_ + n > d_.size()) return false;
    s.assign(reinterpret_cast<const char*>(d_.data() + pos_), n);
    pos_ += n;
    return true;
  }
  bool bytes(std::size_t n, std::string& s) {
    if (pos_ + n > d_.size()) return false;
    s.assign(reinterpret_cast<const char*>(d_.data() + pos_), n);
    pos_ += n;
    return true;
  }

 private:
  std::span<const std::uint8_t> d_;
  std::size_t pos_ = 0;
};

std::string trimmed_lower(std::string s) {
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  while (!s.empty() && s.back() == ' ') s.pop_back();
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

void put_be16(std::vector<std::uint8_t>& m, std::size_t value) {
  m.push_back(static_cast<std::uint8_t>((value >> 8) & 0xff));
  m.push_back(static_cast<std::uint8_t>(value & 0xff));
}

}  // namespace

std::optional<SlpRequest> parse_slp_request(std::span<const std::uint8_t> datagram) {
  Cursor c(datagram);
  SlpRequest r;
  std::uint8_t version = 0;
  std::uint32_t next_extension = 0;
  std::uint16_t language_length = 0;
  if (!c.u8(version) || version != 2) return std::nullopt;
  // The || chain runs left to right, so the order of the calls is the order of the fields on the
  // wire. length_field is stored as claimed and not compared with the real size.
  if (!c.u8(r.function) || !c.be24(r.length_field) || !c.be16(r.flags) || !c.be24(next_extension) ||
      !c.be16(r.xid) || !c.be16(language_length) || !c.bytes(language_length, r.language))
    return std::nullopt;
  // Other functions come back with just the header filled in, so the caller can still report their
  // number and XID.
  if (r.function != kSlpSrvRqst && r.function != kSlpAttrRqst) return r;
  if (!c.string(r.previous_responders) || !c.string(r.target) || !c.string(r.scopes)) return std::nullopt;
  return r;
}

bool slp_list_contains(const std::string& list, const std::string& item) {
  const std::string want = trimmed_lower(item);
  std::size_t start = 0;
  // With <=, an empty list or one ending in a comma yields one last empty item. For "a,b" the
  // items start at 0 and 2, and the missing second comma ends the loop.
  while (start <= list.size()) {
    const auto comma = list.find(',', start);
    const auto end = comma == std::string::npos ? list.size() : comma;
    if (trimmed_lower(list.substr(start, end - start)) == want) return true;
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return false;
}

std::string slp_attribute_list(const Printer& p) {
  return "(x-vrd-PdInfoProductName=" + p.model + "),(x-vrd-PdInfoMachineName=" + p.name +
         "),(x-vrd-Location=" + p.location + "),(x-vrd-PhysAddress=" + mac_hex(p.mac) + ")";
}

std::vector<std::uint8_t> build_slp_attr_reply(const SlpRequest& req, const std::string& attributes) {
  std::vector<std::uint8_t> m;
  m.push_back(2);
  m.push_back(kSlpAttrRply);
  m.insert(m.end(), {0, 0, 0});  // length, patched below
  m.insert(m.end(), {0, 0});     // flags
  m.insert(m.end(), {0, 0, 0});  // next extension offset
  put_be16(m, req.xid);
  put_be16(m, req.language.size());
  m.insert(m.end(), req.language.begin(), req.language.end());
  put_be16(m, 0);  // error code
  put_be16(m, attributes.size());
  m.insert(m.end(), attributes.begin(), attributes.end());
  m.push_back(0);  // no attribute authentication blocks
  // The length counts the whole message, so it can be filled in only now. With language "en" and
  // 100 attribute bytes the size is 14 + 2 + 4 + 100 + 1 = 121, giving bytes 0, 0, 0x79.
  m[2] = static_cast<std::uint8_t>((m.size() >> 16) & 0xff);
  m[3] = static_cast<std::uint8_t>((m.size() >> 8) & 0xff);
  m[4] = static_cast<std::uint8_t>(m.size() & 0xff);
  return m;
}

}  // namespace sim

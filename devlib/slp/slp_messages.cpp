#include "devlib/slp/slp_messages.h"

#include <array>

namespace devlib {
namespace {

constexpr std::uint8_t kSlpVersion = 2;
constexpr std::uint8_t kFunctionSrvRqst = 1;
constexpr std::uint8_t kFunctionAttrRqst = 6;
constexpr std::uint16_t kFlagRequestMulticast = 0x2000;
constexpr std::string_view kLanguageTag = "en";

// Lays out big-endian SLP fields into a fixed-size array at compile time; a
// template that does not fill its array exactly fails to compile.
template <std::size_t N>
class TemplateBuilder {
 public:
  constexpr TemplateBuilder& u8(std::uint8_t v) {
    put(v);
    return *this;
  }
  constexpr TemplateBuilder& be16(std::uint16_t v) {
    put(static_cast<std::uint8_t>(v >> 8));
    put(static_cast<std::uint8_t>(v));
    return *this;
  }
  constexpr TemplateBuilder& be24(std::uint32_t v) {
    put(static_cast<std::uint8_t>(v >> 16));
    put(static_cast<std::uint8_t>(v >> 8));
    put(static_cast<std::uint8_t>(v));
    return *this;
  }
  // A string with its 16-bit length in front.
  constexpr TemplateBuilder& text16(std::string_view s) {
    be16(static_cast<std::uint16_t>(s.size()));
    for (char c : s) put(static_cast<std::uint8_t>(c));
    return *this;
  }
  constexpr std::array<std::uint8_t, N> done() const {
    if (pos_ != N) throw "template size does not match its fields";
    return bytes_;
  }

 private:
  constexpr void put(std::uint8_t v) {
    if (pos_ >= N) throw "template overflows its size";
    bytes_[pos_++] = v;
  }
  std::array<std::uint8_t, N> bytes_{};
  std::size_t pos_ = 0;
};

constexpr auto kAttributeRequest = TemplateBuilder<kSlpAttributeRequestSize>{}
                                       .u8(kSlpVersion)
                                       .u8(kFunctionAttrRqst)
                                       .be24(kSlpAttributeRequestSize)
                                       .be16(kFlagRequestMulticast)
                                       .be24(0)  // no extension
                                       .be16(1)  // XID
                                       .text16(kLanguageTag)
                                       .be16(0)  // previous responder list: empty
                                       .text16(kSlpServiceUrl)
                                       .text16(kSlpScope)
                                       .be16(0)  // tag list: empty, all attributes
                                       .be16(0)  // SLP SPI: none
                                       .done();

// The length field says 43 although the message is 39 bytes long. The
// printers are known to answer this template byte for byte, so the field is
// kept as it has always been sent rather than corrected.
constexpr std::uint32_t kWakeupLengthField = 43;

constexpr auto kWakeupRequest = TemplateBuilder<kSlpWakeupRequestSize>{}
                                    .u8(kSlpVersion)
                                    .u8(kFunctionSrvRqst)
                                    .be24(kWakeupLengthField)
                                    .be16(kFlagRequestMulticast)
                                    .be24(0)       // no extension
                                    .be16(0xA368)  // XID
                                    .text16(kLanguageTag)
                                    .be16(0)  // previous responder list: empty
                                    .text16(kSlpWakeupServiceType)
                                    .text16(kSlpScope)
                                    .done();  // no predicate, no SPI

}  // namespace

std::span<const std::uint8_t> slp_attribute_request() { return kAttributeRequest; }
std::span<const std::uint8_t> slp_wakeup_request() { return kWakeupRequest; }

}  // namespace devlib

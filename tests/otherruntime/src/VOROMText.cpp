// 8-bit text over the standard string; Unicode text through one pointer to a UTF-16 string.
#include "VOROMText.h"

#include <cstring>
#include <string_view>

// Keeps narrow text in a standard string and Unicode text behind one owned pointer that may be
// null. A null C string counts as empty text, and UTF-8 input passes through FromUtf8 before it is
// stored. Reading and comparing Unicode text both go through ConvertToChar16, which turns a null
// pointer into empty text.
VORString::VORString(const char* iText) : bytes_(iText ? iText : "") {}
VORString::VORString(const char* iBytes, std::size_t iCount) : bytes_(iBytes, iCount) {}
// The length check rejects an embedded NUL: for the four bytes a, b, NUL, c, strcmp finds "ab"
// equal, but 4 differs from 2.
bool VORString::operator==(const char* iText) const noexcept {
  return std::strcmp(bytes_.c_str(), iText ? iText : "") == 0 &&
         bytes_.size() == std::strlen(iText ? iText : "");
}

namespace {
std::u16string FromUtf8(const char* iText) {
  std::u16string out;
  const auto* c = reinterpret_cast<const unsigned char*>(iText);
  while (*c) {
    char32_t point;
    int extra;
    if (*c < 0x80)
      point = *c, extra = 0;
    else if ((*c >> 5) == 6)
      point = *c & 0x1f, extra = 1;
    else if ((*c >> 4) == 14)
      point = *c & 0x0f, extra = 2;
    else
      point = *c & 0x07, extra = 3;
    ++c;
    // The final NUL is no continuation byte, so a sequence cut short cannot carry the loop past
    // the end.
    for (; extra > 0 && (*c & 0xc0) == 0x80; --extra, ++c) point = (point << 6) | (*c & 0x3f);
    // Needs a surrogate pair: U+1F600 leaves 0xF600, giving 0xD83D and 0xDE00.
    if (point >= 0x10000) {
      point -= 0x10000;
      out.push_back(static_cast<char16_t>(0xd800 + (point >> 10)));
      out.push_back(static_cast<char16_t>(0xdc00 + (point & 0x3ff)));
    } else {
      out.push_back(static_cast<char16_t>(point));
    }
  }
  return out;
}
}  // namespace

VORUnicodeString::VORUnicodeString(const char16_t* iText)
    : text_(new std::u16string(iText ? iText : u"")) {}
VORUnicodeString::VORUnicodeString(const char* iUtf8)
    : text_(new std::u16string(FromUtf8(iUtf8 ? iUtf8 : ""))) {}
VORUnicodeString::VORUnicodeString(const VORUnicodeString& iSource)
    : text_(iSource.text_ ? new std::u16string(*iSource.text_) : nullptr) {}
VORUnicodeString::~VORUnicodeString() { delete text_; }
VORUnicodeString& VORUnicodeString::operator=(const VORUnicodeString& iSource) {
  if (this != &iSource) {
    // Copied before the delete, so a throwing allocation leaves the old text in place.
    std::u16string* copy = iSource.text_ ? new std::u16string(*iSource.text_) : nullptr;
    delete text_;
    text_ = copy;
  }
  return *this;
}
const char16_t* VORUnicodeString::ConvertToChar16() const noexcept {
  return text_ ? text_->c_str() : u"";
}
// Both views end at the first NUL, so whatever follows it is not compared.
bool VORUnicodeString::operator==(const VORUnicodeString& iOther) const noexcept {
  return std::u16string_view(ConvertToChar16()) == std::u16string_view(iOther.ConvertToChar16());
}

#include "VORString.h"

#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace {

// Returns a new[] array the caller must release with delete[]. iLength must not be negative; at 0
// the source is never read, so it may be null.
char* CopyBytes(const char* iBytes, int iLength) {
  char* copy = new char[static_cast<std::size_t>(iLength) + 1];
  if (iLength > 0) std::memcpy(copy, iBytes, static_cast<std::size_t>(iLength));
  copy[iLength] = '\0';
  return copy;
}

// Counts UTF-16 units, not code points, so a surrogate pair counts as 2. Null counts as 0.
int LengthOf(const char16_t* iText) {
  int length = 0;
  if (iText)
    while (iText[length]) ++length;
  return length;
}

// A text's content: its length, then its units and a NUL, in one block. The string points at
// the units, so that they read as NUL-terminated UTF-16 as they are; the length before them
// makes a copy one allocation and one memcpy, with no scan for the end.
struct UnitsHeader {
  int Length;
};
constexpr std::size_t kHeaderBytes = sizeof(UnitsHeader);
static_assert(kHeaderBytes % alignof(char16_t) == 0, "the units follow the length, aligned");

UnitsHeader* HeaderOf(const char16_t* iUnits) noexcept {
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the block is the string's own
  auto* const units = reinterpret_cast<unsigned char*>(const_cast<char16_t*>(iUnits));
  return reinterpret_cast<UnitsHeader*>(units - kHeaderBytes);
}

int StoredLength(const char16_t* iUnits) noexcept { return iUnits ? HeaderOf(iUnits)->Length : 0; }

char16_t* CopyUnits(const char16_t* iText, int iLength) {
  const std::size_t unitBytes = sizeof(char16_t) * static_cast<std::size_t>(iLength);
  auto* const block =
      static_cast<unsigned char*>(std::malloc(kHeaderBytes + unitBytes + sizeof(char16_t)));
  if (!block) throw std::bad_alloc();
  ::new (static_cast<void*>(block)) UnitsHeader{iLength};
  auto* const copy = reinterpret_cast<char16_t*>(block + kHeaderBytes);
  if (iLength > 0) std::memcpy(copy, iText, unitBytes);
  copy[iLength] = u'\0';
  return copy;
}

void FreeUnits(char16_t* iUnits) noexcept { std::free(iUnits ? HeaderOf(iUnits) : nullptr); }

// The bytes that may follow a lead byte in a well-formed UTF-8 sequence: how many, and the
// range of the first of them (the others run from 80 to BF). Overlong forms, surrogates and code
// points above 10FFFF are excluded by the first range; a lead byte that starts no sequence has
// no followers and a zero range.
struct Followers {
  int Count;
  unsigned char Low, High;
};

constexpr Followers FollowersOf(unsigned char iLead) {
  if (iLead < 0x80) return {0, 0, 0};
  if (iLead >= 0xC2 && iLead <= 0xDF) return {1, 0x80, 0xBF};
  if (iLead == 0xE0) return {2, 0xA0, 0xBF};
  // Must be tested before the E1 to EF range, which contains ED. The upper limit 9F rejects ED A0
  // 80, which would decode to the surrogate D800.
  if (iLead == 0xED) return {2, 0x80, 0x9F};
  if (iLead >= 0xE1 && iLead <= 0xEF) return {2, 0x80, 0xBF};
  if (iLead == 0xF0) return {3, 0x90, 0xBF};
  if (iLead >= 0xF1 && iLead <= 0xF3) return {3, 0x80, 0xBF};
  if (iLead == 0xF4) return {3, 0x80, 0x8F};
  return {-1, 0, 0};
}

// Writes one unit, or a surrogate pair from 10000 up: 1F600 less 10000 leaves F600, whose top bits
// 3D give D83D and whose low ten bits 200 give DE00.
void AppendUTF16(std::u16string& ioOut, char32_t iCodePoint) {
  if (iCodePoint >= 0x10000) {
    iCodePoint -= 0x10000;
    ioOut.push_back(static_cast<char16_t>(0xD800 + (iCodePoint >> 10)));
    ioOut.push_back(static_cast<char16_t>(0xDC00 + (iCodePoint & 0x3FF)));
  } else {
    ioOut.push_back(static_cast<char16_t>(iCodePoint));
  }
}

// Decodes NUL-terminated UTF-8 into UTF-16. Each maximal ill-formed subpart (a lead byte that
// starts no sequence, a lone follower, or the longest start of a sequence that breaks off)
// becomes one U+FFFD, and decoding resumes at the byte that broke it off.
std::u16string FromUTF8(const char* iText) {
  std::u16string out;
  const auto* p = reinterpret_cast<const unsigned char*>(iText);
  while (*p) {
    const unsigned char lead = *p++;
    const Followers followers = FollowersOf(lead);
    if (followers.Count < 0) {
      out.push_back(u'\uFFFD');
      continue;
    }
    // The shift leaves just the payload bits of the lead: mask 1F, 0F or 07 for one, two or three
    // followers. E2 82 AC starts with 2, then becomes 82 and finally 20AC.
    char32_t c = followers.Count == 0 ? lead : lead & (0x3F >> followers.Count);
    bool whole = true;
    for (int i = 0; i < followers.Count; ++i, ++p) {
      const unsigned char low = i == 0 ? followers.Low : 0x80;
      const unsigned char high = i == 0 ? followers.High : 0xBF;
      // Leaving by break skips the ++p, so the offending byte is read again as a lead. F4 90 80 80
      // therefore yields four U+FFFD, and a NUL here still ends the outer loop.
      if (*p < low || *p > high) {  // the terminating NUL breaks a sequence off too
        whole = false;
        break;
      }
      c = (c << 6) | (*p & 0x3F);
    }
    if (whole)
      AppendUTF16(out, c);
    else
      out.push_back(u'\uFFFD');
  }
  return out;
}

}  // namespace

VORString::VORString() noexcept : _Data(nullptr), _Length(0) {}

VORString::VORString(const char* iText)
    : VORString(iText, iText ? static_cast<int>(std::strlen(iText)) : 0) {}

// A zero or negative length gives the empty string, whatever the pointer. Otherwise iBytes must
// have iLength readable bytes.
VORString::VORString(const char* iBytes, int iLength)
    : _Data(iLength > 0 ? CopyBytes(iBytes, iLength) : nullptr),
      _Length(iLength > 0 ? iLength : 0) {}

VORString::VORString(const VORString& iSource) : VORString(iSource._Data, iSource._Length) {}

VORString::~VORString() { delete[] _Data; }

VORString& VORString::operator=(const VORString& iSource) {
  if (this != &iSource) {
    // Copying before the delete leaves the old text intact if the allocation throws.
    char* copy = iSource._Length ? CopyBytes(iSource._Data, iSource._Length) : nullptr;
    delete[] _Data;
    _Data = copy;
    _Length = iSource._Length;
  }
  return *this;
}

// The temporary copies the text before the old buffer is freed, so iText may point into this
// string's own data.
VORString& VORString::operator=(const char* iText) { return *this = VORString(iText); }

const char* VORString::ConvertToChar() const noexcept { return _Data ? _Data : ""; }

// Null compares as empty text. A string holding a NUL byte never equals a C string, since strlen
// stops short of its length.
bool VORString::operator==(const char* iText) const noexcept {
  const char* text = iText ? iText : "";
  const std::size_t length = std::strlen(text);
  return length == static_cast<std::size_t>(_Length) &&
         (length == 0 || std::memcmp(_Data, text, length) == 0);
}

bool VORString::operator==(const VORString& iOther) const noexcept {
  return _Length == iOther._Length &&
         (_Length == 0 || std::memcmp(_Data, iOther._Data, static_cast<std::size_t>(_Length)) == 0);
}

// Null text still allocates a buffer, holding just the terminator.
VORUnicodeString::VORUnicodeString(const char16_t* iText)
    : _Content(CopyUnits(iText, LengthOf(iText))) {}

VORUnicodeString::VORUnicodeString(const char* iUtf8) : _Content(nullptr) {
  const std::u16string units = FromUTF8(iUtf8 ? iUtf8 : "");
  _Content = CopyUnits(units.data(), static_cast<int>(units.size()));
}

VORUnicodeString::VORUnicodeString(const VORUnicodeString& iSource)
    : _Content(iSource._Content ? CopyUnits(iSource._Content, StoredLength(iSource._Content))
                                : nullptr) {}

VORUnicodeString::~VORUnicodeString() { FreeUnits(_Content); }

VORUnicodeString& VORUnicodeString::operator=(const VORUnicodeString& iSource) {
  if (this != &iSource) {
    char16_t* copy =
        iSource._Content ? CopyUnits(iSource._Content, StoredLength(iSource._Content)) : nullptr;
    FreeUnits(_Content);
    _Content = copy;
  }
  return *this;
}

int VORUnicodeString::GetLengthInChar() const noexcept { return StoredLength(_Content); }

const char16_t* VORUnicodeString::ConvertToChar16() const noexcept {
  return _Content ? _Content : u"";
}

VORString VORUnicodeString::ConvertToUTF8() const {
  std::string out;
  const char16_t* p = ConvertToChar16();
  while (*p) {
    char32_t c = *p++;
    // Peeking at *p is in bounds because a last unit is followed by the NUL, which fails the range
    // test. The second unit is consumed only when it completes a pair: D83D DE00 gives 1F600,
    // while a lone surrogate becomes FFFD.
    if (c >= 0xD800 && c < 0xDC00 && *p >= 0xDC00 && *p < 0xE000)
      c = 0x10000 + ((c - 0xD800) << 10) + (*p++ - 0xDC00);
    else if (c >= 0xD800 && c < 0xE000)
      c = 0xFFFD;
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return {out.data(), static_cast<int>(out.size())};
}

bool VORUnicodeString::operator==(const VORUnicodeString& iOther) const noexcept {
  const int length = StoredLength(_Content);
  return length == StoredLength(iOther._Content) &&
         (length == 0 || std::memcmp(_Content, iOther._Content,
                                     sizeof(char16_t) * static_cast<std::size_t>(length)) == 0);
}

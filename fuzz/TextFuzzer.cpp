// Drives the stand-in's text conversions with arbitrary input in both directions and compares
// them with an independent decoder, utfcpp (used here only):
// - 8-bit to UTF-16: each well-formed sequence gives its code point, and each maximal ill-formed
//   subpart (the longest start of a well-formed sequence, or else one byte) gives one U+FFFD;
// - UTF-16 to 8-bit: each surrogate pair gives its code point and each lone surrogate U+FFFD;
//   the result is well-formed and goes back to the same units.
// The first byte of an input chooses the direction; NULs end a text and are left out.
#include "VORString.h"

#include <utf8.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

[[noreturn]] void Mismatch(const char* iWhat) {
  std::fprintf(stderr, "text fuzzer: %s\n", iWhat);
  std::abort();
}

// One code point exactly, well-formed, as utfcpp judges it.
bool IsOneCodePoint(const std::string& iBytes) {
  return utf8::is_valid(iBytes.begin(), iBytes.end()) &&
         utf8::distance(iBytes.begin(), iBytes.end()) == 1;
}

// True when the bytes begin some well-formed sequence: some completion by followers makes one
// code point. The followers tried reach every range a first follower may have to lie in.
bool StartsACodePoint(const std::string& iStart) {
  constexpr char kFollowers[] = {'\x80', '\x90', '\xA0', '\xBF'};
  if (IsOneCodePoint(iStart)) return true;
  if (iStart.size() >= 4) return false;
  for (char follower : kFollowers)
    if (StartsACodePoint(iStart + follower)) return true;
  return false;
}

std::u16string ExpectedUnits(const std::string& iBytes) {
  std::u16string expected;
  std::size_t i = 0;
  while (i < iBytes.size()) {
    std::size_t length = 0;
    for (std::size_t n = 1; n <= 4 && i + n <= iBytes.size(); ++n)
      if (IsOneCodePoint(iBytes.substr(i, n))) length = n;
    if (length) {
      const std::string sequence = iBytes.substr(i, length);
      utf8::utf8to16(sequence.begin(), sequence.end(), std::back_inserter(expected));
      i += length;
      continue;
    }
    std::size_t subpart = 1;
    for (std::size_t n = 3; n > 1; --n)
      if (i + n <= iBytes.size() && StartsACodePoint(iBytes.substr(i, n))) {
        subpart = n;
        break;
      }
    expected.push_back(u'\uFFFD');
    i += subpart;
  }
  return expected;
}

void CheckFromEightBit(const std::string& iBytes) {
  const VORUnicodeString text(iBytes.c_str());
  const std::u16string units = text.ConvertToChar16();
  if (units != ExpectedUnits(iBytes)) Mismatch("8-bit to UTF-16 differs from the decoder");
  if (utf8::is_valid(iBytes.begin(), iBytes.end())) {
    const VORString back = text.ConvertToUTF8();
    if (std::string(back.ConvertToChar(), static_cast<std::size_t>(back.GetLengthInByte())) !=
        iBytes)
      Mismatch("well-formed 8-bit text does not come back");
  }
}

void CheckToEightBit(const std::u16string& iUnits) {
  // Lone surrogates replaced, so that utfcpp accepts the units.
  std::u16string cleaned;
  for (std::size_t i = 0; i < iUnits.size(); ++i) {
    const char16_t u = iUnits[i];
    const bool high = u >= 0xD800 && u < 0xDC00;
    const bool low = u >= 0xDC00 && u < 0xE000;
    if (high && i + 1 < iUnits.size() && iUnits[i + 1] >= 0xDC00 && iUnits[i + 1] < 0xE000) {
      cleaned += u;
      cleaned += iUnits[++i];
    } else {
      cleaned += high || low ? u'\uFFFD' : u;
    }
  }
  std::string expected;
  utf8::utf16to8(cleaned.begin(), cleaned.end(), std::back_inserter(expected));
  const VORString bytes = VORUnicodeString(iUnits.c_str()).ConvertToUTF8();
  const std::string got(bytes.ConvertToChar(), static_cast<std::size_t>(bytes.GetLengthInByte()));
  if (got != expected) Mismatch("UTF-16 to 8-bit differs from the encoder");
  if (VORUnicodeString(got.c_str()).ConvertToChar16() != cleaned)
    Mismatch("8-bit text made from UTF-16 does not come back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* iData, std::size_t iSize) {
  if (iSize == 0) return 0;
  const bool toEightBit = iData[0] & 1;
  ++iData;
  --iSize;
  if (toEightBit) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < iSize; i += 2) {
      const auto unit = static_cast<char16_t>(iData[i] | iData[i + 1] << 8);
      if (unit) units += unit;
    }
    CheckToEightBit(units);
  } else {
    std::string bytes;
    for (std::size_t i = 0; i < iSize; ++i)
      if (iData[i]) bytes += static_cast<char>(iData[i]);
    CheckFromEightBit(bytes);
  }
  return 0;
}

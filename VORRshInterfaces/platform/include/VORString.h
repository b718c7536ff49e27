/// \file
/// Strings of the system string library: 8-bit text and Unicode text.
#ifndef VORString_h
#define VORString_h

#include "VORRuntimeExport.h"

/// 8-bit text. It may hold NUL bytes; `ConvertToChar` shows the content as a C string, which
/// ends at the first of them.
class VOR_RUNTIME_API VORString {
public:
  /// An empty string.
  VORString() noexcept;
  /// A copy of the NUL-terminated text (null gives an empty string).
  VORString(const char* iText);
  /// A copy of the first `iLength` bytes of `iBytes`, NUL bytes included.
  VORString(const char* iBytes, int iLength);
  /// An independent copy of the source's bytes.
  VORString(const VORString& iSource);
  /// Frees the bytes.
  ~VORString();
  /// Replaces the content with a copy of the source's bytes; returns this string.
  VORString& operator=(const VORString& iSource);
  /// Replaces the content with a copy of the NUL-terminated text (null empties it); returns
  /// this string.
  VORString& operator=(const char* iText);

  /// The content as NUL-terminated 8-bit text; never null, valid while the string lives unchanged.
  const char* ConvertToChar() const noexcept;
  /// The number of bytes held, NUL bytes included.
  int GetLengthInByte() const noexcept { return _Length; }
  /// True when the content equals the NUL-terminated text byte for byte (a null text is empty).
  bool operator==(const char* iText) const noexcept;
  /// True when the two strings hold the same bytes.
  bool operator==(const VORString& iOther) const noexcept;

private:
  char* _Data;
  int _Length;
};

/// Unicode text (UTF-16), held through one pointer.
///
/// Copies are independent of their source. A move leaves the source holding no content; a move
/// assignment exchanges the two strings' contents. A string without content reads as empty and
/// can be assigned and destroyed.
class VOR_RUNTIME_API VORUnicodeString {
public:
  /// A string without content, which reads as empty.
  VORUnicodeString() noexcept : _Content(nullptr) {}
  /// A copy of NUL-terminated UTF-16 text (null gives an empty string).
  VORUnicodeString(const char16_t* iText);
  /// The UTF-8 text, converted (null gives an empty string).
  explicit VORUnicodeString(const char* iUtf8);
  /// An independent copy of the source's content.
  VORUnicodeString(const VORUnicodeString& iSource);
  /// Takes over the source's content; the source is left holding none.
  VORUnicodeString(VORUnicodeString&& iSource) noexcept : _Content(iSource._Content) {
    iSource._Content = nullptr;
  }
  /// Frees the content.
  ~VORUnicodeString();
  /// Replaces the content with an independent copy of the source's.
  VORUnicodeString& operator=(const VORUnicodeString& iSource);
  /// Exchanges the two strings' contents.
  VORUnicodeString& operator=(VORUnicodeString&& iSource) noexcept {
    char16_t* mine = _Content;
    _Content = iSource._Content;
    iSource._Content = mine;
    return *this;
  }

  /// The number of UTF-16 code units.
  int GetLengthInChar() const noexcept;
  /// The content as NUL-terminated UTF-16; never null, valid while the string lives unchanged.
  const char16_t* ConvertToChar16() const noexcept;
  /// The content converted to UTF-8.
  VORString ConvertToUTF8() const;
  /// True when both strings hold the same code units (no content equals empty).
  bool operator==(const VORUnicodeString& iOther) const noexcept;
  /// True when the strings hold different code units.
  bool operator!=(const VORUnicodeString& iOther) const noexcept { return !(*this == iOther); }

private:
  char16_t* _Content;
};

#endif

/// \file
/// 8-bit and Unicode text.
#ifndef VOROMText_h
#define VOROMText_h

#include "VOROMExport.h"

#include <cstddef>
#include <string>

/// 8-bit text.
class VOROM_API VORString {
public:
  /// Empty.
  VORString() = default;
  /// A copy of NUL-terminated text.
  VORString(const char* iText);
  /// A copy of `iCount` bytes.
  VORString(const char* iBytes, std::size_t iCount);
  /// NUL-terminated content.
  const char* ConvertToChar() const noexcept { return bytes_.c_str(); }
  /// True when the content equals the text.
  bool operator==(const char* iText) const noexcept;

private:
  std::string bytes_;
};

/// Unicode text through one pointer.
class VOROM_API VORUnicodeString {
public:
  /// No content.
  VORUnicodeString() noexcept = default;
  /// From UTF-16.
  VORUnicodeString(const char16_t* iText);
  /// From UTF-8.
  explicit VORUnicodeString(const char* iUtf8);
  /// Independent copy.
  VORUnicodeString(const VORUnicodeString& iSource);
  /// Takes the content; the source holds none.
  VORUnicodeString(VORUnicodeString&& iSource) noexcept : text_(iSource.text_) {
    iSource.text_ = nullptr;
  }
  /// Frees it.
  ~VORUnicodeString();
  /// Independent copy.
  VORUnicodeString& operator=(const VORUnicodeString& iSource);
  /// Exchanges contents.
  VORUnicodeString& operator=(VORUnicodeString&& iSource) noexcept {
    std::u16string* mine = text_;
    text_ = iSource.text_;
    iSource.text_ = mine;
    return *this;
  }
  /// UTF-16 content, never null.
  const char16_t* ConvertToChar16() const noexcept;
  /// Same code units.
  bool operator==(const VORUnicodeString& iOther) const noexcept;

private:
  std::u16string* text_ = nullptr;
};

#endif

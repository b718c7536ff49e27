/// \file
/// Defining an identified interface in the library that declares it: its identifier, descriptor
/// slot and members. The framework's library defines its interfaces with this, and so does a
/// module that declares interfaces of its own, in one of its sources and in the interface's
/// namespace:
///
///     namespace lighting {
///     VORRSH_DEFINE_INTERFACE(VORIRshLight, "{5B0E4C1A-8D27-4F63-9A10-2C7E3B9D4F81}")
///     }  // namespace lighting
///
/// The descriptor is made, filed in the dictionary and named on the first request, as the
/// framework's are (VORRshDetail::InterfaceMetaObject).
#ifndef VORRshDefineInterface_h
#define VORRshDefineInterface_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshClassPattern.h"

#  include <cstdint>

namespace VORRshDetail {

/// True at the positions of the registry text form, "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX" (braces
/// left aside), that hold a dash: 8, 13, 18 and 23.
constexpr bool IsGUIDDashPosition(int iPosition) {
  return iPosition == 8 || iPosition == 13 || iPosition == 18 || iPosition == 23;
}

/// The value of a hexadecimal digit of either case, -1 for any other character.
constexpr int GUIDDigitValue(char c) {
  return c >= '0' && c <= '9'   ? c - '0'
         : c >= 'A' && c <= 'F' ? c - 'A' + 10
         : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                : -1;
}

/// True for an identifier in registry text form and nothing else: 32 hexadecimal digits with
/// dashes at 8, 13, 18 and 23, within braces or without (a closing brace exactly when there is
/// an opening one), and the end of the text right after. Reads no further than the first
/// character out of place.
constexpr bool IsGUIDText(const char* iText) {
  const bool braced = *iText == '{';
  const char* text = braced ? iText + 1 : iText;
  for (int position = 0; position < 36; ++position) {
    if (IsGUIDDashPosition(position) ? text[position] != '-' : GUIDDigitValue(text[position]) < 0)
      return false;
  }
  return braced ? text[36] == '}' && text[37] == '\0' : text[36] == '\0';
}

/// The identifier an IsGUIDText text gives, its digits read in order as Data1, Data2, Data3 and
/// the eight bytes of Data4. Evaluated at compile time: a text that is not an identifier does
/// not compile.
constexpr GUID ParseGUID(const char* iText) {
  if (!IsGUIDText(iText)) throw "not an identifier in registry text form";
  const char* text = *iText == '{' ? iText + 1 : iText;
  unsigned char bytes[16] = {};
  int position = 0;
  for (unsigned char& byte : bytes) {
    if (IsGUIDDashPosition(position)) ++position;
    byte = static_cast<unsigned char>(GUIDDigitValue(text[position]) << 4 |
                                      GUIDDigitValue(text[position + 1]));
    position += 2;
  }
  GUID id{};
  id.Data1 = static_cast<std::uint32_t>(bytes[0]) << 24 |
             static_cast<std::uint32_t>(bytes[1]) << 16 |
             static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
  id.Data2 = static_cast<std::uint16_t>(bytes[4] << 8 | bytes[5]);
  id.Data3 = static_cast<std::uint16_t>(bytes[6] << 8 | bytes[7]);
  for (int i = 0; i < 8; ++i) id.Data4[i] = bytes[8 + i];
  return id;
}

}  // namespace VORRshDetail

/// Defines an identified interface's identifier (from its registry text form, `IdText`, checked
/// at compile time to the character, either case, and constant-initialised), its descriptor slot
/// and its members; the descriptor, the class identity and the handle's cast are inline in the
/// declaration.
#  define VORRSH_DEFINE_INTERFACE(Itf, IdText)                                         \
    static_assert(VORRshDetail::IsGUIDText(IdText),                                    \
                  "VORRSH_DEFINE_INTERFACE: not an identifier in registry text form, " \
                  "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX} or without the braces");     \
    GUID IID_##Itf = VORRshDetail::ParseGUID(IdText);                                  \
    VORMetaClass* Itf::meta_object = nullptr;                                          \
    Itf::Itf() : VORBaseUnknown() {}                                                   \
    Itf::Itf(const Itf&) = default;                                                    \
    Itf::Itf(Itf&& iSource) : VORBaseUnknown(iSource) {}                               \
    Itf::~Itf() = default;                                                             \
    Itf& Itf::operator=(const Itf&) = default;                                         \
    Itf& Itf::operator=(Itf&& iSource) {                                               \
      VORBaseUnknown::operator=(iSource);                                              \
      return *this;                                                                    \
    }

#endif  // VORRSH_CXX17
#endif

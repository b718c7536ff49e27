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

/// The identifier written in registry text form, "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", with or
/// without braces. Evaluated at compile time: a text that is not an identifier does not compile.
constexpr GUID ParseGUID(const char* iText) {
  auto nibble = [](char c) -> unsigned {
    return c >= '0' && c <= '9'   ? static_cast<unsigned>(c - '0')
           : c >= 'A' && c <= 'F' ? static_cast<unsigned>(c - 'A' + 10)
           : c >= 'a' && c <= 'f' ? static_cast<unsigned>(c - 'a' + 10)
                                  : throw "not a hexadecimal digit";
  };
  if (*iText == '{') ++iText;
  unsigned char bytes[16] = {};
  for (unsigned char& byte : bytes) {
    if (*iText == '-') ++iText;
    const unsigned high = nibble(*iText++);
    byte = static_cast<unsigned char>(high << 4 | nibble(*iText++));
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

/// True for a text ParseGUID reads; in a constant expression, a text it cannot read does not
/// compile.
constexpr bool IsGUIDText(const char* iText) {
  (void)ParseGUID(iText);
  return true;
}

}  // namespace VORRshDetail

/// Defines an identified interface's identifier (from its registry text form, `IdText`, checked
/// at compile time and constant-initialised), its descriptor slot and its members; the
/// descriptor, the class identity and the handle's cast are inline in the declaration.
#  define VORRSH_DEFINE_INTERFACE(Itf, IdText)                                         \
    static_assert(VORRshDetail::IsGUIDText(IdText),                                    \
                  "VORRSH_DEFINE_INTERFACE: not an identifier in registry text form"); \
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

// Definitions behind the declaration patterns of VORRshClassPattern.h.
#ifndef VORRshClassPatternImpl_h
#define VORRshClassPatternImpl_h

#include "VORRshClassPattern.h"

#include <cstdint>

namespace VORRshDetail {

inline constexpr const char* kFrameworkName = "VORRshInterfaces";

/// The identifier written in registry text form, "XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX", with or
/// without braces. Used at compile time only.
consteval GUID ParseGUID(const char* iText) {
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

/// The descriptor of an identified interface held in `ioSlot`, created on the first call: tagged
/// with the framework name and filed in the dictionary once, then stored. Throws std::bad_alloc,
/// leaving the slot empty and nothing filed, when memory runs out; the next call starts afresh.
/// Requests racing the first one wait for its outcome and never see a half-made descriptor.
VORMetaClass* InterfaceMetaObject(VORMetaClass*& ioSlot, const GUID& iIID, const char* iName);

/// The descriptor of a class known by name held in `ioSlot`, asked of the runtime on the first
/// call with the base descriptor that `iBase` gives (asked only then) and the instance size.
VORMetaClass* NamedMetaObject(VORMetaClass*& ioSlot, const char* iName, VORMetaClass* (*iBase)(),
                              int iInstanceSize);

}  // namespace VORRshDetail

/// Defines an identified interface's identifier, descriptor, members and handle cast.
#define VORRSH_DEFINE_INTERFACE(Itf, IdText)                                        \
  constinit GUID IID_##Itf = VORRshDetail::ParseGUID(IdText);                       \
  VORMetaClass* Itf::meta_object = nullptr;                                         \
  Itf::Itf() : VORBaseUnknown() {}                                                  \
  Itf::Itf(const Itf&) = default;                                                   \
  Itf::Itf(Itf&& iSource) : VORBaseUnknown(iSource) {}                              \
  Itf::~Itf() = default;                                                            \
  Itf& Itf::operator=(const Itf&) = default;                                        \
  Itf& Itf::operator=(Itf&& iSource) {                                              \
    VORBaseUnknown::operator=(iSource);                                             \
    return *this;                                                                   \
  }                                                                                 \
  VORMetaClass* Itf::MetaObject() {                                                 \
    return VORRshDetail::InterfaceMetaObject(meta_object, IID_##Itf, #Itf);         \
  }                                                                                 \
  const GUID& Itf::ClassId() { return VORRshRuntime::ClassIdOf(MetaObject()); }     \
  const char* Itf::ClassName() { return VORRshRuntime::ClassNameOf(MetaObject()); } \
  void Itf##_var::__CastTo(IUnknown* iObject) { CastTo(iObject, IID_##Itf); }

/// Defines the class-identity members of a class known by name, whose base class is `Base`.
#define VORRSH_DEFINE_NAMED_CLASS(Cls, Base)                                        \
  VORMetaClass* Cls::meta_object = nullptr;                                         \
  VORMetaClass* Cls::MetaObject() {                                                 \
    return VORRshDetail::NamedMetaObject(meta_object, #Cls, &Base::MetaObject,      \
                                         static_cast<int>(sizeof(Cls)));            \
  }                                                                                 \
  const GUID& Cls::ClassId() { return VORRshRuntime::ClassIdOf(MetaObject()); }     \
  const char* Cls::ClassName() { return VORRshRuntime::ClassNameOf(MetaObject()); } \
  VORBaseUnknown* Cls::CreateItself() { return nullptr; }                           \
  VORMetaClass* Cls::GetMetaObject() const { return MetaObject(); }                 \
  const char* Cls::IsA() const { return ClassName(); }                              \
  int Cls::IsAKindOf(const char* iClassName) const { return MetaObject()->IsAKindOf(iClassName); }

#endif

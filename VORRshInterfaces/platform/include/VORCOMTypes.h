// COM base types used in the object model's signatures.
//
// On Windows these are the system's own (IUnknown, GUID and the dispatch types). Elsewhere the
// declarations below give them the same layout: GUID is the standard 16-byte structure, IUnknown
// is an abstract class whose first three virtual slots are QueryInterface, AddRef and Release,
// and result codes are signed 32-bit.
#ifndef VORCOMTypes_h
#define VORCOMTypes_h

#if defined(_WIN32)

#  include <objbase.h>
#  include <oaidl.h>
#  include <unknwn.h>

#else

#  include <cstdint>

/// A 128-bit globally unique identifier in the standard layout: a 32-bit, two 16-bit and eight
/// 8-bit fields.
struct GUID {
  std::uint32_t Data1;
  std::uint16_t Data2;
  std::uint16_t Data3;
  std::uint8_t Data4[8];
};

using IID = GUID;
using CLSID = GUID;
using REFIID = const IID&;
using REFGUID = const GUID&;

/// Result code: signed 32-bit, negative meaning failure.
using HRESULT = std::int32_t;
using ULONG = std::uint32_t;
using UINT = unsigned int;
using LCID = std::uint32_t;
using DISPID = std::int32_t;
using OLECHAR = char16_t;
using LPOLESTR = OLECHAR*;

struct ITypeInfo;
struct DISPPARAMS;
struct tagVARIANT;
using VARIANT = tagVARIANT;
struct EXCEPINFO;

#  define STDMETHODCALLTYPE

/// The root of every COM interface: reference counting and interface discovery.
class IUnknown {
public:
  virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) = 0;
  virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
  virtual ULONG STDMETHODCALLTYPE Release() = 0;

protected:
  IUnknown() = default;
  IUnknown(const IUnknown&) = default;
  IUnknown& operator=(const IUnknown&) = default;
  ~IUnknown() = default;
};

#  define S_OK ((HRESULT)0)
#  define S_FALSE ((HRESULT)1)
#  define E_NOTIMPL ((HRESULT)0x80004001)
#  define E_NOINTERFACE ((HRESULT)0x80004002)
#  define E_POINTER ((HRESULT)0x80004003)
#  define E_FAIL ((HRESULT)0x80004005)
#  define E_INVALIDARG ((HRESULT)0x80070057)
#  define E_OUTOFMEMORY ((HRESULT)0x8007000E)

#endif

#include <cstring>

/// True when two identifiers hold the same 128 bits.
inline bool VORIsEqualGUID(const GUID& iA, const GUID& iB) noexcept {
  return std::memcmp(&iA, &iB, sizeof(GUID)) == 0;
}

#endif

/// \file
/// COM base types of the object model's signatures: the system's on Windows, the same layout
/// elsewhere (and on Windows too with VOR_COM_PORTABLE_TYPES, for layout tools).
#ifndef VOROMCom_h
#define VOROMCom_h

#if defined(_WIN32) && !defined(VOR_COM_PORTABLE_TYPES)
#  include <oaidl.h>
#  include <objbase.h>
#  include <unknwn.h>
#else
#  include <cstdint>

/// A 128-bit identifier.
struct GUID {
  std::uint32_t Data1;    ///< bits 0-31
  std::uint16_t Data2;    ///< bits 32-47
  std::uint16_t Data3;    ///< bits 48-63
  std::uint8_t Data4[8];  ///< bits 64-127
};
using IID = GUID;              ///< interface identifier
using CLSID = GUID;            ///< class identifier
using REFIID = const IID&;     ///< interface identifier by reference
using REFGUID = const GUID&;   ///< identifier by reference
using HRESULT = std::int32_t;  ///< result code, negative on failure
using ULONG = std::uint32_t;   ///< reference count
using UINT = unsigned int;     ///< dispatch count
using LCID = std::uint32_t;    ///< locale
using DISPID = std::int32_t;   ///< dispatch member
using OLECHAR = char16_t;      ///< UTF-16 unit
using LPOLESTR = OLECHAR*;     ///< UTF-16 text
struct ITypeInfo;
struct DISPPARAMS;
struct tagVARIANT;
using VARIANT = tagVARIANT;  ///< dispatch value
struct EXCEPINFO;
#  define STDMETHODCALLTYPE

/// COM's root interface.
class IUnknown {
public:
  /// Interface discovery.
  virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) = 0;
  /// One more reference.
  virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
  /// One reference fewer.
  virtual ULONG STDMETHODCALLTYPE Release() = 0;

protected:
  IUnknown() = default;
  IUnknown(const IUnknown&) = default;
  IUnknown& operator=(const IUnknown&) = default;
  ~IUnknown() = default;
};

/// COM's dispatch interface.
class IDispatch : public IUnknown {
public:
  /// Type information count.
  virtual HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) = 0;
  /// Type information.
  virtual HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) = 0;
  /// Names to identifiers.
  virtual HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames,
                                                  LCID lcid, DISPID* rgDispId) = 0;
  /// Late-bound call.
  virtual HRESULT STDMETHODCALLTYPE Invoke(DISPID dispIdMember, REFIID riid, LCID lcid,
                                           unsigned short wFlags, DISPPARAMS* pDispParams,
                                           VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                                           UINT* puArgErr) = 0;

protected:
  IDispatch() = default;
  IDispatch(const IDispatch&) = default;
  IDispatch& operator=(const IDispatch&) = default;
  ~IDispatch() = default;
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

#endif

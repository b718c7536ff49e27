/// \file
/// COM base types used in the object model's signatures.
///
/// On Windows these are the system's own (IUnknown, IDispatch, GUID and the dispatch types), from
/// the two SDK headers that declare them, <unknwn.h> and <oaidl.h>, and nothing more: a module
/// includes <windows.h> before or after these headers with the SDK's defaults (the min and max
/// macros, small, near, far and interface), and these headers define no macro that changes what
/// <windows.h> declares.
/// Elsewhere the declarations below give them the same layout: GUID is the standard 16-byte
/// structure, IUnknown is an abstract class whose first three virtual slots are QueryInterface,
/// AddRef and Release, IDispatch adds GetTypeInfoCount, GetTypeInfo, GetIDsOfNames and Invoke in
/// the next four, and result codes are signed 32-bit.
///
/// Defining `VOR_COM_PORTABLE_TYPES` selects the declarations below on Windows too, so that a
/// class can be laid out for a Windows target without the system's headers.
#ifndef VORCOMTypes_h
#define VORCOMTypes_h

#if defined(_WIN32) && !defined(VOR_COM_PORTABLE_TYPES)

#  include <oaidl.h>
#  include <unknwn.h>

#else

#  include <cstdint>

/// A 128-bit globally unique identifier in the standard layout: a 32-bit, two 16-bit and eight
/// 8-bit fields.
struct GUID {
  std::uint32_t Data1;    ///< the first 32 bits
  std::uint16_t Data2;    ///< the next 16 bits
  std::uint16_t Data3;    ///< the next 16 bits
  std::uint8_t Data4[8];  ///< the last 64 bits, byte by byte
};

using IID = GUID;             ///< an interface identifier
using CLSID = GUID;           ///< a class identifier
using REFIID = const IID&;    ///< an interface identifier passed by reference
using REFGUID = const GUID&;  ///< an identifier passed by reference

/// Result code: signed 32-bit, negative meaning failure.
using HRESULT = std::int32_t;
using ULONG = std::uint32_t;  ///< unsigned 32-bit: reference counts
using UINT = unsigned int;    ///< unsigned int of the dispatch operations
using LCID = std::uint32_t;   ///< locale identifier of the dispatch operations
using DISPID = std::int32_t;  ///< member identifier of the dispatch operations
using OLECHAR = char16_t;     ///< UTF-16 code unit of the dispatch operations' names
using LPOLESTR = OLECHAR*;    ///< NUL-terminated UTF-16 name

struct ITypeInfo;
struct DISPPARAMS;
struct tagVARIANT;
using VARIANT = tagVARIANT;  ///< dispatch argument or result; only passed by pointer here
struct EXCEPINFO;

/// The calling convention of COM operations: the platform's default here.
#  define STDMETHODCALLTYPE

/// The root of every COM interface: reference counting and interface discovery.
class IUnknown {
public:
  /// Sets `*ppv` to the object's implementation of `iid` with one more reference for the caller,
  /// who releases it; on failure sets it to null and returns a negative code.
  virtual HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) = 0;
  /// Takes one more reference on the object; returns the new count.
  virtual ULONG STDMETHODCALLTYPE AddRef() = 0;
  /// Gives one reference back; the last one deletes the object. Returns the new count.
  virtual ULONG STDMETHODCALLTYPE Release() = 0;

protected:
  /// Constructs the interface part of a derived object; it holds no data.
  IUnknown() = default;
  /// Copies nothing: the interface part holds no data.
  IUnknown(const IUnknown&) = default;
  /// Assigns nothing: the interface part holds no data; returns this object.
  IUnknown& operator=(const IUnknown&) = default;
  /// Not virtual: objects are deleted through their own classes' destructors.
  ~IUnknown() = default;
};

/// An object whose members can be reached by name and identifier; the object model's root
/// implements it without type information.
class IDispatch : public IUnknown {
public:
  /// Sets `*pctinfo` to the number of type descriptions the object offers (0 or 1).
  virtual HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* pctinfo) = 0;
  /// Gives the object's type description for a locale.
  virtual HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) = 0;
  /// Maps member and argument names to their identifiers.
  virtual HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames,
                                                  LCID lcid, DISPID* rgDispId) = 0;
  /// Calls the member `dispIdMember` with the arguments of `pDispParams`.
  virtual HRESULT STDMETHODCALLTYPE Invoke(DISPID dispIdMember, REFIID riid, LCID lcid,
                                           unsigned short wFlags, DISPPARAMS* pDispParams,
                                           VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                                           UINT* puArgErr) = 0;

protected:
  /// Constructs the interface part of a derived object; it holds no data.
  IDispatch() = default;
  /// Copies nothing: the interface part holds no data.
  IDispatch(const IDispatch&) = default;
  /// Assigns nothing: the interface part holds no data; returns this object.
  IDispatch& operator=(const IDispatch&) = default;
  /// Not virtual: objects are deleted through their own classes' destructors.
  ~IDispatch() = default;
};

#  define S_OK ((HRESULT)0)                    ///< success
#  define S_FALSE ((HRESULT)1)                 ///< success, answering "no"
#  define E_NOTIMPL ((HRESULT)0x80004001)      ///< failure: the operation is not implemented
#  define E_NOINTERFACE ((HRESULT)0x80004002)  ///< failure: the object lacks the interface
#  define E_POINTER ((HRESULT)0x80004003)      ///< failure: a required pointer is null
#  define E_FAIL ((HRESULT)0x80004005)         ///< failure, unspecified
#  define E_INVALIDARG ((HRESULT)0x80070057)   ///< failure: an argument is invalid
#  define E_OUTOFMEMORY ((HRESULT)0x8007000E)  ///< failure: no memory
#  define E_ABORT ((HRESULT)0x80004004)        ///< failure: the operation was aborted
#  define E_UNEXPECTED ((HRESULT)0x8000FFFF)   ///< failure: unexpected, catastrophic

/// True when the result code `hr` is a success (not negative), whatever integer type holds it.
#  define SUCCEEDED(hr) (((HRESULT)(hr)) >= 0)
/// True when the result code `hr` is a failure (negative), whatever integer type holds it.
#  define FAILED(hr) (((HRESULT)(hr)) < 0)

#endif

#include <cstring>

/// True when two identifiers hold the same 128 bits.
inline bool VORIsEqualGUID(const GUID& iA, const GUID& iB) noexcept {
  return std::memcmp(&iA, &iB, sizeof(GUID)) == 0;
}

#endif

// Helpers of the list suites: parameter objects that count their references, handles on them,
// a view of a handle list's fields, and the death-test pattern of a failed check.
#ifndef ListTestSupport_h
#define ListTestSupport_h

#include "../seam/VORRshRuntimeSeam.h"
#include "VORListValVORIRshParameterPrivate_var.h"
#include "VORListValVORIRshParameter_var.h"
#include "VORTestKit.h"

#include <cstring>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace listtest {

/// A counted object that also notes each time its last reference was given back, the moment a
/// real object would have been deleted.
class MortalObject : public vortest::FakeObject {
public:
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG result = FakeObject::Release();
    if (Refs() == 0) ++Deaths;
    return result;
  }
  int Deaths = 0;
};

/// A parameter facet whose object gives no identity: QueryInterface for CLSID_VORBaseUnknown
/// yields nothing. Counting goes to the owner.
class AnonymousParameter : public vortest::Fake<VORIRshParameter> {
public:
  using Fake::Fake;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override {
    if (VORRshRuntime::IsEqualId(iid, CLSID_VORBaseUnknown)) {
      *ppv = nullptr;
      return E_NOINTERFACE;
    }
    return Fake::QueryInterface(iid, ppv);
  }
};

/// Parameter objects for a test; each must end with no reference held.
class Objects {
public:
  /// A new object serving VORIRshParameter and VORIRshParameterPrivate.
  MortalObject& Make() {
    auto object = std::make_unique<MortalObject>();
    object->Serve<VORIRshParameter>();
    object->Serve<VORIRshParameterPrivate>();
    _Objects.push_back(std::move(object));
    return *_Objects.back();
  }
  /// A parameter pointer without identity (its owner counts its references).
  VORIRshParameter* MakeAnonymous() {
    MortalObject& owner = Make();
    _Anonymous.push_back(std::make_unique<AnonymousParameter>(owner));
    return _Anonymous.back().get();
  }
  /// References still held on all objects.
  long Refs() const {
    long refs = 0;
    for (const auto& object : _Objects) refs += object->Refs();
    return refs;
  }
  /// Times any object lost its last reference.
  int Deaths() const {
    int deaths = 0;
    for (const auto& object : _Objects) deaths += object->Deaths;
    return deaths;
  }
  /// Identity queries made on all objects.
  long Queries() const {
    long queries = 0;
    for (const auto& object : _Objects) queries += object->QueryCount();
    return queries;
  }

private:
  std::vector<std::unique_ptr<MortalObject>> _Objects;
  std::vector<std::unique_ptr<AnonymousParameter>> _Anonymous;
};

/// The parameter interface of an object.
inline VORIRshParameter* P(vortest::FakeObject& iObject) { return iObject.As<VORIRshParameter>(); }
/// The private interface of an object.
inline VORIRshParameterPrivate* PP(vortest::FakeObject& iObject) {
  return iObject.As<VORIRshParameterPrivate>();
}

/// A handle list's fields, read bytewise in their declared order after the table pointer.
struct ListFields {
  void* Table;
  int Size;
  int Capacity;
  void* Inline;
  void* Storage;
};

template <class List>
ListFields FieldsOf(const List& iList) {
  static_assert(sizeof(List) == sizeof(ListFields), "vptr, _Size, _Capacity, _Inline, _Storage");
  ListFields fields{};
  std::memcpy(static_cast<void*>(&fields), static_cast<const void*>(&iList), sizeof fields);
  return fields;
}
template <class List>
int CapacityOf(const List& iList) {
  return FieldsOf(iList).Capacity;
}
/// True when the list's storage is its inline slot.
template <class List>
bool IsInline(const List& iList) {
  return static_cast<const void*>(iList.Storage()) ==
         reinterpret_cast<const char*>(&iList) + offsetof(ListFields, Inline);
}

/// The pointers the list holds, in order.
template <class List>
std::vector<VORBaseUnknown*> Held(const List& iList) {
  std::vector<VORBaseUnknown*> held;
  for (int p = 1; p <= iList.Size(); ++p) held.push_back(iList[p].Get());
  return held;
}

/// A list holding the given pointers (one reference each).
template <class List, class Itf = std::remove_pointer_t<decltype(std::declval<List&>()[1].Get())>>
void Fill(List& oList, const std::vector<Itf*>& iPointers) {
  using Handle = std::remove_reference_t<decltype(oList[1])>;
  for (Itf* pointer : iPointers) oList.Append(Handle(pointer));
}

/// `iText` as a death-test pattern matching it literally.
inline std::string Literal(const std::string& iText) {
  std::string pattern;
  for (char c : iText) {
    if (std::strchr("\\.+*?()[]{}|^$", c)) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

/// The report of a failed check of a list: the message, three null texts, the list's source unit
/// and line 11 handed to VORFatalError, as the test's seam records them. Where there is no seam
/// (Windows), the runtime is the stand-in and this is the line it writes.
inline std::string FatalLine(const std::string& iMessage, const std::string& iSourceUnit) {
#if defined(__ELF__)
  return seam::FatalReport(iMessage, iSourceUnit, 11);
#else
  return Literal("VORFatalError: " + iMessage + " at " + iSourceUnit + ", line 11");
#endif
}

inline const std::string kParameterUnit =
    R"(VORRshInterfaces\VORRshItfCPP.m\src\VORListOfVORIRshParameter)";
inline const std::string kParameterPrivateUnit =
    R"(VORRshInterfaces\VORRshItfCPP.m\src\VORListOfVORIRshParameterPrivate)";

}  // namespace listtest

#endif

// Definitions behind the declaration patterns of VORRshClassPattern.h.
#ifndef VORRshClassPatternImpl_h
#define VORRshClassPatternImpl_h

#include "VORRshClassPattern.h"
#include "VORRshDefineInterface.h"

#include <cstdint>
#include <new>
#include <utility>

namespace VORRshDetail {

inline constexpr const char* kFrameworkName = "VORRshInterfaces";

/// A new `Descriptor` constructed from `iArguments` in storage from its class-level operator new,
/// whichever kind that is: one that throws lets its exception through, and one that yields no
/// storage (null) gives std::bad_alloc; the constructor runs only on storage obtained. When the
/// constructor throws, the storage goes back through the class-level operator delete and the
/// exception passes on.
template <class Descriptor, class... Arguments>
Descriptor* NewDescriptor(Arguments&&... iArguments) {
  void* storage = Descriptor::operator new(sizeof(Descriptor));
  if (!storage) throw std::bad_alloc();
  try {
    return ::new (storage) Descriptor(std::forward<Arguments>(iArguments)...);
  } catch (...) {
    Descriptor::operator delete(storage);
    throw;
  }
}

/// The runtime calls that create an identified interface's descriptor, in the order the first
/// request makes them. Tests give CreateInterfaceMetaObject calls of their own that hand each one
/// on to these.
struct RuntimeDescriptorCalls {
  /// A new descriptor of the interface, not yet stored (NewDescriptor).
  static VORMetaClass* Make(const GUID& iIID, const char* iName);
  /// Keeps a descriptor that was made but not stored, reachable for the life of the process:
  /// never filed, never freed.
  static void Keep(VORMetaClass* iUnstored) noexcept;
  /// True when `iDescriptor` is among those Keep holds.
  static bool IsKept(const VORMetaClass* iDescriptor) noexcept;
  /// Files the stored descriptor in the dictionary; the result is not used.
  static void File(const GUID& iIID, const char* iName, VORMetaClass* iStored) {
    AddDictionary(&iIID, &CLSID_VORMetaClass, iName, "MetaObject", nullptr, iStored, nullptr,
                  nullptr, 1, 0, 2, nullptr);
  }
  /// Tags the stored descriptor with the framework name.
  static void Name(VORMetaClass* iStored) { iStored->SetFWname(kFrameworkName); }
};

/// Stores `iMade` in the empty slot `ioSlot` with a compare-and-swap (acquire-release). Returns
/// null when it was stored; otherwise the descriptor another request stored first, and `iMade`
/// is left to the caller.
VORMetaClass* StoreFirst(VORMetaClass*& ioSlot, VORMetaClass* iMade) noexcept;

/// Stores `iDescriptor` in `ioSlot` (release).
void StoreDescriptor(VORMetaClass*& ioSlot, VORMetaClass* iDescriptor) noexcept;

/// The first request of an identified interface's descriptor, with the runtime calls `Calls`.
/// No lock is taken and nothing waits:
///
/// 1. make the descriptor;
/// 2. store it with a compare-and-swap into the empty slot; when another request stored one
///    first, return theirs (it was not filed by us) and keep ours, unfiled and never freed: the
///    contract gives no way to destroy a descriptor (its destructor may not be reachable, and
///    a runtime may have linked it somewhere on construction). Such a race needs two first
///    requests at once, so at most one descriptor per racing request is kept;
/// 3. file it in the dictionary;
/// 4. tag it with the framework name;
/// 5. return it.
///
/// From step 2 on, every request, including those the runtime makes from steps 3 and 4 on this
/// thread or on one it waits for, gets the stored descriptor. A request that races the first one
/// may thus get it before it is filed and named. When step 3 or 4 throws, the descriptor stays
/// stored, as later requests and the runtime may already hold it: it is never replaced (a second
/// descriptor of one class) nor freed, the exception reaches the caller, and the step is not
/// made again. Only a failure of step 1 leaves the slot empty, for the next request to start
/// afresh.
template <class Calls>
VORMetaClass* CreateInterfaceMetaObject(VORMetaClass*& ioSlot, const GUID& iIID,
                                        const char* iName) {
  if (VORMetaClass* stored = LoadDescriptor(ioSlot)) return stored;
  VORMetaClass* made = Calls::Make(iIID, iName);
  if (VORMetaClass* theirs = StoreFirst(ioSlot, made)) {
    Calls::Keep(made);
    return theirs;
  }
  Calls::File(iIID, iName, made);
  Calls::Name(made);
  return made;
}

/// The descriptor of a class known by name held in `ioSlot`, asked of the runtime on the first
/// call with the base descriptor that `iBase` gives (asked only then) and the instance size.
VORMetaClass* RetrieveNamedMetaObject(VORMetaClass*& ioSlot, const char* iName,
                                      VORMetaClass* (*iBase)(), int iInstanceSize);

/// The descriptor of a class known by name: one acquire load once it is stored.
inline VORMetaClass* NamedMetaObject(VORMetaClass*& ioSlot, const char* iName,
                                     VORMetaClass* (*iBase)(), int iInstanceSize) {
  if (VORMetaClass* stored = LoadDescriptor(ioSlot)) return stored;
  return RetrieveNamedMetaObject(ioSlot, iName, iBase, iInstanceSize);
}

}  // namespace VORRshDetail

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

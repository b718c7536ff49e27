/// \file
/// Everything the framework assumes of the host's object-model runtime beyond the names its
/// contract fixes, in one place.
///
/// The framework (its library, its public headers, the test kit, the example host and the
/// debugger views) reaches the runtime only through the contract's names (the root class and its
/// handle, class descriptors, the dictionary, the dynamic cast, notifications, the fatal-error
/// report, raw collections and strings) and through this header. This copy binds the framework
/// to the stand-in runtime built in this repository. A host whose runtime spells these things
/// differently writes its own copy of this file, with the same names in namespace VORRshRuntime,
/// and gives it to the build:
///
///     cmake -DVORRSH_RUNTIME=External -DVORRSH_RUNTIME_BINDING=/path/to/VORRshRuntimeBinding.h ...
///
/// The build installs the chosen copy with the framework's headers, so that modules built
/// against the installed framework see the same binding.
///
/// What a binding provides, with this copy's choice:
/// - the runtime's header files: VORCOMTypes.h, VORBaseUnknown.h, VORMetaClass.h,
///   VORNotification.h, VORCollections.h, VORString.h, VORFatalError.h;
/// - the headers of the two other frameworks' interfaces: VORIPLMDmtDocument.h,
///   VORIAlgSubstanceGraphInput.h (a host without those frameworks declares each one as a class
///   over the root with nothing of its own, `class VORIPLMDmtDocument : public VORBaseUnknown {};`,
///   as these headers do: the framework passes them only as pointers and references, and its
///   suites make such objects);
/// - a descriptor's identifier and name (ClassIdOf, ClassNameOf): `VORMetaClass::GetClassId()`,
///   `VORMetaClass::GetName()`;
/// - a descriptor's framework name, read back (FrameworkNameOf): `VORMetaClass::GetFWname()`;
/// - the kind of an interface's and of a named class's descriptor (kInterfaceClass,
///   kImplementationClass): the `ENUMTypeOfClass` values 8 and 1;
/// - the comparison a raw pointer collection sorts and compares with (RawCompare):
///   `int (*)(const void*, const void*)`;
/// - identifier equality (IsEqualId): the sixteen bytes compared;
/// - the references a new object of the root class holds for its creator
///   (kReferencesOfNewObject): 1;
/// - optionally, whether the runtime's cast into an empty handle (`VORBaseUnknown_var::CastTo`
///   on a handle holding nothing) is the object's query alone, its answer kept on success and
///   nothing kept on failure (kCastIntoEmptyHandleIsQuery): yes, so the handles make that query
///   themselves, inline, and call the runtime's cast only for a handle that holds an object. A
///   binding that leaves it out says no;
/// - a subscriber's callback type, and one subscription made and removed by a token, as a
///   subscription revoker does (SubscriberCallback, SubscriptionToken, AddSubscription,
///   RemoveSubscription): `VORSubscriberCallback`, `VORSubscriptionCookie`,
///   `AdviseSubscriberCallback`, `UnadviseSubscriberCallback`.
///
/// The test kit, the suites and the example modules need a few operations more, which the
/// contract lacks; they are in a header of their own, VORRshKitBinding.h, which no public header
/// of the framework includes. This binding offered them itself in 2.0 (a module's text into a
/// VORString with AssignText, its tag collections with MakeIntCollection), so it still gives
/// them, from the kit's binding, wherever that is installed beside it.
#ifndef VORRshRuntimeBinding_h
#define VORRshRuntimeBinding_h

// The runtime's declarations: COM base types, root class and handle, descriptors and the
// dictionary, notifications and subscriber callbacks, raw collections, strings, fatal errors.
#include "VORBaseUnknown.h"
#include "VORCOMTypes.h"
#include "VORCollections.h"
#include "VORFatalError.h"
#include "VORMetaClass.h"
#include "VORNotification.h"
#include "VORString.h"
// The interfaces of the host's other frameworks that the notifications refer to.
#include "VORIAlgSubstanceGraphInput.h"
#include "VORIPLMDmtDocument.h"

#include <cstring>
// The framework's mark of the binding's inline code, local to each module that compiles it (ELF)
// so that no module exports a copy for another to bind to: VORRSH_MODULE_LOCAL.
#include "VORRshVisibility.h"

/// The framework's view of the runtime beyond the contract's names.
namespace VORRshRuntime {

/// The identifier a class descriptor holds.
VORRSH_MODULE_LOCAL inline const GUID& ClassIdOf(const VORMetaClass* iMetaObject) noexcept {
  return iMetaObject->GetClassId();
}

/// The class name a class descriptor holds.
VORRSH_MODULE_LOCAL inline const char* ClassNameOf(const VORMetaClass* iMetaObject) noexcept {
  return iMetaObject->GetName();
}

/// The framework name attached to a class descriptor with `SetFWname`. The library never reads
/// it back; modules and tests that show or check it do so through here.
VORRSH_MODULE_LOCAL inline const char* FrameworkNameOf(const VORMetaClass* iMetaObject) noexcept {
  return iMetaObject->GetFWname();
}

/// The kind of class of an identified interface's descriptor (the value 8).
VORRSH_MODULE_LOCAL inline constexpr ENUMTypeOfClass kInterfaceClass =
    static_cast<ENUMTypeOfClass>(8);

/// The kind of class of a class known by name: the shader factory, notifications, events (the
/// value 1).
VORRSH_MODULE_LOCAL inline constexpr ENUMTypeOfClass kImplementationClass =
    static_cast<ENUMTypeOfClass>(1);

/// The comparison that `VORRawCollPV::QuickSort` and `VORRawCollPV::Compare` take: two elements
/// (the pointers themselves), negative, 0 or positive.
using RawCompare = int (*)(const void*, const void*);

/// The references a new object of the root class holds for its creator, which VORRshMake's handle
/// adopts: 1 (the root's count starts at one).
VORRSH_MODULE_LOCAL inline constexpr unsigned kReferencesOfNewObject = 1;

/// The stand-in's cast into an empty handle is the object's query and nothing else: the
/// handles make that query themselves (see the list above).
VORRSH_MODULE_LOCAL inline constexpr bool kCastIntoEmptyHandleIsQuery = true;

/// True when two identifiers are equal.
VORRSH_MODULE_LOCAL inline bool IsEqualId(const GUID& iLeft, const GUID& iRight) noexcept {
  return std::memcmp(&iLeft, &iRight, sizeof(GUID)) == 0;
}

/// A subscriber's callback as the runtime calls it: publisher, event name, notification, data.
using SubscriberCallback = VORSubscriberCallback;

/// What names one subscription for its removal alone, as an event token does: handed out by
/// AddSubscription, never twice in a process.
using SubscriptionToken = VORSubscriptionCookie;

/// Registers `iCallback` of `iSubscriber`, with `iData`, for the event `iEventName` raised on
/// `iEventPublisher` (the object a publisher's GetEventPublisher gives); returns the token that
/// removes this subscription and no other. No reference is taken.
VORRSH_MODULE_LOCAL inline SubscriptionToken AddSubscription(VORBaseUnknown* iSubscriber,
                                                             VORBaseUnknown* iEventPublisher,
                                                             const char* iEventName,
                                                             SubscriberCallback iCallback,
                                                             void* iData) {
  return AdviseSubscriberCallback(iSubscriber, iEventPublisher, iEventName, iCallback, iData);
}

/// Removes the one subscription `iToken` names on `iEventPublisher`, if it is still there; every
/// other stays, those of the same subscriber included. No reference changes.
VORRSH_MODULE_LOCAL inline void RemoveSubscription(VORBaseUnknown* iEventPublisher,
                                                   SubscriptionToken iToken) {
  UnadviseSubscriberCallback(iEventPublisher, iToken);
}

}  // namespace VORRshRuntime

// What this binding offered in 2.0 beyond the above, for the modules written then: the kit
// binding's operations, when a kit binding is installed beside this one.
#if __has_include("VORRshKitBinding.h")
#  include "VORRshKitBinding.h"
#endif

#endif

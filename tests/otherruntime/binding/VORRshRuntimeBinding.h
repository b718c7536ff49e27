/// \file
/// The framework's binding to the object-model library VORObjectModel: its header files, its
/// descriptor accessors, its two kinds of class, its collection's order function, its
/// identifier equality and its subscriptions by id.
#ifndef VORRshRuntimeBinding_h
#define VORRshRuntimeBinding_h

#include "VOROMCollections.h"
#include "VOROMCom.h"
#include "VOROMEvents.h"
#include "VOROMFatal.h"
#include "VOROMForeign.h"
#include "VOROMMeta.h"
#include "VOROMObject.h"
#include "VOROMText.h"
// The framework's mark of the binding's inline code, local to each module that compiles it (ELF)
// so that no module exports a copy for another to bind to: VORRSH_MODULE_LOCAL.
#include "VORRshVisibility.h"

/// The framework's view of the runtime beyond the contract's names.
namespace VORRshRuntime {

/// The identifier a class descriptor holds.
VORRSH_MODULE_LOCAL inline const GUID& ClassIdOf(const VORMetaClass* iMetaObject) noexcept {
  return iMetaObject->Identifier();
}

/// The class name a class descriptor holds.
VORRSH_MODULE_LOCAL inline const char* ClassNameOf(const VORMetaClass* iMetaObject) noexcept {
  return iMetaObject->ClassLabel();
}

/// The framework name attached to a class descriptor.
VORRSH_MODULE_LOCAL inline const char* FrameworkNameOf(const VORMetaClass* iMetaObject) noexcept {
  return iMetaObject->FrameworkLabel();
}

/// The kind of class of an identified interface's descriptor.
VORRSH_MODULE_LOCAL inline constexpr ENUMTypeOfClass kInterfaceClass = OMKindInterface;

/// The kind of class of a class known by name.
VORRSH_MODULE_LOCAL inline constexpr ENUMTypeOfClass kImplementationClass = OMKindNamed;

/// The order function of `VORRawCollPV::QuickSort` and `VORRawCollPV::Compare`.
using RawCompare = VORRawCollPV::OrderFn;

/// The references a new object of the root class holds for its creator, which VORRshMake's handle
/// adopts: 1 (the root's count starts at one).
VORRSH_MODULE_LOCAL inline constexpr unsigned kReferencesOfNewObject = 1;

// kCastIntoEmptyHandleIsQuery is left out, so the handles take this library's cast, which
// converts the query's answer to the root class itself, into an empty handle as into any other.

/// True when two identifiers are equal.
VORRSH_MODULE_LOCAL inline bool IsEqualId(const GUID& iLeft, const GUID& iRight) noexcept {
  return VOROMSameId(iLeft, iRight);
}

/// A subscriber's callback.
using SubscriberCallback = VOROMCallback;

/// What names one subscription for its removal alone.
using SubscriptionToken = VOROMAdviseId;

/// Registers a subscriber's callback for an event raised on an event publisher; returns the
/// token that removes it.
VORRSH_MODULE_LOCAL inline SubscriptionToken AddSubscription(VORBaseUnknown* iSubscriber,
                                                             VORBaseUnknown* iEventPublisher,
                                                             const char* iEventName,
                                                             SubscriberCallback iCallback,
                                                             void* iData) {
  return VOROMAdvise(iSubscriber, iEventPublisher, iEventName, iCallback, iData);
}

/// Removes the one subscription the token names.
VORRSH_MODULE_LOCAL inline void RemoveSubscription(VORBaseUnknown* iEventPublisher,
                                                   SubscriptionToken iToken) {
  VOROMUnadvise(iEventPublisher, iToken);
}

}  // namespace VORRshRuntime

#endif

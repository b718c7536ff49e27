// Definitions behind the notification patterns of VORRshNotificationPattern.h.
#ifndef VORRshNotificationPatternImpl_h
#define VORRshNotificationPatternImpl_h

#include "VORRshClassPatternImpl.h"
#include "VORRshNotificationPattern.h"

/// Defines a value-change notification declared with VORRSH_DECLARE_VALUE_NOTIFICATION.
///
/// The value constructor is inline in the declaration (and exported from there). The copy and move
/// operations handle the base part through VORNotification's copy constructor and copy assignment,
/// and each field through its own copy or move: numbers are copied either way, while a
/// VORUnicodeString move takes the source's content over and a VORUnicodeString move assignment
/// exchanges the two contents. Fields are destroyed in reverse order, the next values before the
/// previous ones.
#define VORRSH_DEFINE_VALUE_NOTIFICATION(Cls, T, Arity) \
  VORRSH_DEFINE_NAMED_CLASS(Cls, VORNotification)       \
  Cls::Cls(const Cls&) = default;                       \
  Cls::Cls(Cls&&) = default;                            \
  Cls::~Cls() = default;                                \
  Cls& Cls::operator=(const Cls&) = default;            \
  Cls& Cls::operator=(Cls&&) = default;

/// Defines a reference-change notification declared with VORRSH_DECLARE_REFERENCE_NOTIFICATION:
/// the pointers are stored, copied and handed back as they are, and never counted.
#define VORRSH_DEFINE_REFERENCE_NOTIFICATION(Cls, Itf)                                             \
  VORRSH_DEFINE_NAMED_CLASS(Cls, VORNotification)                                                  \
  Cls::Cls(Itf* iPrevious, Itf* iNext) : VORNotification(0), _Previous(iPrevious), _Next(iNext) {} \
  Cls::Cls(const Cls&) = default;                                                                  \
  Cls::~Cls() = default;                                                                           \
  Cls& Cls::operator=(const Cls&) = default;

/// Defines the copy and move constructors and the destructor of a relay notification: a move
/// copies, so the copy refers to the same objects and carries the same notification pointer,
/// and destruction releases nothing.
#define VORRSH_DEFINE_RELAY_COPYING(Cls) \
  Cls::Cls(const Cls&) = default;        \
  Cls::Cls(Cls&&) = default;             \
  Cls::~Cls() = default;

#endif

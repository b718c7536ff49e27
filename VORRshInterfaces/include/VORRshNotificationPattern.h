/// \file
/// The declaration patterns of the framework's notifications and publisher events.
///
/// A value-change notification is declared by its value type and its number of components; the
/// class gets its class-identity members, its value constructor, copy and move operations, one
/// getter per field and the fields themselves:
///
///     class VORRSHITF_API VORRshModelNotificationParameterScalar3Changed
///         : public VORNotification {
///       VORRSH_DECLARE_VALUE_NOTIFICATION(VORRshModelNotificationParameterScalar3Changed,
///                                         float, 3)
///     };
///
/// A reference-change notification is declared by the interface it refers to:
///
///     class VORRSHITF_API VORRshModelNotificationParameterConnectionChanged
///         : public VORNotification {
///       VORRSH_DECLARE_REFERENCE_NOTIFICATION(VORRshModelNotificationParameterConnectionChanged,
///                                             VORIRshShader)
///     };
///
/// The relay and UI notifications declare their own fields and accessors after
/// VORRSH_DECLARE_NAMED_CLASS. Every getter is inline for callers built from these declarations,
/// and the library exports its own copy of each for modules built from other copies of them.
/// Publisher events are declared from a list of event names with VORRSH_DECLARE_PUBLISHER_EVENT.
#ifndef VORRshNotificationPattern_h
#define VORRshNotificationPattern_h

// In an older language mode the patterns below are defined but nothing is declared.
#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17
#  include "VORRshClassPattern.h"
#  include "VORRshRuntimeBinding.h"
#endif

/// The fields of a value with 1 to 4 components of type `T`: F(C, T, Name) for each field, `First`
/// for the first one and `More` for the others, where `C` is passed through unchanged (the
/// class, for definitions). Previous components come first, then next ones, each group in the
/// order X, Y, Z, W; a one-component value has just Previous and Next.
#define VORRSH_VALUE_FIELDS_1(C, T, First, More) First(C, T, Previous) More(C, T, Next)
/// The fields of a two-component value, as VORRSH_VALUE_FIELDS_1.
#define VORRSH_VALUE_FIELDS_2(C, T, First, More) \
  First(C, T, PreviousX) More(C, T, PreviousY) More(C, T, NextX) More(C, T, NextY)
/// The fields of a three-component value, as VORRSH_VALUE_FIELDS_1.
#define VORRSH_VALUE_FIELDS_3(C, T, First, More)                                       \
  First(C, T, PreviousX) More(C, T, PreviousY) More(C, T, PreviousZ) More(C, T, NextX) \
      More(C, T, NextY) More(C, T, NextZ)
/// The fields of a four-component value, as VORRSH_VALUE_FIELDS_1.
#define VORRSH_VALUE_FIELDS_4(C, T, First, More)                                           \
  First(C, T, PreviousX) More(C, T, PreviousY) More(C, T, PreviousZ) More(C, T, PreviousW) \
      More(C, T, NextX) More(C, T, NextY) More(C, T, NextZ) More(C, T, NextW)

/// The getters return const-qualified values on purpose (part of the exported signatures);
/// these bracket them so that callers' builds stay free of the "qualifier has no effect" warning.
#if defined(__GNUC__) || defined(__clang__)
#  define VORRSH_BEGIN_CONST_RESULTS \
    _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wignored-qualifiers\"")
#  define VORRSH_END_CONST_RESULTS _Pragma("GCC diagnostic pop")
#else
/// Opens the bracket around the const-qualified getters (nothing on this compiler).
#  define VORRSH_BEGIN_CONST_RESULTS
/// Closes the bracket opened by VORRSH_BEGIN_CONST_RESULTS.
#  define VORRSH_END_CONST_RESULTS
#endif

/// The value constructor's parameter for the first field.
#define VORRSH_VALUE_PARAMETER(C, T, Name) const T& i##Name
/// The value constructor's parameter for a further field, after a comma.
#define VORRSH_VALUE_MORE_PARAMETER(C, T, Name) , const T& i##Name

/// The value constructor's initialiser of one field, from its parameter, after a comma.
#define VORRSH_VALUE_INIT_FROM_ARGUMENT(C, T, Name) , _##Name(i##Name)
/// The getter of one field, `Get<Name>()`: inline, and exported by the library as well.
#define VORRSH_VALUE_GETTER(C, T, Name)          \
  /** The notification's Name value (a copy). */ \
  VORRSH_EXPORTED_INLINE const T Get##Name() const { return _##Name; }
/// The member that holds one field, `_<Name>`.
#define VORRSH_VALUE_FIELD(C, T, Name) T _##Name;

/// The members of a value-change notification whose value has `Arity` components of type `T`.
#define VORRSH_DECLARE_VALUE_NOTIFICATION(Cls, T, Arity)                                        \
  VORRSH_DECLARE_NAMED_CLASS(Cls)                                                               \
  /** Holds copies of the previous value's components, then of the next value's (the base part  \
      from VORNotification's int constructor, given 0). */                                      \
  VORRSH_EXPORTED_INLINE Cls(                                                                   \
      VORRSH_VALUE_FIELDS_##Arity(Cls, T, VORRSH_VALUE_PARAMETER, VORRSH_VALUE_MORE_PARAMETER)) \
      : VORNotification(0) VORRSH_VALUE_FIELDS_##Arity(Cls, T, VORRSH_VALUE_INIT_FROM_ARGUMENT, \
                                                       VORRSH_VALUE_INIT_FROM_ARGUMENT) {}      \
  /** Holds copies of the source's values. */                                                   \
  Cls(const Cls& iSource);                                                                      \
  /** Holds the source's values: numbers are copied, a text is taken over and the source's      \
      is left without content. */                                                               \
  Cls(Cls&& iSource);                                                                           \
  /** Frees the notification's own copies of its values; gives back no reference. */            \
  ~Cls() override;                                                                              \
  /** Replaces the values with copies of the source's; returns this object. */                  \
  Cls& operator=(const Cls& iSource);                                                           \
  /** Numbers are copied from the source, texts exchanged with the source's; returns this       \
      object. */                                                                                \
  Cls& operator=(Cls&& iSource);                                                                \
  VORRSH_BEGIN_CONST_RESULTS                                                                    \
  VORRSH_VALUE_FIELDS_##Arity(Cls, T, VORRSH_VALUE_GETTER, VORRSH_VALUE_GETTER)                 \
      VORRSH_END_CONST_RESULTS                                                                  \
                                                                                                \
      private : VORRSH_VALUE_FIELDS_##Arity(Cls, T, VORRSH_VALUE_FIELD, VORRSH_VALUE_FIELD)     \
                                                                                                \
                    public:

/// The members of a reference-change notification: the previous and the next object, as
/// pointers to `Itf` that are never counted.
#define VORRSH_DECLARE_REFERENCE_NOTIFICATION(Cls, Itf)                                      \
  VORRSH_DECLARE_NAMED_CLASS(Cls)                                                            \
  /** Holds the two pointers as given, null included; takes no reference. */                 \
  Cls(Itf* iPrevious, Itf* iNext);                                                           \
  /** Refers to the same objects as the source; takes no reference. A move copies. */        \
  Cls(const Cls& iSource);                                                                   \
  /** Gives back no reference. */                                                            \
  ~Cls() override;                                                                           \
  /** Refers to the source's objects; no reference is taken or given back. A move copies. */ \
  Cls& operator=(const Cls& iSource);                                                        \
  /** The previous object, or null; no reference is taken for the caller. */                 \
  VORRSH_EXPORTED_INLINE Itf* GetPrevious() { return _Previous; }                            \
  /** The previous object, or null; no reference is taken for the caller. */                 \
  VORRSH_EXPORTED_INLINE const Itf* GetPrevious() const { return _Previous; }                \
  /** The next object, or null; no reference is taken for the caller. */                     \
  VORRSH_EXPORTED_INLINE Itf* GetNext() { return _Next; }                                    \
  /** The next object, or null; no reference is taken for the caller. */                     \
  VORRSH_EXPORTED_INLINE const Itf* GetNext() const { return _Next; }                        \
                                                                                             \
private:                                                                                     \
  Itf* _Previous;                                                                            \
  Itf* _Next;                                                                                \
                                                                                             \
public:

/// One event of a publisher-events class: E(EventsClass, Event) in the class's event list
/// declares `static const char* Event()`, which returns the event's name,
/// "<EventsClass><Event>Evt". The first call creates the event class's descriptor; every call
/// returns the same pointer, valid until the process ends.
#define VORRSH_DECLARE_PUBLISHER_EVENT(EventsClass, Event)                                    \
  /** Returns "EventsClass##Event##Evt", the name of the event, valid until the process ends; \
      the first call creates the event class's descriptor. */                                 \
  static const char* Event();

#endif

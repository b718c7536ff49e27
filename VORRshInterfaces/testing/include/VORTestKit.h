/// \file
/// Counted fake objects for tests of code that uses the framework's interfaces.
///
/// A FakeObject is an object of the object model that serves any chosen set of interfaces. Each
/// interface is served by a facet, a sub-object of its own whose QueryInterface, AddRef and
/// Release go to the FakeObject; asking any facet for CLSID_VORBaseUnknown gives the FakeObject,
/// which is the identity. A FakeObject counts the references taken on it (AddRef, successful
/// QueryInterface) and given back (Release), records the calls made on its facets, and never
/// deletes itself: the test owns it and checks at the end that Refs() is back to 0.
#ifndef VORTestKit_h
#define VORTestKit_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshInterfaces.h"
#  include "VORRshKitBinding.h"
#  include "VORTestKitImplements.h"
#  include "VORTestKitOperations.h"
#  include "VORTestKitUnimplemented.h"

#  include <cstddef>
#  include <functional>
#  include <limits>
#  include <memory>
#  include <mutex>
#  include <ostream>
#  include <sstream>
#  include <stdexcept>
#  include <string>
#  include <string_view>
#  include <tuple>
#  include <type_traits>
#  include <typeinfo>
#  include <utility>
#  include <vector>

namespace vortest {

class FakeObject;

/// One call recorded on a facet: the interface and the operation, both by their names, and the
/// arguments the operation was given (its out-parameters left out), as text.
struct Call {
  const char* Interface;  ///< the interface's name, "VORIRshShader"
  const char* Operation;  ///< the operation's name, "SetModified"
  /// The arguments given, as ArgumentText writes them: "true", "3", "0.5", "\"gloss\"", "null".
  std::vector<std::string> Arguments = {};
};

/// True when both calls are of the same operation of the same interface with the same arguments.
bool operator==(const Call& iLeft, const Call& iRight);
/// True when the calls differ.
inline bool operator!=(const Call& iLeft, const Call& iRight) { return !(iLeft == iRight); }
/// Prints the call as `VORIRshShader::SetModified(true)`, for GoogleTest's messages.
void PrintTo(const Call& iCall, std::ostream* oStream);

/// The characters of a text argument, in quotes: "\"gloss\"".
std::string QuotedText(const VORString& iText);
/// The characters of a Unicode text argument, in UTF-8 and in quotes: "\"gloss\"".
std::string QuotedText(const VORUnicodeString& iText);

/// An argument as a recorded call shows it: a bool as "true" or "false", a number or an
/// enumerator by its value (a float or a double to the digits that read back as the same
/// value), a text by its characters in quotes ("\"gloss\"", or "null" for a null pointer; a
/// VORString and a VORUnicodeString likewise), a pointer as "null" or "non-null", and any other
/// value by its type's name ("VORRshParameterValue").
template <class T>
std::string ArgumentText(const T& iArgument) {
  if constexpr (std::is_same_v<T, bool>) {
    return iArgument ? "true" : "false";
  } else if constexpr (std::is_enum_v<T>) {
    return std::to_string(static_cast<long long>(iArgument));
  } else if constexpr (std::is_integral_v<T>) {
    return std::to_string(iArgument);
  } else if constexpr (std::is_floating_point_v<T>) {
    std::ostringstream text;
    text.precision(std::numeric_limits<T>::max_digits10);
    text << iArgument;
    return text.str();
  } else if constexpr (std::is_array_v<T>) {
    return ArgumentText(static_cast<const std::remove_extent_t<T>*>(iArgument));
  } else if constexpr (std::is_same_v<T, const char*> || std::is_same_v<T, char*>) {
    return iArgument ? "\"" + std::string(iArgument) + "\"" : "null";
  } else if constexpr (std::is_same_v<T, VORString> || std::is_same_v<T, VORUnicodeString>) {
    return QuotedText(iArgument);
  } else if constexpr (std::is_null_pointer_v<T>) {
    return "null";
  } else if constexpr (std::is_pointer_v<T>) {
    return iArgument ? "non-null" : "null";
  } else {
    return TypeName(typeid(T));
  }
}

namespace detail {
// Whether a parameter of an operation is one of its inputs, which a recorded call shows: every
// parameter but the out-parameters (a reference to non-const, a pointer to a non-const number
// or pointer the operation fills).
template <class P>
inline constexpr bool kIsInput =
    !(std::is_lvalue_reference_v<P> && !std::is_const_v<std::remove_reference_t<P>>)&&!(
        std::is_pointer_v<P> && !std::is_const_v<std::remove_pointer_t<P>> &&
        (std::is_arithmetic_v<std::remove_pointer_t<P>> ||
         std::is_pointer_v<std::remove_pointer_t<P>>));

// The input parameters of an operation's function type, as the values they hold.
template <class... P>
using InputsOf = decltype(std::tuple_cat(
    std::declval<
        std::conditional_t<kIsInput<P>, std::tuple<std::remove_cv_t<std::remove_reference_t<P>>>,
                           std::tuple<>>>()...));
template <class Op>
struct Inputs;
template <class R, class... P>
struct Inputs<R(P...)> {
  using Type = InputsOf<P...>;
};
template <class R, class... P>
struct Inputs<R(P...) const> {
  using Type = InputsOf<P...>;
};

// `iArgument` as the parameter type `P` shows it: converted, as the call would convert it.
template <class P, class A>
std::string AsParameterText(const A& iArgument) {
  if constexpr (std::is_same_v<std::remove_cv_t<A>, P>) {
    return ArgumentText(iArgument);
  } else {
    return ArgumentText(static_cast<P>(iArgument));
  }
}
template <class Op, class... Arguments, std::size_t... At>
std::vector<std::string> InputTexts(std::index_sequence<At...>, const Arguments&... iArguments) {
  using Types = typename Inputs<Op>::Type;
  return {AsParameterText<std::tuple_element_t<At, Types>>(iArguments)...};
}
}  // namespace detail

/// The texts of `iArguments`, the first inputs of the operation of function type `Op` in order,
/// each converted to its parameter's type as the call converts it (`true` for a 1 given to a
/// bool), as a recorded call shows them.
template <class Op, class... Arguments>
std::vector<std::string> InputTexts(const Arguments&... iArguments) {
  static_assert(sizeof...(Arguments) <= std::tuple_size_v<typename detail::Inputs<Op>::Type>,
                "more arguments than the operation has inputs (its out-parameters are left out)");
  return detail::InputTexts<Op>(std::index_sequence_for<Arguments...>(), iArguments...);
}

/// What every facet shares: the object it belongs to and the call log.
class Facet {
public:
  /// A facet of `iOwner`.
  explicit Facet(FakeObject& iOwner) : _Owner(iOwner) {}
  Facet(const Facet&) = delete;
  Facet& operator=(const Facet&) = delete;
  virtual ~Facet() = default;
  /// The facet's interface pointer; no reference is taken.
  virtual VORBaseUnknown* Interface() = 0;
  /// The object the facet belongs to.
  FakeObject& Owner() const { return _Owner; }

protected:
  /// Records a call of `iOperation` of `iInterface` with `iArguments` on the owner and answers
  /// E_NOTIMPL.
  HRESULT Record(const char* iInterface, const char* iOperation,
                 std::vector<std::string> iArguments = {}) const;

  FakeObject& _Owner;  ///< the object the facet belongs to
};

/// A facet serving `Itf`: counting and discovery go to the owner.
template <class Itf>
class FacetOf : public Itf, public Facet {
public:
  /// The interface served.
  using Served = Itf;
  /// A facet of `iOwner`.
  explicit FacetOf(FakeObject& iOwner) : Facet(iOwner) {}
  using VORBaseUnknown::QueryInterface;
  /// The owner's answer.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override;
  /// Takes a reference on the owner.
  ULONG STDMETHODCALLTYPE AddRef() override;
  /// Gives a reference on the owner back.
  ULONG STDMETHODCALLTYPE Release() override;
  /// This facet as `Itf`.
  VORBaseUnknown* Interface() override { return this; }

protected:
  /// Records a call of the operation `iOperation` of `Itf` with `iArguments` (its inputs) and
  /// answers E_NOTIMPL.
  template <class Op, class... Arguments>
  HRESULT Record(Op Itf::*iOperation, const Arguments&... iArguments) const {
    return Facet::Record(Operations<Itf>::kInterface, Operations<Itf>::NameOf(iOperation),
                         InputTexts<Op>(iArguments...));
  }
};

/// The facet class serving `Itf`; specialised below for every identified interface.
template <class Itf>
class Fake;

/// The identity object that owns the facets; counted as KitCounted says.
class FakeObject : public VORBaseUnknown, public KitCounted {
public:
  /// An object serving nothing yet, with no reference taken.
  FakeObject() { Extent(this, sizeof(FakeObject), "vortest::FakeObject"); }
  FakeObject(const FakeObject&) = delete;
  FakeObject& operator=(const FakeObject&) = delete;
  /// Gives back the references this object holds (Hold) on objects still there, and tells the
  /// objects holding references on this one, and the kit (KitCounted), that it is gone.
  ~FakeObject() override;

  /// Serves `Itf` through a new facet and returns it. Serving an interface twice makes a second
  /// facet, a different pointer to the same object; queries keep answering with the first.
  template <class Itf>
  Fake<Itf>& Serve() {
    auto facet = std::make_unique<Fake<Itf>>(*this);
    Fake<Itf>& result = *facet;
    _ByIID.reserve(_ByIID.size() + 1);
    _Facets.push_back(std::move(facet));
    _ByIID.emplace_back(Itf::ClassId(), &result);
    return result;
  }
  /// The first facet serving `Itf`, or null; no reference is taken.
  template <class Itf>
  Fake<Itf>* Find() const {
    return static_cast<Fake<Itf>*>(FindFacet(Itf::ClassId()));
  }
  /// The first facet serving `Itf` as its interface pointer, or null; no reference is taken.
  template <class Itf>
  Itf* As() const {
    Fake<Itf>* facet = Find<Itf>();
    return facet ? static_cast<Itf*>(facet) : nullptr;
  }

  using VORBaseUnknown::QueryInterface;
  /// The identity for CLSID_VORBaseUnknown and IUnknown's identifier, the first facet serving
  /// the identifier otherwise; one reference on success. Allocates nothing.
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override;
  /// Takes one reference; returns the references held, counting the creator's.
  ULONG STDMETHODCALLTYPE AddRef() override;
  /// Gives one reference back; never deletes the object.
  ULONG STDMETHODCALLTYPE Release() override;

  /// Takes a reference on `iObject` (AddRef) that this object gives back when destroyed, or
  /// drops unreturned if `iObject` is destroyed first; either may go first.
  void Hold(FakeObject& iObject);

  /// The calls recorded on the facets, in order.
  const std::vector<Call>& Calls() const { return _Calls; }
  /// How many times the operation `iOperation` of `Itf`, named by its member pointer
  /// (`&VORIRshShader::SetModified`), was called on this object's facets.
  template <class Itf, class Op>
  int CallCount(Op Itf::*iOperation) const {
    return CountCalls(Operations<Itf>::kInterface, Operations<Itf>::NameOf(iOperation));
  }
  /// How many times an operation named `iOperation` was called on the facets, whatever their
  /// interface. A name that no interface of the framework has fails the test and counts -1.
  int CallCount(std::string_view iOperation) const;
  /// How many recorded calls equal `iCall`, arguments included (see CallTo).
  int CallCount(const Call& iCall) const;
  /// Records a call of `iOperation` of `iInterface` with `iArguments`; both names must outlive
  /// the object.
  void RecordCall(const char* iInterface, const char* iOperation,
                  std::vector<std::string> iArguments = {}) {
    _Calls.push_back({iInterface, iOperation, std::move(iArguments)});
  }

private:
  Facet* FindFacet(const GUID& iId) const;
  int CountCalls(const char* iInterface, const char* iOperation) const;

  std::vector<Call> _Calls;
  std::vector<std::unique_ptr<Facet>> _Facets;
  std::vector<std::pair<GUID, Facet*>> _ByIID;
  std::vector<FakeObject*> _Held;     // objects this one holds a reference on
  std::vector<FakeObject*> _Holders;  // objects holding a reference on this one
};

/// The call of the operation `iOperation` of `Itf`, named by member pointer, with `iArguments`
/// (its inputs, in order, each converted to its parameter's type as the call would convert it),
/// as the kit records it: for matching a recorded call, in the style of GoogleMock's matchers.
///
///     EXPECT_THAT(shader->Calls(), testing::Contains(vortest::CallTo(&VORIRshShader::SetModified,
///                                                                    false)));
///     EXPECT_EQ(shader->CallCount(vortest::CallTo(&VORIRshShader::SetModified, true)), 1);
template <class Itf, class Op, class... Arguments>
Call CallTo(Op Itf::*iOperation, const Arguments&... iArguments) {
  return {Operations<Itf>::kInterface, Operations<Itf>::NameOf(iOperation),
          InputTexts<Op>(iArguments...)};
}

template <class Itf>
HRESULT FacetOf<Itf>::QueryInterface(REFIID iid, void** ppv) {
  return _Owner.QueryInterface(iid, ppv);
}
template <class Itf>
ULONG FacetOf<Itf>::AddRef() {
  return _Owner.AddRef();
}
template <class Itf>
ULONG FacetOf<Itf>::Release() {
  return _Owner.Release();
}

/// A collection handed out by a fake shader; counts its deletion.
class CountedCollection : public VORRawCollPV {
public:
  /// A collection whose deletion adds one to `*iDeletions`.
  explicit CountedCollection(int* iDeletions) : _Deletions(iDeletions) {}
  CountedCollection(const CountedCollection&) = delete;
  CountedCollection& operator=(const CountedCollection&) = delete;
  ~CountedCollection() override { ++*_Deletions; }

private:
  int* _Deletions;
};

/// A subscriber's callback registered on an event publisher, as the runtime lists it.
using Subscription = VORRshRuntime::Subscription;

/// The object on which a fake publisher's subscribers register their callbacks, the one its
/// GetEventPublisher returns. Subscribers register with the runtime's own mechanism; the test
/// raises events on it as the runtime does, and reads what is registered. Every subscription
/// must be removed before it goes: one left fails the test (and is removed then).
class FakeEventPublisher : public FakeObject {
public:
  /// A publisher with no callback registered; the kit knows it, to tell it of subscribers that go.
  FakeEventPublisher();
  FakeEventPublisher(const FakeEventPublisher&) = delete;
  FakeEventPublisher& operator=(const FakeEventPublisher&) = delete;
  /// Fails the test for every callback still registered here, and for every subscriber that went
  /// leaving one, then removes them.
  ~FakeEventPublisher() override;
  /// The callbacks registered here, in registration order.
  std::vector<Subscription> Subscriptions();
  /// True when `iSubscriber` has a callback registered here for `iEventName`. The kit notes the
  /// subscriber's class, to name it if its subscription is left.
  bool IsSubscribed(const VORBaseUnknown* iSubscriber, std::string_view iEventName);
  /// Raises `iEventName` here with `iNotification`, as the runtime does: every callback
  /// registered for it is called; returns how many were. The kit notes the class of each
  /// subscriber called, to name it if its subscription is left.
  int Raise(const char* iEventName, VORNotification& iNotification);
  /// Raises `iEventName` with a temporary notification.
  int Raise(const char* iEventName, VORNotification&& iNotification) {
    return Raise(iEventName, iNotification);
  }

  /// Called by NoteGone for an object over [iBegin, iBegin + iSize) that is gone: removes the
  /// callbacks it left here and remembers them, to fail the test when their event is raised.
  /// Thread-safe, as the publisher's other members.
  void SubscriberGone(const char* iBegin, std::size_t iSize, const char* iClass);

private:
  // Notes the class of `iSubscriber`, which must be alive; called with _Lock held, which keeps
  // a subscriber going on another thread from being told gone (SubscriberGone) meanwhile.
  void NoteSubscriber(const VORBaseUnknown* iSubscriber);
  // Guards what follows: subscribers may go on any thread.
  std::mutex _Lock;
  // The callbacks of subscribers gone without removing them: their class and event.
  std::vector<std::pair<std::string, std::string>> _GoneSubscriptions;
  // The subscribers' classes noted while they were alive.
  std::vector<std::pair<const VORBaseUnknown*, std::string>> _SubscriberClasses;
};

/// An event's name as a module writes it, "VORRshParameterPublisherEvents::VALUE_UPDATED()", for
/// the name an event operation returns ("VORRshParameterPublisherEventsVALUE_UPDATEDEvt"); any
/// other name as it is.
std::string EventAsWritten(std::string_view iEventName);

/// The class of an object over the runtime's root, from its run-time type ("ValueWatcher"); the
/// object must be alive.
std::string ClassOf(const VORBaseUnknown& iObject);

// The facets whose behaviour the tests set.

/// The fake of VORIRshParameter: GetName writes Name; the other operations record their call and
/// answer E_NOTIMPL.
template <>
class Fake<VORIRshParameter> : public FacetOf<VORIRshParameter> {
public:
  using FacetOf::FacetOf;
  /// The bytes GetName writes, NUL bytes included.
  std::string Name;
  /// The code GetName returns.
  HRESULT NameResult = S_OK;
  /// Whether GetName writes Name when NameResult is negative (by default it leaves the string
  /// untouched then).
  bool WritesNameOnFailure = false;
  /// Called by GetName, when set, after the call is recorded and before the name is written; a
  /// test makes the read throw with it.
  std::function<void()> BeforeGetName;

  HRESULT GetValueType(VORRshParameterValueType&) const override {
    return Record(&Served::GetValueType);
  }
  HRESULT GetName(VORString& oName) const override;
  HRESULT GetDisplayName(VORUnicodeString&) const override {
    return Record(&Served::GetDisplayName);
  }
  HRESULT GetValue(VORRshParameterValue&) const override { return Record(&Served::GetValue); }
  HRESULT SetValue(const VORRshParameterValue& iArgument1) override {
    return Record(&Served::SetValue, iArgument1);
  }
  HRESULT GetTextValue(VORUnicodeString&) const override { return Record(&Served::GetTextValue); }
  HRESULT SetTextValue(const VORUnicodeString& iArgument1) override {
    return Record(&Served::SetTextValue, iArgument1);
  }
  HRESULT GetRange(VORRshParameterValue&, VORRshParameterValue&) const override {
    return Record(&Served::GetRange);
  }
  HRESULT GetUIHint(VORRshParameterUIHint&) const override { return Record(&Served::GetUIHint); }
};

/// The fake of VORIRshParameterPrivate: GetTags returns Tags and MatchesTag answers from Matches or
/// Tags; the other operations record their call and answer E_NOTIMPL.
template <>
class Fake<VORIRshParameterPrivate> : public FacetOf<VORIRshParameterPrivate> {
public:
  using FacetOf::FacetOf;
  /// What GetTags returns, in order.
  std::vector<int> Tags;
  /// Decides MatchesTag; by default, whether Tags holds the tag.
  std::function<bool(int)> Matches;

  HRESULT GetOwnerShader(VORIRshShader*&) const override { return Record(&Served::GetOwnerShader); }
  HRESULT GetConnectedShader(VORIRshShader*&) const override {
    return Record(&Served::GetConnectedShader);
  }
  HRESULT SetConnectedShader(VORIRshShader* iArgument1) override {
    return Record(&Served::SetConnectedShader, iArgument1);
  }
  HRESULT MatchesTag(const Tag& iTag) const override;
  VORRawCollint GetTags() const override;
  HRESULT AddTag(const Tag& iArgument1) override { return Record(&Served::AddTag, iArgument1); }
  HRESULT RemoveTag(const Tag& iArgument1) override {
    return Record(&Served::RemoveTag, iArgument1);
  }
  HRESULT IsHidden(bool&) const override { return Record(&Served::IsHidden); }
  HRESULT SetHidden(bool iArgument1) override { return Record(&Served::SetHidden, iArgument1); }
  HRESULT GetDocument(VORIPLMDmtDocument*&) const override { return Record(&Served::GetDocument); }
  HRESULT SetDocument(VORIPLMDmtDocument* iArgument1) override {
    return Record(&Served::SetDocument, iArgument1);
  }
};

/// The fake of VORIRshShader: GetParameters hands out a new collection of Parameters; the other
/// operations record their call and answer E_NOTIMPL.
template <>
class Fake<VORIRshShader> : public FacetOf<VORIRshShader> {
public:
  using FacetOf::FacetOf;
  /// The elements of the collection GetParameters hands out, in order.
  std::vector<VORBaseUnknown*> Parameters;
  /// The code GetParameters returns.
  HRESULT ParametersResult = S_OK;
  /// Whether GetParameters hands a collection out at all.
  bool HandsOutCollection = true;
  /// Collections handed out so far (GetParameters, a const operation, counts them).
  mutable int CollectionsHandedOut = 0;
  /// Collections handed out and deleted so far.
  mutable int CollectionsDeleted = 0;

  HRESULT GetName(VORString&) const override { return Record(&Served::GetName); }
  HRESULT SetName(const VORString& iArgument1) override {
    return Record(&Served::SetName, iArgument1);
  }
  HRESULT GetDisplayName(VORUnicodeString&) const override {
    return Record(&Served::GetDisplayName);
  }
  HRESULT GetShaderType(VORString&) const override { return Record(&Served::GetShaderType); }
  HRESULT GetParameterCount(int&) const override { return Record(&Served::GetParameterCount); }
  HRESULT FindParameter(const char* iArgument1, VORIRshParameter*&) const override {
    return Record(&Served::FindParameter, iArgument1);
  }
  HRESULT AddParameter(VORIRshParameter* iArgument1) override {
    return Record(&Served::AddParameter, iArgument1);
  }
  HRESULT RemoveParameter(VORIRshParameter* iArgument1) override {
    return Record(&Served::RemoveParameter, iArgument1);
  }
  HRESULT GetConnectedShaders(VORRawCollPV**) const override {
    return Record(&Served::GetConnectedShaders);
  }
  HRESULT ConnectShader(const char* iArgument1, VORIRshShader* iArgument2) override {
    return Record(&Served::ConnectShader, iArgument1, iArgument2);
  }
  HRESULT GetParameters(VORRawCollPV** oParameters) const override;
  HRESULT DisconnectShader(const char* iArgument1) override {
    return Record(&Served::DisconnectShader, iArgument1);
  }
  HRESULT Clone(VORIRshShader*&) const override { return Record(&Served::Clone); }
  HRESULT IsModified(bool&) const override { return Record(&Served::IsModified); }
  HRESULT SetModified(bool iArgument1) override { return Record(&Served::SetModified, iArgument1); }
};

/// A publisher facet: GetEventPublisher records the call and returns EventPublisher, by default
/// the facet's own fake event publisher, Events.
template <class Publisher>
class PublisherFacet : public FacetOf<Publisher> {
public:
  using FacetOf<Publisher>::FacetOf;
  /// The object the subscribers' callbacks go to, unless EventPublisher is set to another.
  FakeEventPublisher Events;
  /// What GetEventPublisher returns.
  VORBaseUnknown* EventPublisher = &Events;
  /// Records the call; returns EventPublisher.
  VORBaseUnknown* GetEventPublisher() override {
    this->Record(&Publisher::GetEventPublisher);
    return EventPublisher;
  }
};

/// The fake of VORIRshParameterPublisher, a PublisherFacet.
template <>
class Fake<VORIRshParameterPublisher> : public PublisherFacet<VORIRshParameterPublisher> {
public:
  using PublisherFacet::PublisherFacet;
};

/// The fake of VORIRshShaderPublisher, a PublisherFacet.
template <>
class Fake<VORIRshShaderPublisher> : public PublisherFacet<VORIRshShaderPublisher> {
public:
  using PublisherFacet::PublisherFacet;
};

// The facets that only record their calls.

/// The fake of VORIRshParameterDialog: every operation records its call and answers E_NOTIMPL.
template <>
class Fake<VORIRshParameterDialog> : public FacetOf<VORIRshParameterDialog> {
public:
  using FacetOf::FacetOf;
  HRESULT SetParameter(VORIRshParameter* iArgument1) override {
    return Record(&Served::SetParameter, iArgument1);
  }
  HRESULT GetParameter(VORIRshParameter*&) const override { return Record(&Served::GetParameter); }
  HRESULT Build(VORBaseUnknown* iArgument1) override { return Record(&Served::Build, iArgument1); }
  HRESULT Show() override { return Record(&Served::Show); }
  HRESULT Hide() override { return Record(&Served::Hide); }
  HRESULT IsShown(bool&) const override { return Record(&Served::IsShown); }
  HRESULT RefreshFromModel() override { return Record(&Served::RefreshFromModel); }
  HRESULT ApplyToModel() override { return Record(&Served::ApplyToModel); }
  HRESULT SetReadOnly(bool iArgument1) override { return Record(&Served::SetReadOnly, iArgument1); }
  HRESULT IsReadOnly(bool&) const override { return Record(&Served::IsReadOnly); }
  HRESULT SetTitle(const VORUnicodeString& iArgument1) override {
    return Record(&Served::SetTitle, iArgument1);
  }
  HRESULT GetTitle(VORUnicodeString&) const override { return Record(&Served::GetTitle); }
  HRESULT GetWidgetCount(int&) const override { return Record(&Served::GetWidgetCount); }
  HRESULT GetWidget(int iArgument1, VORBaseUnknown*&) const override {
    return Record(&Served::GetWidget, iArgument1);
  }
};

/// The fake of VORIRshParameterImmLayout: every operation records its call and answers E_NOTIMPL.
template <>
class Fake<VORIRshParameterImmLayout> : public FacetOf<VORIRshParameterImmLayout> {
public:
  using FacetOf::FacetOf;
  HRESULT BeginRow() override { return Record(&Served::BeginRow); }
  HRESULT EndRow() override { return Record(&Served::EndRow); }
  HRESULT BeginGroup(const VORUnicodeString& iArgument1) override {
    return Record(&Served::BeginGroup, iArgument1);
  }
  HRESULT EndGroup() override { return Record(&Served::EndGroup); }
  HRESULT AddLabel(const VORUnicodeString& iArgument1) override {
    return Record(&Served::AddLabel, iArgument1);
  }
  HRESULT AddCheckBox(const VORUnicodeString& iArgument1, bool&) override {
    return Record(&Served::AddCheckBox, iArgument1);
  }
  HRESULT AddIntegerFields(const VORUnicodeString& iArgument1, int*, int iArgument2) override {
    return Record(&Served::AddIntegerFields, iArgument1, iArgument2);
  }
  HRESULT AddIntegerSlider(const VORUnicodeString& iArgument1, int&, int iArgument2,
                           int iArgument3) override {
    return Record(&Served::AddIntegerSlider, iArgument1, iArgument2, iArgument3);
  }
  HRESULT AddScalarFields(const VORUnicodeString& iArgument1, float*, int iArgument2) override {
    return Record(&Served::AddScalarFields, iArgument1, iArgument2);
  }
  HRESULT AddScalarSlider(const VORUnicodeString& iArgument1, float&, float iArgument2,
                          float iArgument3) override {
    return Record(&Served::AddScalarSlider, iArgument1, iArgument2, iArgument3);
  }
  HRESULT AddColorPicker(const VORUnicodeString& iArgument1, float*, int iArgument2) override {
    return Record(&Served::AddColorPicker, iArgument1, iArgument2);
  }
  HRESULT AddTextField(const VORUnicodeString& iArgument1, VORUnicodeString&) override {
    return Record(&Served::AddTextField, iArgument1);
  }
  HRESULT AddComboBox(const VORUnicodeString& iArgument1, const VORUnicodeString* iArgument2,
                      int iArgument3, int&) override {
    return Record(&Served::AddComboBox, iArgument1, iArgument2, iArgument3);
  }
  HRESULT AddButton(const VORUnicodeString& iArgument1, bool&) override {
    return Record(&Served::AddButton, iArgument1);
  }
  HRESULT AddTexturePicker(const VORUnicodeString& iArgument1, VORUnicodeString&) override {
    return Record(&Served::AddTexturePicker, iArgument1);
  }
  HRESULT AddShaderSlot(const VORUnicodeString& iArgument1, VORIRshShader*&) override {
    return Record(&Served::AddShaderSlot, iArgument1);
  }
  HRESULT AddSeparator() override { return Record(&Served::AddSeparator); }
  HRESULT AddSpacing(float iArgument1) override { return Record(&Served::AddSpacing, iArgument1); }
  HRESULT SetIndent(float iArgument1) override { return Record(&Served::SetIndent, iArgument1); }
  HRESULT SetItemWidth(float iArgument1) override {
    return Record(&Served::SetItemWidth, iArgument1);
  }
  HRESULT SetTooltip(const VORUnicodeString& iArgument1) override {
    return Record(&Served::SetTooltip, iArgument1);
  }
  HRESULT SetEnabled(bool iArgument1) override { return Record(&Served::SetEnabled, iArgument1); }
  HRESULT WasModified(bool&) const override { return Record(&Served::WasModified); }
  HRESULT Reset() override { return Record(&Served::Reset); }
  HRESULT GetLayoutSize(float&, float&) const override { return Record(&Served::GetLayoutSize); }
};

/// The fake of VORIRshParameterSubscriber: every operation records its call and answers E_NOTIMPL.
template <>
class Fake<VORIRshParameterSubscriber> : public FacetOf<VORIRshParameterSubscriber> {
public:
  using FacetOf::FacetOf;
  HRESULT OnValueUpdated(VORIRshParameter* iArgument1, const VORNotification* iArgument2) override {
    return Record(&Served::OnValueUpdated, iArgument1, iArgument2);
  }
  HRESULT OnConnectionUpdated(VORIRshParameter* iArgument1,
                              const VORNotification* iArgument2) override {
    return Record(&Served::OnConnectionUpdated, iArgument1, iArgument2);
  }
};

/// The fake of VORIRshShaderEditorDialog: every operation records its call and answers E_NOTIMPL.
template <>
class Fake<VORIRshShaderEditorDialog> : public FacetOf<VORIRshShaderEditorDialog> {
public:
  using FacetOf::FacetOf;
  HRESULT SetShader(VORIRshShader* iArgument1) override {
    return Record(&Served::SetShader, iArgument1);
  }
  HRESULT GetShader(VORIRshShader*&) const override { return Record(&Served::GetShader); }
  HRESULT Show() override { return Record(&Served::Show); }
  HRESULT Hide() override { return Record(&Served::Hide); }
  HRESULT Refresh() override { return Record(&Served::Refresh); }
};

/// The fake of VORIRshShaderEditorImmLayout: every operation records its call and answers
/// E_NOTIMPL.
template <>
class Fake<VORIRshShaderEditorImmLayout> : public FacetOf<VORIRshShaderEditorImmLayout> {
public:
  using FacetOf::FacetOf;
  HRESULT SetShader(VORIRshShader* iArgument1) override {
    return Record(&Served::SetShader, iArgument1);
  }
  HRESULT BeginLayout() override { return Record(&Served::BeginLayout); }
  HRESULT EndLayout() override { return Record(&Served::EndLayout); }
  HRESULT LayoutParameter(VORIRshParameter* iArgument1) override {
    return Record(&Served::LayoutParameter, iArgument1);
  }
  HRESULT LayoutAllParameters() override { return Record(&Served::LayoutAllParameters); }
  HRESULT BeginSection(const VORUnicodeString& iArgument1, bool&) override {
    return Record(&Served::BeginSection, iArgument1);
  }
  HRESULT EndSection() override { return Record(&Served::EndSection); }
  HRESULT WasModified(bool&) const override { return Record(&Served::WasModified); }
};

/// The fake of VORIRshShaderLink: every operation records its call and answers E_NOTIMPL.
template <>
class Fake<VORIRshShaderLink> : public FacetOf<VORIRshShaderLink> {
public:
  using FacetOf::FacetOf;
  HRESULT GetSourceShader(VORIRshShader*&) const override {
    return Record(&Served::GetSourceShader);
  }
  HRESULT GetTargetParameter(VORIRshParameter*&) const override {
    return Record(&Served::GetTargetParameter);
  }
};

/// The fake of VORIRshShaderPrivate: every operation records its call and answers E_NOTIMPL.
template <>
class Fake<VORIRshShaderPrivate> : public FacetOf<VORIRshShaderPrivate> {
public:
  using FacetOf::FacetOf;
  HRESULT GetDocument(VORIPLMDmtDocument*&) const override { return Record(&Served::GetDocument); }
  HRESULT SetDocument(VORIPLMDmtDocument* iArgument1) override {
    return Record(&Served::SetDocument, iArgument1);
  }
  HRESULT GetOwner(VORBaseUnknown*&) const override { return Record(&Served::GetOwner); }
  HRESULT SetOwner(VORBaseUnknown* iArgument1) override {
    return Record(&Served::SetOwner, iArgument1);
  }
  HRESULT Invalidate() override { return Record(&Served::Invalidate); }
  HRESULT GetRevision(int&) const override { return Record(&Served::GetRevision); }
};

/// The fake of VORIRshShaderResources: every operation records its call and answers E_NOTIMPL.
template <>
class Fake<VORIRshShaderResources> : public FacetOf<VORIRshShaderResources> {
public:
  using FacetOf::FacetOf;
  HRESULT ResolveResourcePath(const VORUnicodeString& iArgument1,
                              VORUnicodeString&) const override {
    return Record(&Served::ResolveResourcePath, iArgument1);
  }
};

/// The fake of VORIRshShaderSubscriber: every operation records its call and answers E_NOTIMPL.
template <>
class Fake<VORIRshShaderSubscriber> : public FacetOf<VORIRshShaderSubscriber> {
public:
  using FacetOf::FacetOf;
  HRESULT OnParameterValueUpdated(VORIRshShader* iArgument1,
                                  const VORNotification* iArgument2) override {
    return Record(&Served::OnParameterValueUpdated, iArgument1, iArgument2);
  }
  HRESULT OnParameterConnectionUpdated(VORIRshShader* iArgument1,
                                       const VORNotification* iArgument2) override {
    return Record(&Served::OnParameterConnectionUpdated, iArgument1, iArgument2);
  }
};

/// The fake of VORIRshShaderSupport: every operation records its call and answers E_NOTIMPL.
template <>
class Fake<VORIRshShaderSupport> : public FacetOf<VORIRshShaderSupport> {
public:
  using FacetOf::FacetOf;
  HRESULT IsShaderTypeSupported(const char* iArgument1) const override {
    return Record(&Served::IsShaderTypeSupported, iArgument1);
  }
  HRESULT GetRendererName(VORString&) const override { return Record(&Served::GetRendererName); }
  HRESULT GetSupportedValueTypes(VORRawCollint&) const override {
    return Record(&Served::GetSupportedValueTypes);
  }
  HRESULT ValidateShader(const VORIRshShader& iArgument1) const override {
    return Record(&Served::ValidateShader, iArgument1);
  }
};

/// The fake of VORIRshUIWidgetGenerator: every operation records its call and answers E_NOTIMPL.
template <>
class Fake<VORIRshUIWidgetGenerator> : public FacetOf<VORIRshUIWidgetGenerator> {
public:
  using FacetOf::FacetOf;
  HRESULT CreateParameterWidget(VORIRshParameter* iArgument1, VORBaseUnknown* iArgument2,
                                VORBaseUnknown*&) override {
    return Record(&Served::CreateParameterWidget, iArgument1, iArgument2);
  }
  HRESULT CreateParameterDialog(VORIRshParameter* iArgument1, VORIRshParameterDialog*&) override {
    return Record(&Served::CreateParameterDialog, iArgument1);
  }
  HRESULT CreateShaderEditor(VORIRshShader* iArgument1, VORBaseUnknown* iArgument2,
                             VORIRshShaderEditorDialog*&) override {
    return Record(&Served::CreateShaderEditor, iArgument1, iArgument2);
  }
  HRESULT DestroyWidget(VORBaseUnknown* iArgument1) override {
    return Record(&Served::DestroyWidget, iArgument1);
  }
};

/// The relay of a parameter's change `iInner` on the shader's side, as a shader publisher raises
/// it: a VORRshModelNotificationShaderParameterChanged of `iParameter`'s VORIRshParameter facet
/// carrying `iInner` (neither takes a reference; both must outlive the relay). Throws
/// std::invalid_argument, which fails the test, when `iParameter` serves no VORIRshParameter.
///
///     shader.Events.Raise(VORRshShaderPublisherEvents::PARAMETER_VALUE_UPDATED(),
///                         vortest::RelayOf(*gloss, change));
inline VORRshModelNotificationShaderParameterChanged RelayOf(const FakeObject& iParameter,
                                                             VORNotification& iInner) {
  const VORIRshParameter* parameter = iParameter.As<VORIRshParameter>();
  if (!parameter) throw std::invalid_argument("RelayOf: the object serves no VORIRshParameter");
  return {*parameter, &iInner};
}

/// A parameter object: serves VORIRshParameter named `iName`, and VORIRshParameterPrivate with
/// `iTags` when `iWithPrivate` is true.
std::unique_ptr<FakeObject> MakeParameter(const std::string& iName, std::vector<int> iTags = {},
                                          bool iWithPrivate = true);

/// A shader object: serves VORIRshShader, whose GetParameters hands out a new collection holding
/// the given objects, in order. The shader holds a reference on each (Hold) and gives it back
/// when destroyed, so shader and parameters may be destroyed in either order.
std::unique_ptr<FakeObject> MakeShader(const std::vector<FakeObject*>& iParameters);

}  // namespace vortest

#endif  // VORRSH_CXX17
#endif

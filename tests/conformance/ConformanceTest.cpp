// What the library asks of the object-model runtime and hands it, checked on whatever runtime the
// library was built against: registration at load, the descriptors and their accessors, the
// descriptors known by name, the event names, unbinding, handles, the dynamic cast, the raw
// collections and strings, the fatal report. Every check names the contract point it holds the
// runtime (or the library) to, so that a failure says what to fix. The seam of this program
// records each call the library makes into the runtime and hands it on unchanged.
#include "InterfaceTable.h"
#include "NotificationTables.h"
#include "VORRshRuntimeSeam.h"
#include "VORTestKit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#if defined(VORRSH_EXPORT_PROBE)
#  include <cxxabi.h>
#  include <elf.h>

#  include <unistd.h>

#  include <cstdlib>
#  include <fstream>
#  include <iterator>
#  include <regex>
#endif

#if __has_include("VORStandIn.h")
#  include "VORStandIn.h"
#  define VORRSH_CONFORMANCE_STANDIN_DICTIONARY 1
#endif

namespace {

using seam::Call;
using vortest::NotificationClass;
using vortest::NotificationClasses;
using vortest::PublisherEvent;
using vortest::PublisherEvents;

// Compares every byte of the two identifiers, so the result does not depend on any equality
// operator the runtime's headers may supply.
bool SameId(const GUID& iLeft, const GUID& iRight) {
  return std::memcmp(&iLeft, &iRight, sizeof(GUID)) == 0;
}

// The runtime's fault in one sentence: what it does wrong, what was expected and what it did.
// VORRshConformance reports the first such sentence of the first contract point that fails.
template <class Expected, class Got>
std::string Fault(const std::string& iWhat, const Expected& iExpected, const Got& iGot) {
  std::ostringstream sentence;
  sentence << "your runtime's " << iWhat << ": expected " << iExpected << ", it gave " << iGot;
  return sentence.str();
}

// A text for a sentence: quoted, or "null".
std::string Quoted(const char* iText) {
  return iText ? "\"" + std::string(iText) + "\"" : std::string("null");
}

std::size_t Count(Call::Op iOperation) { return seam::LibraryCalls(iOperation).size(); }

class Conformance : public testing::Test {
protected:
  // A skip raised in SetUp keeps the test body from running, so no test of this fixture reads the
  // seam's records where there is nothing to interpose. The RuntimeContract tests further down use
  // plain TEST, because they call the runtime directly and run with or without the seam.
  void SetUp() override {
    if (!seam::Active()) GTEST_SKIP() << "the seam interposes the runtime on ELF programs only";
  }
};

// --- registration at load ---------------------------------------------------------------------

TEST_F(Conformance, LoadFilesEachInterfaceTwiceAndNamesItsFramework) {
  // Before this test did anything: what the library's static initialisers handed the runtime.
  std::vector<Call> atLoad;
  for (const Call& call : seam::Calls())
    if (call.FromLibrary) atLoad.push_back(call);
  ASSERT_EQ(atLoad.size(), 3 * std::size(kExpectedInterfaces))
      << "the library's registration hands the runtime AddDictionary, SetFWname and one "
         "VORFillDictionary record per interface, sixteen interfaces";
  for (std::size_t i = 0; i < std::size(kExpectedInterfaces); ++i) {
    const ExpectedInterface& itf = kExpectedInterfaces[i];
    SCOPED_TRACE(std::string("registration #") + std::to_string(i + 1) + ": " + itf.Name);
    // The descriptor is filed and named (the library names it first, so that the dictionary
    // never holds it half made), then its registration record is built.
    const bool namedFirst = atLoad[3 * i].Operation == Call::SetFWname;
    const Call& filed = atLoad[3 * i + (namedFirst ? 1 : 0)];
    const Call& named = atLoad[3 * i + (namedFirst ? 0 : 1)];
    const Call& record = atLoad[3 * i + 2];
    ASSERT_EQ(filed.Operation, Call::AddDictionary);
    EXPECT_EQ(BytesOf(filed.ClassId), GuidBytesOfText(itf.IdText));
    EXPECT_TRUE(SameId(filed.ClassKind, CLSID_VORMetaClass));
    EXPECT_EQ(filed.Name, itf.Name);
    EXPECT_EQ(filed.Accessor, "MetaObject");
    EXPECT_EQ(filed.Flags[0], 1);
    EXPECT_EQ(filed.Flags[1], 0);
    EXPECT_EQ(filed.Flags[2], 2);
    EXPECT_TRUE(filed.NullsAsGiven);
    ASSERT_EQ(named.Operation, Call::SetFWname);
    EXPECT_EQ(named.Name, "VORRshInterfaces");
    EXPECT_EQ(named.MetaObject, filed.MetaObject);
    ASSERT_EQ(record.Operation, Call::FillDictionary);
    EXPECT_EQ(BytesOf(record.ClassId), GuidBytesOfText(itf.IdText));
    EXPECT_TRUE(SameId(record.ClassKind, CLSID_VORMetaClass));
    EXPECT_EQ(record.MetaObject, filed.MetaObject);
    EXPECT_TRUE(record.NullsAsGiven);
    EXPECT_EQ(itf.MetaObject(), filed.MetaObject) << "MetaObject() returns the filed descriptor";
  }
  EXPECT_EQ(Count(Call::RetrieveMetaObject), 0u) << "nothing is requested by name at load";
}

// The descriptor the dictionary holds for a class name, read back: the contract has no way to
// read the dictionary, so through the stand-in's inspection where the runtime is the stand-in,
// else through the kit binding's FiledDescriptor where it gives one (VORRSH_KIT_READS_DICTIONARY).
#if defined(VORRSH_CONFORMANCE_STANDIN_DICTIONARY)
constexpr bool kDictionaryIsReadable = true;
std::vector<VORMetaClass*> FiledUnder(const char* iClassName) {
  std::vector<VORMetaClass*> filed;
  for (const auto& entry : VORStandIn::DictionaryEntries())
    if (entry.ClassName == iClassName) filed.push_back(entry.MetaObject);
  return filed;
}
#elif defined(VORRSH_KIT_READS_DICTIONARY)
constexpr bool kDictionaryIsReadable = true;
std::vector<VORMetaClass*> FiledUnder(const char* iClassName) {
  std::vector<VORMetaClass*> filed;
  if (VORMetaClass* found = VORRshRuntime::FiledDescriptor(iClassName)) filed.push_back(found);
  return filed;
}
#else
constexpr bool kDictionaryIsReadable = false;
std::vector<VORMetaClass*> FiledUnder(const char*) { return {}; }
#endif

TEST_F(Conformance, DictionaryKeepsEveryInterfaceFiledAtLoad) {
  if (!kDictionaryIsReadable)
    GTEST_SKIP() << "the contract gives no way to read the dictionary back, and the kit binding "
                    "defines no VORRSH_KIT_READS_DICTIONARY (with FiledDescriptor); this point "
                    "would catch a dictionary that does not keep every filing, one that keeps "
                    "only the last, say";
  for (const ExpectedInterface& itf : kExpectedInterfaces) {
    SCOPED_TRACE(std::string("interface ") + itf.Name);
    const std::vector<VORMetaClass*> filed = FiledUnder(itf.Name);
    bool found = false;
    for (VORMetaClass* meta : filed) found = found || meta == itf.MetaObject();
    EXPECT_TRUE(found) << Fault(
        "dictionary does not keep every filing (read back through "
        "the binding)",
        std::string(itf.Name) + " filed with its descriptor",
        filed.empty() ? std::string("no entry of that name") : std::string("another descriptor"));
  }
}

// --- descriptors of the interfaces ------------------------------------------------------------

TEST_F(Conformance, InterfaceDescriptorsHoldTheirIdentifierAndName) {
  const std::size_t filings = Count(Call::AddDictionary);
  for (const ExpectedInterface& itf : kExpectedInterfaces) {
    SCOPED_TRACE(std::string("interface ") + itf.Name);
    VORMetaClass* meta = itf.MetaObject();
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(BytesOf(VORRshRuntime::ClassIdOf(meta)), GuidBytesOfText(itf.IdText)) << Fault(
        "VORMetaClass does not hold the identifier it was constructed with (binding: "
        "ClassIdOf)",
        itf.IdText, "another");
    EXPECT_STREQ(VORRshRuntime::ClassNameOf(meta), itf.Name) << Fault(
        "VORMetaClass does not hold the name it was constructed with (binding: "
        "ClassNameOf)",
        Quoted(itf.Name), Quoted(VORRshRuntime::ClassNameOf(meta)));
    const char* framework = VORRshRuntime::FrameworkNameOf(meta);
    EXPECT_TRUE(framework && std::strcmp(framework, "VORRshInterfaces") == 0) << Fault(
        "VORMetaClass::SetFWname does not keep the framework name (binding: "
        "FrameworkNameOf)",
        "\"VORRshInterfaces\"", Quoted(framework));
    EXPECT_EQ(&itf.ClassId(), &VORRshRuntime::ClassIdOf(meta));
    EXPECT_STREQ(itf.ClassName(), itf.Name);
    EXPECT_NE(meta->IsAKindOf(itf.Name), 0)
        << "your runtime's VORMetaClass::IsAKindOf does not answer for the class's own name";
    EXPECT_NE(meta->IsAKindOf("VORBaseUnknown"), 0)
        << "your runtime's VORMetaClass::IsAKindOf does not answer for a base's name";
    EXPECT_EQ(meta->IsAKindOf("VORRshNoSuchClass"), 0)
        << "your runtime's VORMetaClass::IsAKindOf answers for a name of no base";
    EXPECT_EQ(itf.MetaObject(), meta);
  }
  EXPECT_EQ(Count(Call::AddDictionary), filings) << "a later MetaObject() files nothing again";
}

// --- descriptors known by name ----------------------------------------------------------------

struct NamedClass {
  // What the request for a descriptor known by name is expected to carry, with the accessors that
  // set it off. Base is a function rather than a pointer to a descriptor, so the base descriptor
  // is fetched when the check runs and not when the table entry is written.
  const char* Name;
  VORMetaClass* (*MetaObject)();
  const char* (*ClassName)();
  VORMetaClass* (*Base)();
  int Size;
};

void ExpectOneRequest(const NamedClass& iClass) {
  SCOPED_TRACE(std::string("class known by name ") + iClass.Name);
  auto requestsFor = [&] {
    std::vector<Call> found;
    for (const Call& call : seam::LibraryCalls(Call::RetrieveMetaObject))
      if (call.Name == iClass.Name) found.push_back(call);
    return found;
  };
  ASSERT_TRUE(requestsFor().empty()) << "the descriptor exists before its first request";
  EXPECT_STREQ(iClass.ClassName(), iClass.Name)
      << "your runtime's fct_RetrieveMetaObject gives a descriptor of another name";
  const std::vector<Call> requests = requestsFor();
  ASSERT_EQ(requests.size(), 1u);
  const Call& request = requests[0];
  EXPECT_EQ(request.TypeOfClass, 1);
  EXPECT_EQ(request.Base, iClass.Base());
  EXPECT_EQ(request.Framework, "VORRshInterfaces");
  EXPECT_EQ(request.Size, iClass.Size);
  ASSERT_NE(request.MetaObject, nullptr) << "your runtime's fct_RetrieveMetaObject gave null";
  EXPECT_EQ(iClass.MetaObject(), request.MetaObject);
  EXPECT_EQ(requestsFor().size(), 1u) << "the stored descriptor is used, not requested again";
  EXPECT_EQ(fct_RetrieveMetaObject(iClass.Name, VORRshRuntime::kImplementationClass, iClass.Base(),
                                   "VORNull", "VORRshInterfaces", iClass.Size),
            request.MetaObject)
      << Fault("fct_RetrieveMetaObject does not keep one descriptor per class name",
               "the first descriptor again", "another");
  EXPECT_NE(request.MetaObject->IsAKindOf(iClass.Name), 0);
}

TEST_F(Conformance, ShaderFactoryDescriptorComesOnItsFirstRequest) {
  // The expected size is that of VORBaseUnknown, the base, and not of the interface named in the
  // request.
  ExpectOneRequest({"VORIRshShaderFactory", &VORIRshShaderFactory::MetaObject,
                    &VORIRshShaderFactory::ClassName, &VORBaseUnknown::MetaObject,
                    static_cast<int>(sizeof(VORBaseUnknown))});
  // Taken as a copy, so it stays valid independently of the list it came from. The last request on
  // record is the one ExpectOneRequest has just provoked.
  const Call request = seam::LibraryCalls(Call::RetrieveMetaObject).back();
  EXPECT_EQ(request.Accessor, "VORNull");
  EXPECT_EQ(VORIRshShaderFactory::CreateItself(), nullptr);
  // The total still equals the filings made at load, which shows that a descriptor obtained by
  // name does not go through AddDictionary.
  EXPECT_EQ(Count(Call::AddDictionary), std::size(kExpectedInterfaces)) << "nothing filed";
}

// The size of each notification class, which its descriptor request carries.
int SizeOfNotification(const std::string& iName) {
// The macro makes both the compared text and the sizeof from one class name, so the two cannot
// drift apart. A new notification class needs a line here: a name that is not listed gives -1,
// which is no class's size, and the size check then fails.
#define VORTEST_SIZE(Cls) \
  if (iName == #Cls) return static_cast<int>(sizeof(Cls));
  VORTEST_SIZE(VORRshModelNotificationParameterBoolean1Changed)
  VORTEST_SIZE(VORRshModelNotificationParameterIntegral1Changed)
  VORTEST_SIZE(VORRshModelNotificationParameterIntegral2Changed)
  VORTEST_SIZE(VORRshModelNotificationParameterIntegral3Changed)
  VORTEST_SIZE(VORRshModelNotificationParameterIntegral4Changed)
  VORTEST_SIZE(VORRshModelNotificationParameterScalar1Changed)
  VORTEST_SIZE(VORRshModelNotificationParameterScalar2Changed)
  VORTEST_SIZE(VORRshModelNotificationParameterScalar3Changed)
  VORTEST_SIZE(VORRshModelNotificationParameterScalar4Changed)
  VORTEST_SIZE(VORRshModelNotificationParameterTextChanged)
  VORTEST_SIZE(VORRshModelNotificationParameterConnectionChanged)
  VORTEST_SIZE(VORRshModelNotificationParameterPLMDocumentChanged)
  VORTEST_SIZE(VORRshModelNotificationConnectedParameterChanged)
  VORTEST_SIZE(VORRshModelNotificationParameterShaderChanged)
  VORTEST_SIZE(VORRshModelNotificationShaderParameterChanged)
  VORTEST_SIZE(VORRshUINotificationForwardedRenderRequest)
#undef VORTEST_SIZE
  return -1;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one Conformance already has.
class NotificationDescriptor : public Conformance,
                               public testing::WithParamInterface<NotificationClass> {};

TEST_P(NotificationDescriptor, ComesOnItsFirstRequestOverVORNotification) {
  const NotificationClass& cls = GetParam();
  // The base is checked on its own first, so that a null base is reported as such and not as a
  // mismatch in the derived class's request.
  VORMetaClass* base = VORNotification::MetaObject();
  ASSERT_NE(base, nullptr) << "your runtime's VORNotification::MetaObject() gave null";
  ExpectOneRequest({cls.Name, cls.MetaObject, cls.ClassName, &VORNotification::MetaObject,
                    SizeOfNotification(cls.Name)});
  EXPECT_NE(cls.MetaObject()->IsAKindOf("VORNotification"), 0)
      << "your runtime's VORMetaClass::IsAKindOf does not follow the base descriptor given";
}

INSTANTIATE_TEST_SUITE_P(Classes, NotificationDescriptor, testing::ValuesIn(NotificationClasses()),
                         [](const testing::TestParamInfo<NotificationClass>& iInfo) {
                           // The class name becomes part of the test's name, so GoogleTest
                           // requires it to be unique in the table and made of letters, digits and
                           // underscores.
                           return std::string(iInfo.param.Name);
                         });

class EventName : public Conformance, public testing::WithParamInterface<PublisherEvent> {};

TEST_P(EventName, IsTheNameOfItsDescriptorRequestedOnce) {
  const PublisherEvent& event = GetParam();
  SCOPED_TRACE(std::string("event ") + event.Name);
  // Stricter than the check in ExpectOneRequest: no request under any name may be on record,
  // because the count of one below is not filtered by name.
  EXPECT_TRUE(seam::LibraryCalls(Call::RetrieveMetaObject).empty());
  EXPECT_STREQ(event.Operation(), event.Name);
  const std::vector<Call> requests = seam::LibraryCalls(Call::RetrieveMetaObject);
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].Name, event.Name);
  EXPECT_EQ(requests[0].TypeOfClass, 1);
  EXPECT_EQ(requests[0].Base, VORNotification::MetaObject());
  EXPECT_EQ(requests[0].Framework, "VORRshInterfaces");
  // An event has a descriptor of its own name but the size of VORNotification, unlike the
  // notification classes, whose requests carry their own sizes.
  EXPECT_EQ(requests[0].Size, static_cast<int>(sizeof(VORNotification)));
  EXPECT_STREQ(event.Operation(), event.Name);
  // The second Operation() call must be answered from the stored descriptor, so the count stays at
  // one.
  EXPECT_EQ(seam::LibraryCalls(Call::RetrieveMetaObject).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Events, EventName, testing::ValuesIn(PublisherEvents()),
                         [](const testing::TestParamInfo<PublisherEvent>& iInfo) {
                           return std::string(iInfo.param.Name);
                         });

// --- unbinding --------------------------------------------------------------------------------

TEST_F(Conformance, UnbindingHandsTheRuntimeTheSubscriberAndTheEventPublisher) {
  // Three separate objects, so that the recorded pointers tell the roles apart. The runtime must
  // receive eventPublisher, the object each publisher side refers to, and not publisherObject, on
  // which the unbinding was called.
  vortest::FakeObject publisherObject, eventPublisher, subscriber;
  auto& parameterSide = publisherObject.Serve<VORIRshParameterPublisher>();
  parameterSide.EventPublisher = &eventPublisher;
  auto& shaderSide = publisherObject.Serve<VORIRshShaderPublisher>();
  shaderSide.EventPublisher = &eventPublisher;
  {
    VORRshParameterPublisherEvents::UNBIND_CALLBACK(
        VORIRshParameterPublisher_var(publisherObject.As<VORIRshParameterPublisher>()),
        &subscriber);
    VORRshShaderPublisherEvents::UNBIND_CALLBACK(
        VORIRshShaderPublisher_var(publisherObject.As<VORIRshShaderPublisher>()), &subscriber);
    // An empty handle must be passed over without reaching the runtime. That is why three
    // unbindings leave two calls on record.
    VORRshParameterPublisherEvents::UNBIND_CALLBACK(VORIRshParameterPublisher_var(), &subscriber);
  }
  const std::vector<Call> unbound = seam::LibraryCalls(Call::RemoveSubscribers);
  ASSERT_EQ(unbound.size(), 2u) << "one RemoveSubscriberCallbacks per non-empty publisher";
  for (const Call& call : unbound) {
    EXPECT_EQ(call.First, &subscriber);
    EXPECT_EQ(call.Second, &eventPublisher);
  }
  // The temporary handles end with their statements, so a count above zero would mean that
  // unbinding kept a reference.
  EXPECT_EQ(publisherObject.Refs(), 0);
}

// --- the runtime's own operations -------------------------------------------------------------
//
// Each operation the library relies on, and the point that catches a one-step fault in it
// (docs/runtime.md has the whole table, the library's own part included):
// - identifier equality (IsEqualId), the root's QueryInterface: IdentifierEquality...
// - the root's identity, AddRef, Release: RootGivesItsIdentityWithOneReference
// - where a new object's count starts, when it is freed: RootIsFreedWithItsLastReference
// - the handle, CastTo: HandleCountsOneReferencePerHolder
// - VORSysDynamicCast: DynamicCastGivesTheImplementationWithOneReference
// - VORRawCollPV's Size, operator[] and deletion: RawCollectionsHoldTheirElements...
// - the operations the pointer lists hand over: RawCollectionOperationsOfThePointerLists
// - VORRawCollint's Size, operator[] and Locate: IntCollectionReadsFromOne
// - VORHashTable's Insert, its comparison, collisions: HashTableKeepsEveryDistinctElement
// - VORString's start, ConvertToChar and operator==: StringsStartEmpty..., StringEqualsIts...
// - subscriber callbacks, RemoveSubscriberCallbacks: SubscriberCallbacksAreCalled...
// - VORFatalError: FatalReportDoesNotReturn
// - the bindings' inline code, local to each module: ModuleBuiltWithTheBindingsExports...

// A GUID's sixteen bytes, to change one.
unsigned char* BytesIn(GUID& ioId) { return reinterpret_cast<unsigned char*>(&ioId); }

// Two identifiers are equal only when all sixteen bytes are: each byte, the last eight included,
// tells two identifiers apart, in the binding's equality and in the root's QueryInterface.
TEST(RuntimeContract, IdentifierEqualityComparesAllSixteenBytes) {
  const GUID base = {0x8BA2D114, 0x55D6, 0x4558, {0xAE, 0xFD, 0xA9, 0x16, 0xE5, 0xB1, 0xE5, 0x97}};
  EXPECT_TRUE(VORRshRuntime::IsEqualId(base, GUID(base)))
      << Fault("identifier equality (binding: IsEqualId) does not equal an identifier's copy",
               "equal", "unequal");
  VORBaseUnknown object;  // whatever its count, it goes with the test
  for (std::size_t byte = 0; byte < sizeof(GUID); ++byte) {
    SCOPED_TRACE("byte " + std::to_string(byte));
    GUID other = base;
    BytesIn(other)[byte] ^= 0x01;  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    const std::string differing = "identifiers that differ in byte " + std::to_string(byte);
    EXPECT_FALSE(VORRshRuntime::IsEqualId(base, other) || VORRshRuntime::IsEqualId(other, base))
        << Fault("identifier equality (binding: IsEqualId) does not compare all sixteen bytes",
                 differing + " unequal", "equal");
    GUID nearRoot = CLSID_VORBaseUnknown;
    BytesIn(nearRoot)[byte] ^= 0x01;  // NOLINT(cppcoreguidelines-pro-bounds-pointer-arithmetic)
    void* answer = nullptr;
    EXPECT_FALSE(object.QueryInterface(nearRoot, &answer) >= 0) << Fault(
        "VORBaseUnknown::QueryInterface does not compare all sixteen bytes of the identifier",
        "a failure for CLSID_VORBaseUnknown with byte " + std::to_string(byte) + " changed",
        "a success");  // the reference it gave, if any, stays with the object on the stack
  }
}

TEST(RuntimeContract, RootGivesItsIdentityWithOneReference) {
  auto* object = new VORBaseUnknown();  // one reference, the creator's
  object->AddRef();                     // and one that keeps it alive whatever the runtime does
  void* identity = nullptr;
  ASSERT_GE(object->QueryInterface(CLSID_VORBaseUnknown, &identity), 0)
      << Fault("VORBaseUnknown::QueryInterface does not answer CLSID_VORBaseUnknown", "a success",
               "a failure");
  EXPECT_EQ(identity, static_cast<IUnknown*>(object))
      << Fault("VORBaseUnknown::QueryInterface does not give the object's identity",
               "the object itself", identity ? "another pointer" : "null");
  const ULONG left = object->Release();
  EXPECT_EQ(left, 2u) << Fault("VORBaseUnknown::QueryInterface does not give one reference",
                               "2 references left after giving it back", left);
  EXPECT_EQ(object->Release(), 1u);
  object->Release();
  EXPECT_NE(VORBaseUnknown::MetaObject(), nullptr);
  EXPECT_NE(VORBaseUnknown::MetaObject()->IsAKindOf("VORBaseUnknown"), 0);
}

// An object of the root that says when it goes.
class Tracked : public VORBaseUnknown {
public:
  explicit Tracked(bool& oGone) : mGone(oGone) {}
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  ~Tracked() override { mGone = true; }

private:
  bool& mGone;
};

// A new object holds the binding's kReferencesOfNewObject for its creator, and goes with the
// Release of the last reference, not one before.
TEST(RuntimeContract, RootIsFreedWithItsLastReference) {
  bool gone = false;
  auto* object = new Tracked(gone);
  object->AddRef();
  const unsigned held = VORRshRuntime::kReferencesOfNewObject + 1;
  for (unsigned released = 1; released < held; ++released) {
    object->Release();
    ASSERT_FALSE(gone) << Fault(
        "VORBaseUnknown::Release frees the object while a reference is held (or the binding's "
        "kReferencesOfNewObject is too high)",
        "the object kept, with references left: " + std::to_string(held - released),
        "the object freed");
  }
  object->Release();
  EXPECT_TRUE(gone) << Fault(
      "VORBaseUnknown::Release does not free the object with its last reference (or the "
      "binding's kReferencesOfNewObject is too low)",
      "the object freed", "the object kept");
}

TEST(RuntimeContract, HandleCountsOneReferencePerHolder) {
  vortest::FakeObject object;
  {
    VORBaseUnknown_var first(&object);
    EXPECT_EQ(object.Refs(), 1) << Fault("VORBaseUnknown_var does not AddRef what it is built from",
                                         "1 reference", object.Refs());
    VORBaseUnknown_var second;
    EXPECT_TRUE(!second) << Fault("empty VORBaseUnknown_var is not empty", "operator! true",
                                  "false");
    second = first;
    EXPECT_EQ(object.Refs(), 2) << Fault("VORBaseUnknown_var::operator= does not count",
                                         "2 references", object.Refs());
    EXPECT_FALSE(!second);
    EXPECT_EQ(second != &object, 0);
    EXPECT_NE(second != nullptr, 0);
    EXPECT_EQ(sizeof(VORBaseUnknown_var), sizeof(void*));
    // The framework's handles and lists read the handle's one member as the root pointer.
    EXPECT_EQ(VORRshDetail::HeldPointer(first), static_cast<VORBaseUnknown*>(&object)) << Fault(
        "VORBaseUnknown_var does not hold the VORBaseUnknown pointer itself as its one "
        "member",
        "the object's address", "other bytes");
  }
  EXPECT_EQ(object.Refs(), 0) << Fault("~VORBaseUnknown_var does not Release", "no reference left",
                                       object.Refs());
  VORIRshParameter_var cast(static_cast<VORBaseUnknown*>(nullptr));
  EXPECT_TRUE(!cast) << Fault("VORBaseUnknown_var::CastTo gives something for null",
                              "an empty handle", "a pointer");
  vortest::FakeObject served;
  served.Serve<VORIRshParameter>();
  {
    VORIRshParameter_var held(static_cast<VORBaseUnknown*>(&served));
    EXPECT_EQ(held.Get(), served.As<VORIRshParameter>())
        << Fault("VORBaseUnknown_var::CastTo does not give the object's implementation",
                 "the implementation", held.Get() ? "another pointer" : "nothing");
    EXPECT_EQ(served.Refs(), 1) << Fault("VORBaseUnknown_var::CastTo does not hold one reference",
                                         "1 reference", served.Refs());
    VORIRshShader_var lacking(static_cast<VORBaseUnknown*>(&served));
    EXPECT_TRUE(!lacking) << Fault("VORBaseUnknown_var::CastTo gives an interface the object lacks",
                                   "an empty handle", "a pointer");
  }
  EXPECT_EQ(served.Refs(), 0);
}

TEST(RuntimeContract, DynamicCastGivesTheImplementationWithOneReference) {
  vortest::FakeObject object;
  object.Serve<VORIRshParameter>();
  VORBaseUnknown* found =
      VORSysDynamicCast(VORIRshParameter::MetaObject(), &object, "VORIRshParameter");
  ASSERT_EQ(found, static_cast<VORBaseUnknown*>(object.As<VORIRshParameter>()))
      << Fault("VORSysDynamicCast does not give the object's implementation of the type",
               "the implementation", found ? "another pointer" : "null");
  EXPECT_EQ(object.Refs(), 1) << Fault("VORSysDynamicCast does not give one reference",
                                       "1 reference for the caller", object.Refs());
  found->Release();
  EXPECT_EQ(VORSysDynamicCast(VORIRshShader::MetaObject(), &object, "VORIRshShader"), nullptr)
      << Fault("VORSysDynamicCast gives an object a type it lacks", "null", "a pointer");
  EXPECT_EQ(VORSysDynamicCast(VORIRshParameter::MetaObject(), nullptr, "VORIRshParameter"), nullptr)
      << Fault("VORSysDynamicCast gives something for null", "null", "a pointer");
  EXPECT_EQ(object.Refs(), 0);
}

TEST(RuntimeContract, RawCollectionsHoldTheirElementsAtPositionsFromOne) {
  int a = 0, b = 0;
  auto* pointers = new VORRawCollPV();
  pointers->Append(&a);
  pointers->Append(&b);
  ASSERT_EQ(pointers->Size(), 2) << Fault("VORRawCollPV::Size does not count", 2, pointers->Size());
  // Stopped at the first wrong answer, as a position out of range may end the process.
  ASSERT_EQ((*pointers)[1], &a) << Fault("VORRawCollPV positions do not start at 1",
                                         "the first element at 1",
                                         (*pointers)[1] == &b ? "the second" : "another");
  EXPECT_EQ((*pointers)[2], &b) << Fault("VORRawCollPV positions do not run to Size()",
                                         "the second element at 2", "another");
  delete static_cast<VORCollecRoot*>(pointers);
}

// The int collection as the library reads a parameter's tags: positions 1 to Size(), and
// Locate's first position at or after the start, 0 when there is none.
TEST(RuntimeContract, IntCollectionReadsFromOne) {
  const int values[] = {5, 7, 5, 9};
  const VORRawCollint tags = VORRshRuntime::MakeIntCollection(values, 4);
  ASSERT_EQ(tags.Size(), 4) << Fault("VORRawCollint::Size does not count", 4, tags.Size());
  ASSERT_EQ(tags[1], 5) << Fault("VORRawCollint positions do not start at 1", "5 at position 1",
                                 tags[1]);
  EXPECT_EQ(tags[4], 9) << Fault("VORRawCollint positions do not run to Size()", "9 at 4", tags[4]);
  struct Search {
    int Value, Start, Position;
  };
  for (const Search& search : {Search{5, 1, 1}, Search{5, 2, 3}, Search{5, 3, 3}, Search{5, 4, 0},
                               Search{9, 4, 4}, Search{7, 1, 2}, Search{8, 1, 0}}) {
    const int found = tags.Locate(search.Value, search.Start);
    EXPECT_EQ(found, search.Position)
        << Fault("VORRawCollint::Locate(" + std::to_string(search.Value) + ", " +
                     std::to_string(search.Start) + ") on [5 7 5 9] answers wrongly",
                 search.Position, found);
  }
}

// The hash table's Insert, through the comparison it is given (elements equal by the int they
// point to, so that an equal element is not always the same pointer), with hashes that spread
// the elements, that put a few in each bucket, and that put them all in one.
TEST(RuntimeContract, HashTableKeepsEveryDistinctElement) {
  using Hash = unsigned (*)(const void*);
  struct Hashing {
    const char* Name;
    Hash Function;
  };
  const Hashing hashings[] = {
      {"by value",
       [](const void* iElement) {
         return static_cast<unsigned>(*static_cast<const int*>(iElement));
       }},
      {"by value modulo 3",
       [](const void* iElement) {
         return static_cast<unsigned>(*static_cast<const int*>(iElement) % 3);
       }},
      {"one hash for all", [](const void*) { return 7u; }},
  };
  constexpr int kCount = 40;  // past the initial size, so that the table grows
  int elements[kCount], twins[kCount];
  for (int i = 0; i < kCount; ++i) elements[i] = twins[i] = i;
  for (const Hashing& hashing : hashings) {
    SCOPED_TRACE(std::string("hash ") + hashing.Name);
    VORHashTable set(
        hashing.Function,
        [](const void* iLeft, const void* iRight) {
          return *static_cast<const int*>(iLeft) == *static_cast<const int*>(iRight) ? 0 : 1;
        },
        4);
    for (int i = 0; i < kCount; ++i)
      EXPECT_NE(set.Insert(&elements[i]), 0)
          << Fault("VORHashTable::Insert does not add a new element",
                   "non-zero for element " + std::to_string(i), 0);
    for (int i = 0; i < kCount; ++i) {
      EXPECT_EQ(set.Insert(&elements[i]), 0) << Fault(
          "VORHashTable::Insert does not keep every distinct element (one whose hash collides "
          "with another's, or met as the table grows)",
          "0 for element " + std::to_string(i) + " inserted again", "non-zero");
      EXPECT_EQ(set.Insert(&twins[i]), 0)
          << Fault("VORHashTable::Insert does not compare with the function given",
                   "0 for an element equal to element " + std::to_string(i), "non-zero");
    }
  }
}

// The 8-bit string's equality with a text: the content, every byte and the length.
TEST(RuntimeContract, StringEqualsItsTextByContent) {
  struct Comparison {
    const char* Text;
    bool Equal;
  };
  VORString held;
  VORRshRuntime::AssignText(held, "ab", 2);
  for (const Comparison& c :
       {Comparison{"ab", true}, Comparison{"ac", false}, Comparison{"bb", false},
        Comparison{"a", false}, Comparison{"abc", false}, Comparison{"", false}}) {
    EXPECT_EQ(held == c.Text, c.Equal) << Fault(
        std::string("VORString::operator== ") +
            (c.Equal ? "does not equal like texts" : "equals unlike texts"),
        "\"ab\" == " + Quoted(c.Text) + (c.Equal ? " true" : " false"), c.Equal ? "false" : "true");
  }
  EXPECT_STREQ(held.ConvertToChar(), "ab") << Fault(
      "VORString::ConvertToChar does not give the content", "\"ab\"", Quoted(held.ConvertToChar()));
}

// The elements of a raw pointer collection, as indices into `iElements` (-1 for another pointer).
std::vector<int> Contents(const VORRawCollPV& iCollection, void* const* iElements, int iCount) {
  std::vector<int> contents;
  for (int pos = 1; pos <= iCollection.Size(); ++pos) {
    int index = -1;
    for (int i = 0; i < iCount; ++i)
      if (iCollection[pos] == iElements[i]) index = i;
    contents.push_back(index);
  }
  return contents;
}

std::string Text(const std::vector<int>& iContents) {
  std::string text = "[";
  for (std::size_t i = 0; i < iContents.size(); ++i)
    text += (i ? " " : "") + (iContents[i] < 0 ? std::string("?") : std::to_string(iContents[i]));
  return text + "]";
}

// The operations the pointer lists hand over to VORRawCollPV unchanged, each on the collection
// [0 1 2] of three distinct pointers: what each answers and what it leaves.
struct RawOperation {
  const char* Name;
  int (*Run)(VORRawCollPV& ioCollection, void* const* iElements);
  int Answer;
  std::vector<int> Left;
};

TEST(RuntimeContract, RawCollectionOperationsOfThePointerLists) {
  int values[4] = {};
  void* elements[4] = {&values[0], &values[1], &values[2], &values[3]};
  const std::vector<RawOperation> operations = {
      {"Append(pointer) (the new size)",
       [](VORRawCollPV& c, void* const* e) { return c.Append(e[3]); },
       4,
       {0, 1, 2, 3}},
      {"Append(collection) (the new size)",
       [](VORRawCollPV& c, void* const*) { return c.Append(VORRawCollPV(c)); },
       6,
       {0, 1, 2, 0, 1, 2}},
      {"InsertAt(2, pointer) (the new size)",
       [](VORRawCollPV& c, void* const* e) { return c.InsertAt(2, e[3]); },
       4,
       {0, 3, 1, 2}},
      {"Locate(pointer, 2) (its position)",
       [](VORRawCollPV& c, void* const* e) { return c.Locate(e[2], 2); },
       3,
       {0, 1, 2}},
      {"NbOccur(pointer)",
       [](VORRawCollPV& c, void* const* e) { return c.NbOccur(e[1]); },
       1,
       {0, 1, 2}},
      {"RemoveValue(pointer) (its former position)",
       [](VORRawCollPV& c, void* const* e) { return c.RemoveValue(e[1]); },
       2,
       {0, 2}},
      {"RemovePosition(1, 2) (the number removed)",
       [](VORRawCollPV& c, void* const*) { return c.RemovePosition(1, 2u); },
       2,
       {2}},
      {"Swap(1, 3)",
       [](VORRawCollPV& c, void* const*) {
         c.Swap(1, 3);
         return 0;
       },
       0,
       {2, 1, 0}},
      {"Size(5, filler) (the new size)",
       [](VORRawCollPV& c, void* const* e) { return c.Size(5, e[3]); },
       5,
       {0, 1, 2, 3, 3}},
      {"RemoveAll(KeepMemory)",
       [](VORRawCollPV& c, void* const*) {
         c.RemoveAll(VORCollec::KeepMemory);
         return c.Size();
       },
       0,
       {}},
      {"RemoveAll(ReleaseMemory), then Append(pointer)",
       [](VORRawCollPV& c, void* const* e) {
         c.RemoveAll(VORCollec::ReleaseMemory);
         return c.Size() + c.Append(e[3]);
       },
       1,
       {3}},
  };
  EXPECT_EQ(static_cast<int>(VORCollec::ReleaseMemory), 1) << Fault(
      "VORCollec::ReleaseMemory is not the value 1", 1, static_cast<int>(VORCollec::ReleaseMemory));
  for (const RawOperation& operation : operations) {
    VORRawCollPV collection(elements, 3);
    ASSERT_EQ(Contents(collection, elements, 4), (std::vector<int>{0, 1, 2}))
        << Fault("VORRawCollPV(array, count) does not hold the array's pointers in order",
                 "[0 1 2]", Text(Contents(collection, elements, 4)));
    const int answer = operation.Run(collection, elements);
    const std::vector<int> left = Contents(collection, elements, 4);
    EXPECT_EQ(answer, operation.Answer)
        << Fault(std::string("VORRawCollPV::") + operation.Name + " answers wrongly on [0 1 2]",
                 operation.Answer, answer);
    EXPECT_EQ(left, operation.Left)
        << Fault(std::string("VORRawCollPV::") + operation.Name + " leaves [0 1 2] wrong",
                 Text(operation.Left), Text(left));
  }
}

// Subscriber callbacks as the kit binding reaches them (Subscribe, Dispatch, SubscriptionsOn),
// and the contract's RemoveSubscriberCallbacks, which drops one subscriber's callbacks on one
// publisher and nothing else.
struct Received {
  VORBaseUnknown* Publisher = nullptr;
  std::string Event;
  VORNotification* Notification = nullptr;
  int Calls = 0;
};

void Receive(VORBaseUnknown* iPublisher, const char* iEvent, VORNotification* iNotification,
             void* iData) {
  auto* received = static_cast<Received*>(iData);
  received->Publisher = iPublisher;
  received->Event = iEvent ? iEvent : "";
  received->Notification = iNotification;
  ++received->Calls;
}

TEST(RuntimeContract, SubscriberCallbacksAreCalledListedAndRemoved) {
  vortest::FakeObject publisher, otherPublisher, subscriber, otherSubscriber;
  Received mine, theirs, elsewhere, otherEvent;
  VORRshRuntime::Subscribe(&subscriber, &publisher, "Changed", &Receive, &mine);
  VORRshRuntime::Subscribe(&otherSubscriber, &publisher, "Changed", &Receive, &theirs);
  VORRshRuntime::Subscribe(&subscriber, &otherPublisher, "Changed", &Receive, &elsewhere);
  VORRshRuntime::Subscribe(&otherSubscriber, &publisher, "Moved", &Receive, &otherEvent);
  const std::size_t listed = VORRshRuntime::SubscriptionsOn(&publisher).size();
  EXPECT_EQ(listed, 3u) << Fault(
      "listing of subscriptions (binding: SubscriptionsOn) does not "
      "give what was subscribed on a publisher",
      3, listed);
  VORNotification change(0);
  const int called = VORRshRuntime::Dispatch(&publisher, "Changed", &change);
  EXPECT_EQ(elsewhere.Calls, 0) << Fault(
      "raising of an event (binding: Dispatch) calls callbacks registered on another publisher",
      "no call there", "calls there: " + std::to_string(elsewhere.Calls));
  EXPECT_EQ(otherEvent.Calls, 0) << Fault(
      "raising of an event (binding: Dispatch) calls callbacks registered for another event",
      "no call for \"Moved\"", "calls for it: " + std::to_string(otherEvent.Calls));
  EXPECT_TRUE(mine.Calls == 1 && theirs.Calls == 1) << Fault(
      "raising of an event (binding: Dispatch) does not call every "
      "callback registered for it",
      "each of the two called once",
      "calls: " + std::to_string(mine.Calls) + " and " + std::to_string(theirs.Calls));
  EXPECT_EQ(called, 2) << Fault(
      "raising of an event (binding: Dispatch) does not answer how many callbacks it called", 2,
      called);
  EXPECT_EQ(mine.Notification, &change) << Fault(
      "raising of an event (binding: Dispatch) does not hand the callback the "
      "notification raised",
      "the notification", mine.Notification ? "another" : "null");
  EXPECT_EQ(mine.Publisher, &publisher);
  EXPECT_EQ(mine.Event, "Changed");
  RemoveSubscriberCallbacks(&subscriber, &publisher);
  const std::size_t left = VORRshRuntime::SubscriptionsOn(&publisher).size();
  EXPECT_EQ(left, 2u) << Fault(
      "RemoveSubscriberCallbacks does not drop exactly that "
      "subscriber's callbacks on that publisher",
      "2 subscriptions left", left);
  EXPECT_EQ(VORRshRuntime::SubscriptionsOn(&otherPublisher).size(), 1u)
      << Fault("RemoveSubscriberCallbacks drops callbacks on another publisher", 1,
               VORRshRuntime::SubscriptionsOn(&otherPublisher).size());
  RemoveSubscriberCallbacks(&otherSubscriber, &publisher);
  RemoveSubscriberCallbacks(&subscriber, &otherPublisher);
  EXPECT_EQ(VORRshRuntime::SubscriptionsOn(&publisher).size(), 0u);
  EXPECT_EQ(publisher.Refs(), 0);
  EXPECT_EQ(subscriber.Refs(), 0);
}

// One subscription made through the runtime binding (AddSubscription) and removed alone by its
// token (RemoveSubscription), as a subscription revoker does: the same subscriber's other
// subscription on that publisher stays, and a token used again removes nothing more.
TEST(RuntimeContract, SubscriptionTokenRemovesThatSubscriptionAlone) {
  vortest::FakeObject publisher, subscriber;
  Received first, second;
  const VORRshRuntime::SubscriptionToken firstToken =
      VORRshRuntime::AddSubscription(&subscriber, &publisher, "Changed", &Receive, &first);
  const VORRshRuntime::SubscriptionToken secondToken =
      VORRshRuntime::AddSubscription(&subscriber, &publisher, "Changed", &Receive, &second);
  VORRshRuntime::RemoveSubscription(&publisher, firstToken);
  VORRshRuntime::RemoveSubscription(&publisher, firstToken);
  const std::size_t left = VORRshRuntime::SubscriptionsOn(&publisher).size();
  EXPECT_EQ(left, 1u) << Fault(
      "removal of a subscription by its token (binding: RemoveSubscription) does not remove "
      "exactly the one subscription the token names",
      "1 subscription left", left);
  VORNotification change(0);
  VORRshRuntime::Dispatch(&publisher, "Changed", &change);
  EXPECT_EQ(first.Calls, 0);
  EXPECT_EQ(second.Calls, 1);
  VORRshRuntime::RemoveSubscription(&publisher, secondToken);
  EXPECT_EQ(VORRshRuntime::SubscriptionsOn(&publisher).size(), 0u);
}

// A callback that an earlier callback of the same raise removes (as a subscriber that goes
// removes its own) is not called later in that raise.
struct Remover {
  VORBaseUnknown* Publisher;
  VORBaseUnknown* Removed;
};

void RemoveOther(VORBaseUnknown*, const char*, VORNotification*, void* iRemover) {
  const auto* remover = static_cast<Remover*>(iRemover);
  RemoveSubscriberCallbacks(remover->Removed, remover->Publisher);
}

TEST(RuntimeContract, CallbackRemovedDuringARaiseIsNotCalledLaterInIt) {
  vortest::FakeObject publisher, first, removed;
  Remover remover{&publisher, &removed};
  Received received;
  VORRshRuntime::Subscribe(&first, &publisher, "Changed", &RemoveOther, &remover);
  VORRshRuntime::Subscribe(&removed, &publisher, "Changed", &Receive, &received);
  VORNotification change(0);
  const int called = VORRshRuntime::Dispatch(&publisher, "Changed", &change);
  EXPECT_EQ(received.Calls, 0) << Fault(
      "raising of an event (binding: Dispatch) calls a callback that an earlier callback of the "
      "same raise removed",
      "no call", received.Calls);
  EXPECT_EQ(called, 1);
  RemoveSubscriberCallbacks(&first, &publisher);
}

TEST(RuntimeContract, StringsStartEmptyAndUnicodeMovesLeaveNoContent) {
  const VORString empty;
  EXPECT_STREQ(empty.ConvertToChar(), "")
      << Fault("VORString does not start empty", "\"\"", Quoted(empty.ConvertToChar()));
  EXPECT_TRUE(empty == "") << Fault("VORString::operator== does not equal like texts", "true",
                                    "false");
  EXPECT_FALSE(empty == "x") << Fault("VORString::operator== equals unlike texts", "false", "true");
  // A move takes the content over and leaves the source without content; a move assignment
  // exchanges the two contents; a string left without content can be assigned and destroyed.
  using VORRshRuntime::MakeUnicodeText;
  using VORRshRuntime::UnicodeTextOf;
  const auto quoted = [](const std::u16string& iUnits) {
    std::string text = "\"";
    for (char16_t unit : iUnits) text += unit < 0x80 ? static_cast<char>(unit) : '?';
    return text + "\"";
  };
  VORUnicodeString first = MakeUnicodeText(u"gloss");
  VORUnicodeString moved(std::move(first));
  EXPECT_EQ(UnicodeTextOf(moved), u"gloss")
      << Fault("VORUnicodeString's move construction does not take the content over", "\"gloss\"",
               quoted(UnicodeTextOf(moved)));
  // NOLINTNEXTLINE(bugprone-use-after-move): the source of a move holds no content
  EXPECT_EQ(UnicodeTextOf(first), u"")
      << Fault("VORUnicodeString's move construction leaves content in the source", "\"\"",
               quoted(UnicodeTextOf(first)));  // NOLINT(bugprone-use-after-move)
  VORUnicodeString copy(moved);
  VORUnicodeString tint = MakeUnicodeText(u"tint");
  tint = std::move(copy);
  EXPECT_EQ(UnicodeTextOf(tint), u"gloss");
  // NOLINTNEXTLINE(bugprone-use-after-move): a move assignment exchanges the contents
  EXPECT_EQ(UnicodeTextOf(copy), u"tint")
      << Fault("VORUnicodeString's move assignment does not exchange the two contents",
               "\"tint\" in the source", quoted(UnicodeTextOf(copy)));  // NOLINT
  first = copy;  // NOLINT(bugprone-use-after-move): a string without content is assigned
  EXPECT_EQ(UnicodeTextOf(first), u"tint");
}

TEST(RuntimeContract, FatalReportDoesNotReturn) {
  // Through the seam the report handed over is matched too; without it, only the ending.
  // A report that returns ends the process through the seam with a status of its own.
  const auto endedByTheReport = [](int iStatus) {
    return !testing::ExitedWithCode(seam::kFatalReportReturned)(iStatus);
  };
  EXPECT_EXIT(VORFatalError("stop here", nullptr, nullptr, nullptr, "unit", 7), endedByTheReport,
              seam::Active() ? seam::FatalReport("stop here", "unit", 7) : std::string())
      << Fault("VORFatalError returned", "the process ended with the report", "a return");
}

#if defined(VORRSH_EXPORT_PROBE)
// The names an ELF module defines in its dynamic symbol table, demangled; empty with `oError`
// set when the file cannot be read as one.
std::vector<std::string> ExportedNames(const std::string& iPath, std::string& oError) {
  std::ifstream file(iPath, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
  // A record of the file at an offset, when the file holds it whole.
  const auto read = [&](auto& oRecord, std::uint64_t iOffset) {
    if (iOffset > bytes.size() || bytes.size() - iOffset < sizeof oRecord) return false;
    std::memcpy(&oRecord, bytes.data() + iOffset, sizeof oRecord);
    return true;
  };
  Elf64_Ehdr header{};
  if (!read(header, 0) || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
      header.e_ident[EI_CLASS] != ELFCLASS64) {
    oError = iPath + " is not a 64-bit ELF file";
    return {};
  }
  std::vector<std::string> names;
  for (unsigned i = 0; i < header.e_shnum; ++i) {
    Elf64_Shdr symbols{}, strings{};
    if (!read(symbols, header.e_shoff + std::uint64_t{i} * header.e_shentsize) ||
        symbols.sh_type != SHT_DYNSYM || symbols.sh_entsize == 0 ||
        !read(strings, header.e_shoff + std::uint64_t{symbols.sh_link} * header.e_shentsize))
      continue;
    for (std::uint64_t at = 0; at + symbols.sh_entsize <= symbols.sh_size;
         at += symbols.sh_entsize) {
      Elf64_Sym symbol{};
      if (!read(symbol, symbols.sh_offset + at) || symbol.st_shndx == SHN_UNDEF ||
          ELF64_ST_BIND(symbol.st_info) == STB_LOCAL || symbol.st_name >= strings.sh_size ||
          strings.sh_offset + strings.sh_size > bytes.size())
        continue;
      const char* name = bytes.data() + strings.sh_offset + symbol.st_name;
      int status = 0;
      char* demangled = abi::__cxa_demangle(name, nullptr, nullptr, &status);
      names.emplace_back(status == 0 ? demangled : name);
      std::free(demangled);  // NOLINT(cppcoreguidelines-no-malloc): the demangler's buffer
    }
  }
  if (names.empty()) oError = iPath + " has no dynamic symbol table";
  return names;
}
#endif

// A module built from the framework's headers and the two bindings (the check's probe, built at
// -O0 with default visibility and its inline members not hidden) exports nothing of the
// framework's: no member of its classes, none of its functions and data, none of the bindings'
// inline functions, no hash or order of its handles. Left aside: the probe's own entries, the
// standard library's templates it instantiates over the framework's types (its own code, with the
// module's visibility, the framework's classes being unmarked), and
// the vtables and type information of the framework's classes, which a module emits for any
// class whose virtual operations are all inline and which resolve to the library's own.
TEST(RuntimeContract, ModuleBuiltWithTheBindingsExportsNothingOfTheFramework) {
#if defined(VORRSH_EXPORT_PROBE)
  // Beside this program, in the build tree as in the installed check.
  char self[4096] = {};
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
  std::string probe = self;
  probe = probe.substr(0, probe.rfind('/') + 1) + VORRSH_EXPORT_PROBE;
  std::string error;
  const std::vector<std::string> names = ExportedNames(probe, error);
  ASSERT_TRUE(error.empty()) << error;
  const std::regex framework("VORI[A-Z]|VORRsh|VORList|IID_VOR");
  const std::regex probeEntry("VORRshExportProbe(Bindings|Helpers)?");
  const std::regex classData("(vtable|typeinfo|typeinfo name) for .*");
  const std::regex standardTemplate("(^| )[^ ]*(std|__gnu_cxx)::[^ (]*(<|::)");
  // The members of the handles' own hash and order, not a template that takes them as arguments.
  const std::regex handleHashOrOrder("(^| )std::(hash|less)<VOR[^<>]*>::");
  std::string exported;
  int count = 0;
  for (const std::string& name : names)
    if ((std::regex_search(name, framework) && !std::regex_match(name, probeEntry) &&
         !std::regex_match(name, classData) && !std::regex_search(name, standardTemplate)) ||
        std::regex_search(name, handleHashOrOrder)) {
      exported += "\n  " + name;
      ++count;
    }
  EXPECT_EQ(count, 0) << Fault(
      "bindings leave their inline code, or the framework's, visible to other modules",
      "nothing of the framework's exported by a module built with them",
      std::to_string(count) + " symbols:" + exported);
#else
  GTEST_SKIP() << "only an ELF module built with GCC or clang is read for its exports";
#endif
}

}  // namespace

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

#include <cstring>
#include <string>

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
  // The positions computed below count library calls only. One call from elsewhere left in the
  // list would shift each record after it.
  for (const Call& call : seam::Calls())
    if (call.FromLibrary) atLoad.push_back(call);
  // This has to be fatal, because the loop indexes the list without further checks. With sixteen
  // interfaces it expects 48 calls, and the last one read is 3 * 15 + 2 = 47.
  ASSERT_EQ(atLoad.size(), 3 * std::size(kExpectedInterfaces))
      << "the library's registration hands the runtime AddDictionary, SetFWname and one "
         "VORFillDictionary record per interface, sixteen interfaces";
  // Interface i owns the calls 3i to 3i + 2, so the table must list the interfaces in the order
  // the library registers them. The third entry, i = 2, is checked against calls 6, 7 and 8.
  for (std::size_t i = 0; i < std::size(kExpectedInterfaces); ++i) {
    const ExpectedInterface& itf = kExpectedInterfaces[i];
    SCOPED_TRACE(std::string("registration #") + std::to_string(i + 1) + ": " + itf.Name);
    // The descriptor is filed and named (the library names it first, so that the dictionary
    // never holds it half made), then its registration record is built.
    const bool namedFirst = atLoad[3 * i].Operation == Call::SetFWname;
    // Either order of filing and naming is accepted. For i = 2 with naming first, the filing is
    // call 7 and the naming call 6; otherwise they are 6 and 7. If call 6 is neither, it is taken
    // as the filing and the operation check below stops the test.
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
    // Comparing pointers here, and again for the record and for MetaObject(), ties all the calls
    // of one registration to a single descriptor. Equal names or identifiers alone would not show
    // that.
    EXPECT_EQ(named.MetaObject, filed.MetaObject);
    ASSERT_EQ(record.Operation, Call::FillDictionary);
    EXPECT_EQ(BytesOf(record.ClassId), GuidBytesOfText(itf.IdText));
    EXPECT_TRUE(SameId(record.ClassKind, CLSID_VORMetaClass));
    EXPECT_EQ(record.MetaObject, filed.MetaObject);
    EXPECT_TRUE(record.NullsAsGiven);
    EXPECT_EQ(itf.MetaObject(), filed.MetaObject) << "MetaObject() returns the filed descriptor";
  }
  // Descriptors known by name are made on first use. This therefore holds only if no such request
  // is on record yet, whether made by a static initialiser or by an earlier test.
  EXPECT_EQ(Count(Call::RetrieveMetaObject), 0u) << "nothing is requested by name at load";
}

// --- descriptors of the interfaces ------------------------------------------------------------

TEST_F(Conformance, InterfaceDescriptorsHoldTheirIdentifierAndName) {
  // The load has already filed the interfaces, so the count is taken here as a baseline. The last
  // check of the test compares against it rather than against zero.
  const std::size_t filings = Count(Call::AddDictionary);
  for (const ExpectedInterface& itf : kExpectedInterfaces) {
    SCOPED_TRACE(std::string("interface ") + itf.Name);
    VORMetaClass* meta = itf.MetaObject();
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(BytesOf(VORRshRuntime::ClassIdOf(meta)), GuidBytesOfText(itf.IdText))
        << "your runtime's VORMetaClass does not hold the identifier it was constructed with "
           "(binding: ClassIdOf)";
    EXPECT_STREQ(VORRshRuntime::ClassNameOf(meta), itf.Name)
        << "your runtime's VORMetaClass does not hold the name it was constructed with "
           "(binding: ClassNameOf)";
    // Addresses are compared, not values: ClassId() must return a reference to the identifier
    // inside the descriptor, and a copy with equal bytes would fail.
    EXPECT_EQ(&itf.ClassId(), &VORRshRuntime::ClassIdOf(meta));
    EXPECT_STREQ(itf.ClassName(), itf.Name);
    // Any nonzero answer counts as yes. The three names work together: the class's own and its
    // base's must be accepted, and the unknown one catches an implementation that says yes to
    // everything.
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

// Follows one class from no request, through its first use, to the stored descriptor. It needs a
// record with no earlier request for the same name, so it can succeed only once per class on one
// record. It returns void because the fatal assertions inside require that.
void ExpectOneRequest(const NamedClass& iClass) {
  SCOPED_TRACE(std::string("class known by name ") + iClass.Name);
  // Reads the record afresh on each call, so the same lambda serves before the first use, after it
  // and after the second. Filtering by name keeps requests for other classes out of the counts.
  auto requestsFor = [&] {
    std::vector<Call> found;
    for (const Call& call : seam::LibraryCalls(Call::RetrieveMetaObject))
      if (call.Name == iClass.Name) found.push_back(call);
    return found;
  };
  ASSERT_TRUE(requestsFor().empty()) << "the descriptor exists before its first request";
  // This is the call that creates the descriptor. Asking for the name first shows that ClassName()
  // alone is enough to trigger the request; MetaObject() below must then find the result already
  // stored.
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
  // The test itself repeats the request with the same arguments. It comes after the library's
  // requests have been counted, and the runtime must answer with the descriptor it gave before
  // rather than a second one.
  EXPECT_EQ(fct_RetrieveMetaObject(iClass.Name, VORRshRuntime::kImplementationClass, iClass.Base(),
                                   "VORNull", "VORRshInterfaces", iClass.Size),
            request.MetaObject)
      << "your runtime's fct_RetrieveMetaObject does not keep one descriptor per class name";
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

TEST(RuntimeContract, RootGivesItsIdentityWithOneReference) {
  auto* object = new VORBaseUnknown();  // one reference, the creator's
  object->AddRef();                     // and one that keeps it alive whatever the runtime does
  void* identity = nullptr;
  ASSERT_GE(object->QueryInterface(CLSID_VORBaseUnknown, &identity), 0)
      << "your runtime's VORBaseUnknown::QueryInterface does not answer CLSID_VORBaseUnknown";
  // The identity comes back as an untyped pointer, so the object is converted to IUnknown* first;
  // comparing a pointer to another base could give a different address.
  EXPECT_EQ(identity, static_cast<IUnknown*>(object));
  // The count is 1 at creation, 2 after AddRef and 3 after the query, so the releases give 2 and
  // then 1, and the last one gives up the creator's reference. A query that added no reference
  // would show up here as 1.
  EXPECT_EQ(object->Release(), 2u)
      << "your runtime's VORBaseUnknown::QueryInterface does not give one reference";
  EXPECT_EQ(object->Release(), 1u);
  object->Release();
  EXPECT_NE(VORBaseUnknown::MetaObject(), nullptr);
  EXPECT_NE(VORBaseUnknown::MetaObject()->IsAKindOf("VORBaseUnknown"), 0);
}

TEST(RuntimeContract, HandleCountsOneReferencePerHolder) {
  // The object is local and its count starts at zero, each handle adding one. The inner scope ends
  // both handles before the object, so their releases can be checked while it still exists.
  vortest::FakeObject object;
  {
    VORBaseUnknown_var first(&object);
    EXPECT_EQ(object.Refs(), 1) << "your runtime's VORBaseUnknown_var does not AddRef";
    VORBaseUnknown_var second;
    EXPECT_TRUE(!second) << "your runtime's empty VORBaseUnknown_var is not empty";
    second = first;
    EXPECT_EQ(object.Refs(), 2) << "your runtime's VORBaseUnknown_var::operator= does not count";
    EXPECT_FALSE(!second);
    EXPECT_EQ(second != &object, 0);
    EXPECT_NE(second != nullptr, 0);
    EXPECT_EQ(sizeof(VORBaseUnknown_var), sizeof(void*));
  }
  EXPECT_EQ(object.Refs(), 0) << "your runtime's ~VORBaseUnknown_var does not Release";
  // The cast gives the null a type, so the handle is built from a VORBaseUnknown* and goes through
  // the conversion to the interface, which must leave it empty.
  VORIRshParameter_var cast(static_cast<VORBaseUnknown*>(nullptr));
  EXPECT_TRUE(!cast) << "your runtime's VORBaseUnknown_var::CastTo gives something for null";
}

TEST(RuntimeContract, DynamicCastGivesTheImplementationWithOneReference) {
  vortest::FakeObject object;
  object.Serve<VORIRshParameter>();
  VORBaseUnknown* found =
      VORSysDynamicCast(VORIRshParameter::MetaObject(), &object, "VORIRshParameter");
  ASSERT_EQ(found, static_cast<VORBaseUnknown*>(object.As<VORIRshParameter>()))
      << "your runtime's VORSysDynamicCast does not give the object's implementation of the type";
  EXPECT_EQ(object.Refs(), 1) << "your runtime's VORSysDynamicCast does not give one reference";
  // Gives back the reference the cast returned. The final count of zero then also shows that the
  // two failed casts left no reference behind.
  found->Release();
  EXPECT_EQ(VORSysDynamicCast(VORIRshShader::MetaObject(), &object, "VORIRshShader"), nullptr)
      << "your runtime's VORSysDynamicCast gives an object a type it lacks";
  EXPECT_EQ(VORSysDynamicCast(VORIRshParameter::MetaObject(), nullptr, "VORIRshParameter"), nullptr)
      << "your runtime's VORSysDynamicCast gives something for null";
  EXPECT_EQ(object.Refs(), 0);
}

TEST(RuntimeContract, RawCollectionsHoldTheirElementsAtPositionsFromOne) {
  int a = 0, b = 0;
  auto* pointers = new VORRawCollPV();
  pointers->Append(&a);
  pointers->Append(&b);
  EXPECT_EQ(pointers->Size(), 2) << "your runtime's VORRawCollPV::Size does not count";
  EXPECT_EQ((*pointers)[1], &a) << "your runtime's VORRawCollPV positions do not start at 1";
  EXPECT_EQ((*pointers)[2], &b);
  // Deleting through the root class works only if its destructor is virtual, so this line also
  // relies on the runtime declaring it so.
  delete static_cast<VORCollecRoot*>(pointers);
  VORHashTable set(
      [](const void* iElement) {
        // The address is cut down to the width of unsigned. Distinct elements may therefore share
        // a hash value, and the comparison function, where 0 means equal, has to tell them apart.
        return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(iElement));
      },
      [](const void* iLeft, const void* iRight) { return iLeft == iRight ? 0 : 1; }, 4);
  EXPECT_NE(set.Insert(&a), 0) << "your runtime's VORHashTable::Insert does not add";
  EXPECT_EQ(set.Insert(&a), 0) << "your runtime's VORHashTable::Insert adds an equal element";
  EXPECT_NE(set.Insert(&b), 0);
}

TEST(RuntimeContract, StringsStartEmptyAndUnicodeMovesLeaveNoContent) {
  const VORString empty;
  EXPECT_STREQ(empty.ConvertToChar(), "") << "your runtime's VORString does not start empty";
  EXPECT_TRUE(empty == "");
  EXPECT_FALSE(empty == "x") << "your runtime's VORString::operator== equals unlike texts";
  VORUnicodeString first;
  // No expectation follows these moves. The point is that they compile and run, including the last
  // line, which assigns to a string that has been moved from, and that all three strings can then
  // be destroyed.
  VORUnicodeString moved(std::move(first));
  VORUnicodeString copy(moved);
  copy = std::move(moved);
  moved = copy;
}

// GoogleTest runs the report in a child process, so the fatal ending does not take this program
// with it. If VORFatalError returned, the child would reach the end of the statement and the test
// would fail.
TEST(RuntimeContract, FatalReportDoesNotReturn) {
  // Through the seam the report handed over is matched too; without it, only the ending.
  EXPECT_DEATH(VORFatalError("stop here", nullptr, nullptr, nullptr, "unit", 7),
               seam::Active() ? seam::FatalReport("stop here", "unit", 7) : std::string())
      << "your runtime's VORFatalError returned";
}

}  // namespace

// The stand-in's descriptors by name when memory runs out during the first request: the request
// throws std::bad_alloc and keeps nothing, and the next request makes the descriptor afresh.
#include "AllocationFailure.h"
#include "VORMetaClass.h"
#include "VORStandIn.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

namespace {

struct NamedRequest {
  const char* Name;
  const char* Framework;
};

// Failures name the case.
void PrintTo(const NamedRequest& iCase, std::ostream* oStream) { *oStream << iCase.Name; }

class NamedFirstRequest : public testing::TestWithParam<NamedRequest> {};

TEST_P(NamedFirstRequest, FailsWithoutTraceAtEveryAllocationThenSucceeds) {
  const NamedRequest& request = GetParam();
  VORMetaClass* got = nullptr;
  vortest::FailEachAllocationOfFirstRequest(
      [&] {
        got = fct_RetrieveMetaObject(request.Name, VORTypeImplementation,
                                     VORBaseUnknown::MetaObject(), "VORNull", request.Framework, 8);
      },
      [&] { EXPECT_EQ(VORStandIn::FindMetaObject(request.Name), nullptr); });
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(VORStandIn::FindMetaObject(request.Name), got);
  EXPECT_STREQ(got->GetName(), request.Name);
  EXPECT_STREQ(got->GetFWname(), request.Framework);
  EXPECT_EQ(got->GetBase(), VORBaseUnknown::MetaObject());
  // The descriptor kept is the one every later request gets.
  EXPECT_EQ(fct_RetrieveMetaObject(request.Name, VORTypeImplementation,
                                   VORBaseUnknown::MetaObject(), "VORNull", request.Framework, 8),
            got);
  for (const auto& entry : VORStandIn::DictionaryEntries())
    EXPECT_NE(entry.ClassName, request.Name);
}

// Short names stay within a string's own storage, long ones do not; both framework names too.
INSTANTIATE_TEST_SUITE_P(Names, NamedFirstRequest,
                         testing::Values(NamedRequest{"Short", "FW"},
                                         NamedRequest{"VORRshProbeNotificationWithALongName",
                                                      "VORRshInterfaces"}),
                         [](const testing::TestParamInfo<NamedRequest>& tested) {
                           return std::to_string(std::strlen(tested.param.Name));
                         });

// A descriptor holds its own copies of the identifier and the names it is given.
TEST(Descriptor, KeepsItsOwnCopiesOfIdentifierAndNames) {
  GUID id = {0x01020304, 0x0506, 0x0708, {9, 10, 11, 12, 13, 14, 15, 16}};
  char name[] = "VORIRshProbeCopied";
  char framework[] = "VORRshProbeFramework";
  VORMetaClass descriptor(&id, name, nullptr, nullptr, VORTypeInterface);
  descriptor.SetFWname(framework);
  const GUID original = id;
  id.Data1 = 0;
  name[0] = 'X';
  framework[0] = 'X';
  EXPECT_TRUE(VORIsEqualGUID(descriptor.GetClassId(), original));
  EXPECT_STREQ(descriptor.GetName(), "VORIRshProbeCopied");
  EXPECT_STREQ(descriptor.GetFWname(), "VORRshProbeFramework");
}

// A descriptor is a kind of its own class, of each base along the chain and of each second
// descriptor's classes.
TEST(Descriptor, IsAKindOfItsBasesAndItsSecondDescriptor) {
  VORMetaClass root(nullptr, "VORProbeRoot", nullptr, nullptr, VORTypeImplementation);
  VORMetaClass extra(nullptr, "VORProbeExtra", &root, nullptr, VORTypeExtension);
  VORMetaClass middle(nullptr, "VORProbeMiddle", &root, nullptr, VORTypeImplementation);
  VORMetaClass leaf(nullptr, "VORProbeLeaf", &middle, &extra, VORTypeImplementation);
  struct Case {
    const VORMetaClass& Descriptor;
    const char* Name;
    bool KindOf;
  };
  for (const Case& c : {Case{leaf, "VORProbeLeaf", true}, Case{leaf, "VORProbeMiddle", true},
                        Case{leaf, "VORProbeRoot", true}, Case{leaf, "VORProbeExtra", true},
                        Case{leaf, "VORProbeOther", false}, Case{middle, "VORProbeExtra", false},
                        Case{middle, "VORProbeLeaf", false}, Case{extra, "VORProbeRoot", true}})
    EXPECT_EQ(c.Descriptor.IsAKindOf(c.Name) != 0, c.KindOf)
        << c.Descriptor.GetName() << " of " << c.Name;
  EXPECT_EQ(leaf.IsAKindOf(nullptr), 0);
}

// The dictionary keeps its own copies too: the entries read the same after the caller's
// identifier, kind and names change.
TEST(Dictionary, KeepsItsOwnCopiesOfWhatItIsGiven) {
  GUID id = {0x0A0B0C0D, 0x1, 0x2, {3, 4, 5, 6, 7, 8, 9, 10}};
  GUID kind = CLSID_VORMetaClass;
  char name[] = "VORIRshProbeFiled";
  char accessor[] = "MetaObject";
  const GUID originalId = id;
  // Filed descriptors live until the process ends.
  auto* descriptor = new VORMetaClass(&id, name, nullptr, nullptr, VORTypeInterface);
  ASSERT_NE(descriptor, nullptr);
  AddDictionary(&id, &kind, name, accessor, nullptr, descriptor, nullptr, nullptr, 1, 0, 2,
                nullptr);
  const VORFillDictionary record(id, kind, descriptor, nullptr);
  id.Data1 = 0;
  kind.Data1 = 0;
  name[0] = 'X';
  accessor[0] = 'X';
  int found = 0;
  for (const auto& entry : VORStandIn::DictionaryEntries()) {
    if (entry.MetaObject != descriptor) continue;
    ++found;
    EXPECT_TRUE(VORIsEqualGUID(entry.ClassId, originalId));
    EXPECT_TRUE(VORIsEqualGUID(entry.Kind, CLSID_VORMetaClass));
    EXPECT_EQ(entry.ClassName, "VORIRshProbeFiled");
    if (entry.Source == VORStandIn::FilingSource::AddDictionary) {
      EXPECT_EQ(entry.AccessorName, "MetaObject");
    }
    EXPECT_TRUE(VORIsEqualGUID(entry.MetaObject->GetClassId(), originalId));
    EXPECT_STREQ(entry.MetaObject->GetName(), "VORIRshProbeFiled");
  }
  EXPECT_EQ(found, 2);
}

}  // namespace

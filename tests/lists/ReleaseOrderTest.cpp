// The order in which the handle lists give references back, observed on objects that note the
// moment their last reference goes; and handles that are the only owner of their object
// assigned to themselves.
#include "ListTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace listtest {
namespace {

/// An object that writes its name in a shared log when its last reference is given back.
class LoggedObject : public vortest::FakeObject {
public:
  LoggedObject(std::string iName, std::vector<std::string>& ioLog)
      : _Name(std::move(iName)), _Log(ioLog) {
    Serve<VORIRshParameter>();
    Serve<VORIRshParameterPrivate>();
  }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG result = FakeObject::Release();
    if (Refs() == 0) _Log.push_back(_Name);
    return result;
  }

private:
  std::string _Name;
  std::vector<std::string>& _Log;
};

// Builds a list holding the only references on objects A, B, C and D, runs one operation on it
// (and then, when asked, destroys it) and gives the order in which those objects lost their
// last reference meanwhile.
template <class List>
std::vector<std::string> LastReleasesOf(const std::function<void(List&)>& iOperation,
                                        bool iThroughDestruction) {
  using Handle = std::remove_reference_t<decltype(std::declval<List&>()[1])>;
  using Itf = std::remove_pointer_t<decltype(std::declval<Handle&>().Get())>;
  std::vector<std::string> log;
  std::vector<std::unique_ptr<LoggedObject>> objects;
  for (const char* name : {"A", "B", "C", "D"})
    objects.push_back(std::make_unique<LoggedObject>(name, log));
  std::vector<std::string> answer;
  {
    List list;
    for (auto& object : objects) list.Append(Handle(object->As<Itf>()));
    EXPECT_TRUE(log.empty());
    iOperation(list);
    answer = log;
  }
  if (iThroughDestruction) answer = log;
  for (auto& object : objects) EXPECT_EQ(object->Refs(), 0);
  return answer;
}

struct ReleaseCase {
  const char* Name;
  std::function<void(VORListValVORIRshParameter_var&)> OnParameters;
  std::function<void(VORListValVORIRshParameterPrivate_var&)> OnPrivates;
  bool ThroughDestruction;
  std::vector<std::string> Expected;
};

// Failures name the case.
void PrintTo(const ReleaseCase& iCase, std::ostream* oStream) { *oStream << iCase.Name; }

// One operation, written once for both lists.
template <class Operation>
ReleaseCase Case(const char* iName, Operation iOperation, bool iThroughDestruction,
                 std::vector<std::string> iExpected) {
  return {iName, iOperation, iOperation, iThroughDestruction, std::move(iExpected)};
}

template <class List>
using Same = std::remove_reference_t<List>;

const ReleaseCase kReleaseCases[] = {
    // Destruction and assignment give references back from the last element to the first.
    Case("Destructor", [](auto&) {}, true, {"D", "C", "B", "A"}),
    Case("AssignmentOfAnEmptyList", [](auto& list) { list = Same<decltype(list)>(); }, false,
         {"D", "C", "B", "A"}),
    Case("AssignmentOfAShorterList",
         [](auto& list) {
           Same<decltype(list)> other;
           other.Append(list[2]);
           list = other;
         },
         false, {"D", "C", "A"}),
    // Emptying, resizing down and removing the list from itself go from the first to the last.
    Case("RemoveAllReleasingMemory", [](auto& list) { list.RemoveAll(VORCollec::ReleaseMemory); },
         false, {"A", "B", "C", "D"}),
    Case("RemoveAllKeepingMemory", [](auto& list) { list.RemoveAll(VORCollec::KeepMemory); }, false,
         {"A", "B", "C", "D"}),
    Case("RemoveItself", [](auto& list) { list.Remove(list); }, false, {"A", "B", "C", "D"}),
    Case("SizeDownToOne", [](auto& list) { list.Size(1, nullptr); }, false, {"B", "C", "D"}),
};

class ReleaseOrder : public testing::TestWithParam<ReleaseCase> {};

TEST_P(ReleaseOrder, OfTheParameterList) {
  EXPECT_EQ(LastReleasesOf<VORListValVORIRshParameter_var>(GetParam().OnParameters,
                                                           GetParam().ThroughDestruction),
            GetParam().Expected);
}

TEST_P(ReleaseOrder, OfThePrivateList) {
  EXPECT_EQ(LastReleasesOf<VORListValVORIRshParameterPrivate_var>(GetParam().OnPrivates,
                                                                  GetParam().ThroughDestruction),
            GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Operations, ReleaseOrder, testing::ValuesIn(kReleaseCases),
                         [](const testing::TestParamInfo<ReleaseCase>& tested) {
                           return std::string(tested.param.Name);
                         });

// A handle, or a list slot, that holds the only reference on its object, assigned to itself
// (through every form of assignment): the object lives on with that one reference.
struct SelfAssignment {
  const char* Name;
  void (*Assign)(MortalObject& iObject);
};

// Failures name the case.
void PrintTo(const SelfAssignment& iCase, std::ostream* oStream) { *oStream << iCase.Name; }

const SelfAssignment kSelfAssignments[] = {
    {"RootHandle",
     [](MortalObject& o) {
       VORBaseUnknown_var handle(static_cast<VORBaseUnknown*>(&o));
       VORBaseUnknown_var& same = handle;
       handle = same;
       EXPECT_EQ(o.Deaths, 0);
       EXPECT_EQ(o.Refs(), 1);
       EXPECT_EQ(handle.operator!(), 0);
     }},
    {"RootHandleFromItsPointer",
     [](MortalObject& o) {
       VORBaseUnknown_var handle(static_cast<VORBaseUnknown*>(&o));
       handle = static_cast<VORBaseUnknown*>(&o);
       EXPECT_EQ(o.Deaths, 0);
       EXPECT_EQ(o.Refs(), 1);
     }},
    {"InterfaceHandle",
     [](MortalObject& o) {
       VORIRshParameter_var handle(P(o));
       VORIRshParameter_var& same = handle;
       handle = same;
       EXPECT_EQ(o.Deaths, 0);
       EXPECT_EQ(o.Refs(), 1);
       EXPECT_EQ(handle.Get(), P(o));
     }},
    {"InterfaceHandleFromItsPointer",
     [](MortalObject& o) {
       VORIRshParameterPrivate_var handle(PP(o));
       handle = handle.Get();
       EXPECT_EQ(o.Deaths, 0);
       EXPECT_EQ(o.Refs(), 1);
     }},
    {"ListSlot",
     [](MortalObject& o) {
       VORListValVORIRshParameter_var list;
       list.Append(VORIRshParameter_var(P(o)));
       list[1] = list[1];
       EXPECT_EQ(o.Deaths, 0);
       EXPECT_EQ(o.Refs(), 1);
       EXPECT_EQ(list[1].Get(), P(o));
     }},
};

class SoleOwner : public testing::TestWithParam<SelfAssignment> {};

TEST_P(SoleOwner, AssignedToItselfKeepsItsObject) {
  Objects objects;
  MortalObject& object = objects.Make();
  GetParam().Assign(object);
  EXPECT_EQ(objects.Refs(), 0);
  EXPECT_EQ(object.Deaths, 1);  // when the handle or the list finally went
}

INSTANTIATE_TEST_SUITE_P(Forms, SoleOwner, testing::ValuesIn(kSelfAssignments),
                         [](const testing::TestParamInfo<SelfAssignment>& tested) {
                           return std::string(tested.param.Name);
                         });

// A list longer than the distance at which its destruction asks for objects further on still
// gives back from the last element to the first.
TEST(ReleaseOrderOfALongList, DestructionGoesFromTheLastElementToTheFirst) {
  std::vector<std::string> log;
  std::vector<std::unique_ptr<LoggedObject>> objects;
  std::vector<std::string> expected;
  for (int i = 0; i < 20; ++i) {
    objects.push_back(std::make_unique<LoggedObject>(std::to_string(i), log));
    expected.insert(expected.begin(), std::to_string(i));
  }
  {
    VORListValVORIRshParameter_var list;
    for (auto& object : objects) list.Append(VORIRshParameter_var(object->As<VORIRshParameter>()));
    const VORListValVORIRshParameter_var copy(list);
    list.RemoveAll(VORCollec::ReleaseMemory);
    EXPECT_TRUE(log.empty());
  }
  EXPECT_EQ(log, expected);
}

}  // namespace
}  // namespace listtest

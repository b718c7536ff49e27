// What handles offer as ordinary C++: comparison, hashing and ordering by held pointer (as the
// handle lists compare), identity across interfaces, and the verbs that move a reference in or
// out without counting it. Built as C++20 with the suites and as C++17 on its own.
#include "VORTestKit.h"
#include "VORTestKitUnimplemented.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>

namespace {

using vortest::FakeObject;

// One object offering the private side on two facets (two pointers, one object), and another.
class HandleOperations : public testing::Test {
protected:
  HandleOperations() { _First.Serve<VORIRshParameter>(); }
  void TearDown() override {
    EXPECT_EQ(_First.Refs(), 0);
    EXPECT_EQ(_Other.Refs(), 0);
  }
  // The handles compared below: empty, the first facet twice, the second facet, another object.
  VORIRshParameterPrivate* Pointer(int iIndex) const {
    VORIRshParameterPrivate* const pointers[] = {nullptr, _FirstFacet, _FirstFacet, _SecondFacet,
                                                 _OtherFacet};
    return pointers[iIndex];
  }
  static constexpr int kHandles = 5;

  FakeObject _First;
  FakeObject _Other;
  VORIRshParameterPrivate* _FirstFacet = &_First.Serve<VORIRshParameterPrivate>();
  VORIRshParameterPrivate* _SecondFacet = &_First.Serve<VORIRshParameterPrivate>();
  VORIRshParameterPrivate* _OtherFacet = &_Other.Serve<VORIRshParameterPrivate>();
};

// Every pair of handles: == and != follow the held pointers, agree with the lists' operator==
// on one-element lists, with std::hash on equal handles, and std::less orders by the pointers.
TEST_F(HandleOperations, CompareHashAndOrderByHeldPointer) {
  for (int i = 0; i < kHandles; ++i) {
    for (int j = 0; j < kHandles; ++j) {
      SCOPED_TRACE(testing::Message() << "handles " << i << " and " << j);
      const VORIRshParameterPrivate_var left(Pointer(i));
      const VORIRshParameterPrivate_var right(Pointer(j));
      const bool same = Pointer(i) == Pointer(j);
      EXPECT_EQ(left == right, same);
      EXPECT_EQ(left != right, !same);
      EXPECT_EQ(left == Pointer(j), same);
      EXPECT_EQ(Pointer(j) == left, same);
      EXPECT_EQ(left != Pointer(j), !same);
      EXPECT_EQ(Pointer(j) != left, !same);

      VORListValVORIRshParameterPrivate_var leftList;
      VORListValVORIRshParameterPrivate_var rightList;
      leftList.Append(left);
      rightList.Append(right);
      EXPECT_EQ(leftList == rightList, same ? 1 : 0);

      if (same) {
        EXPECT_EQ(std::hash<VORIRshParameterPrivate_var>()(left),
                  std::hash<VORIRshParameterPrivate_var>()(right));
      }
      // NOLINTNEXTLINE(modernize-use-transparent-functors): the specialisation is under test.
      const std::less<VORIRshParameterPrivate_var> less;
      EXPECT_EQ(less(left, right), std::less<>()(static_cast<const void*>(Pointer(i)),
                                                 static_cast<const void*>(Pointer(j))));
    }
  }
}

TEST_F(HandleOperations, CompareWithNullptrBothWays) {
  const VORIRshParameterPrivate_var empty;
  const VORIRshParameterPrivate_var held(_FirstFacet);
  EXPECT_TRUE(empty == nullptr);
  EXPECT_TRUE(nullptr == empty);
  EXPECT_FALSE(empty != nullptr);
  EXPECT_FALSE(nullptr != empty);
  EXPECT_FALSE(held == nullptr);
  EXPECT_FALSE(nullptr == held);
  EXPECT_TRUE(held != nullptr);
  EXPECT_TRUE(nullptr != held);
}

// Standard containers keyed by handles hold one reference per element and find by pointer.
TEST_F(HandleOperations, ServeAsKeysOfStandardContainers) {
  {
    std::unordered_set<VORIRshParameterPrivate_var> hashed;
    std::set<VORIRshParameterPrivate_var> ordered;
    for (int i = 0; i < kHandles; ++i) {
      hashed.insert(VORIRshParameterPrivate_var(Pointer(i)));
      ordered.insert(VORIRshParameterPrivate_var(Pointer(i)));
    }
    EXPECT_EQ(hashed.size(), 4u);
    EXPECT_EQ(ordered.size(), 4u);
    EXPECT_EQ(hashed.count(VORIRshParameterPrivate_var(_SecondFacet)), 1u);
    EXPECT_EQ(ordered.count(VORIRshParameterPrivate_var(_OtherFacet)), 1u);
    EXPECT_EQ(_First.Refs(), 2 * 2);  // two facets, in two containers
    EXPECT_EQ(_Other.Refs(), 2);
  }
}

// Handles of different interfaces, or different pointers of one interface, on one object are the
// same object; every reference the identity queries take is given back.
TEST_F(HandleOperations, SameObjectThroughDifferentInterfacesAndPointers) {
  const VORIRshParameter_var parameter(_First.As<VORIRshParameter>());
  const VORIRshParameterPrivate_var first(_FirstFacet);
  const VORIRshParameterPrivate_var second(_SecondFacet);
  const VORIRshParameterPrivate_var other(_OtherFacet);
  const VORIRshParameterPrivate_var empty;
  EXPECT_NE(first, second);
  EXPECT_TRUE(VORRshIsSameObject(first, second));
  EXPECT_TRUE(VORRshIsSameObject(parameter, second));
  EXPECT_TRUE(VORRshIsSameObject(second, parameter));
  EXPECT_FALSE(VORRshIsSameObject(parameter, other));
  EXPECT_FALSE(VORRshIsSameObject(empty, other));
  EXPECT_FALSE(VORRshIsSameObject(parameter, empty));
  EXPECT_TRUE(VORRshIsSameObject(empty, VORIRshParameter_var()));
  EXPECT_EQ(VORRshIdentityOf(_SecondFacet), static_cast<VORBaseUnknown*>(&_First));
  EXPECT_EQ(_First.Refs(), 3);
  EXPECT_EQ(_Other.Refs(), 1);
}

// Attach adopts without AddRef and releases what was held; Detach hands the reference out
// without Release; Reset releases.
TEST_F(HandleOperations, AttachDetachAndResetMoveReferencesWithoutCounting) {
  _FirstFacet->AddRef();  // the reference the handle adopts
  VORIRshParameterPrivate_var handle;
  handle.Attach(_FirstFacet);
  EXPECT_EQ(handle.Get(), _FirstFacet);
  EXPECT_EQ(_First.AddRefCount(), 1);
  EXPECT_EQ(_First.Refs(), 1);

  _OtherFacet->AddRef();
  handle.Attach(_OtherFacet);  // releases the first object
  EXPECT_EQ(_First.Refs(), 0);
  EXPECT_EQ(_Other.Refs(), 1);
  EXPECT_EQ(_Other.AddRefCount(), 1);

  VORIRshParameterPrivate* detached = handle.Detach();
  EXPECT_EQ(detached, _OtherFacet);
  EXPECT_TRUE(handle == nullptr);
  EXPECT_EQ(_Other.Refs(), 1);  // now the test's
  detached->Release();
  EXPECT_EQ(handle.Detach(), nullptr);

  handle = _FirstFacet;
  EXPECT_EQ(_First.Refs(), 1);
  handle.Reset();
  EXPECT_TRUE(handle == nullptr);
  EXPECT_EQ(_First.Refs(), 0);
  handle.Reset();
  EXPECT_EQ(_First.Refs(), 0);
}

// An operation that hands over a reference through an out-parameter, in both forms.
HRESULT HandOverByReference(VORIRshParameterPrivate* iGiven, VORIRshParameterPrivate*& oResult) {
  EXPECT_EQ(oResult, nullptr);
  if (iGiven) iGiven->AddRef();
  oResult = iGiven;
  return S_OK;
}
HRESULT HandOverByPointer(VORIRshParameterPrivate* iGiven, VORIRshParameterPrivate** oResult) {
  return HandOverByReference(iGiven, *oResult);
}

// Put lends an empty slot; the handle keeps what it held while the operation runs, then adopts
// the reference the operation handed over and gives the former one back.
TEST_F(HandleOperations, PutReceivesAHandedOverReference) {
  VORIRshParameterPrivate_var handle(_OtherFacet);
  const auto stillHeld = [&](VORIRshParameterPrivate*& oResult) {
    EXPECT_EQ(_Other.Refs(), 1);  // given back only after the operation
    EXPECT_EQ(handle.Get(), _OtherFacet);
    return HandOverByReference(_FirstFacet, oResult);
  };
  EXPECT_EQ(stillHeld(handle.Put()), S_OK);
  EXPECT_EQ(handle.Get(), _FirstFacet);
  EXPECT_EQ(_Other.Refs(), 0);
  EXPECT_EQ(_First.Refs(), 1);
  EXPECT_EQ(_First.AddRefCount(), 1);  // the operation's only

  EXPECT_EQ(HandOverByPointer(_OtherFacet, handle.Put()), S_OK);
  EXPECT_EQ(handle.Get(), _OtherFacet);
  EXPECT_EQ(_First.Refs(), 0);
  EXPECT_EQ(_Other.Refs(), 1);

  EXPECT_EQ(HandOverByPointer(nullptr, handle.Put()), S_OK);
  EXPECT_TRUE(handle == nullptr);
  EXPECT_EQ(_Other.Refs(), 0);
}

// What the last Clone found.
struct CloneCall {
  bool RanOnALiveObject = false;
  bool LentAnEmptySlot = false;
  bool TargetStillHeld = false;
};

// A shader that deletes itself when its last reference is given back, and whose Clone records
// what it found: the objects alive, and the out-parameter it was lent.
class SelfDeletingShader : public vortest::UnimplementedShader<> {
public:
  static std::set<const void*>& Alive() {
    static std::set<const void*> alive;
    return alive;
  }
  static inline CloneCall sLastClone;
  static inline const void* sWatched = nullptr;  // the object the target handle held
  static inline bool sCloneWrites = true;

  SelfDeletingShader() { Alive().insert(this); }
  ~SelfDeletingShader() override { Alive().erase(this); }
  SelfDeletingShader(const SelfDeletingShader&) = delete;
  SelfDeletingShader& operator=(const SelfDeletingShader&) = delete;

  ULONG STDMETHODCALLTYPE AddRef() override { return ++_Refs; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG remaining = --_Refs;
    if (remaining == 0) delete this;
    return remaining;
  }

  HRESULT Clone(VORIRshShader*& oClone) const override {
    sLastClone.RanOnALiveObject = Alive().count(this) == 1;
    sLastClone.LentAnEmptySlot = oClone == nullptr;
    sLastClone.TargetStillHeld = Alive().count(sWatched) == 1;
    if (!sCloneWrites) return E_FAIL;
    oClone = new SelfDeletingShader;
    oClone->AddRef();
    return S_OK;
  }

private:
  ULONG _Refs = 0;
};

struct PutCase {
  const char* Name;
  bool SameHandle;   // `shader->Clone(shader.Put())`, else `shader->Clone(other.Put())`
  bool CloneWrites;  // Clone hands a clone over, else it writes nothing and fails
};

class PutOnSelfDeletingObjects : public testing::TestWithParam<PutCase> {};

// The handle whose Put() is lent holds the last reference on its object: that object is still
// alive while the operation runs, and is deleted only after the handle adopted the result.
TEST_P(PutOnSelfDeletingObjects, GiveTheFormerReferenceBackOnlyAfterTheOperation) {
  const PutCase& c = GetParam();
  SelfDeletingShader::sCloneWrites = c.CloneWrites;
  {
    VORIRshShader_var shader(new SelfDeletingShader);
    VORIRshShader_var other(new SelfDeletingShader);
    VORIRshShader_var& target = c.SameHandle ? shader : other;
    const void* former = target.Get();
    SelfDeletingShader::sWatched = former;
    SelfDeletingShader::sLastClone = {};

    const HRESULT result = shader->Clone(target.Put());

    EXPECT_EQ(result < 0, !c.CloneWrites);
    EXPECT_TRUE(SelfDeletingShader::sLastClone.RanOnALiveObject);
    EXPECT_TRUE(SelfDeletingShader::sLastClone.LentAnEmptySlot);
    EXPECT_TRUE(SelfDeletingShader::sLastClone.TargetStillHeld);
    EXPECT_EQ(SelfDeletingShader::Alive().count(former), 0u);  // given back after the call
    if (c.CloneWrites) {
      ASSERT_TRUE(target);
      EXPECT_NE(target.Get(), former);
      EXPECT_EQ(SelfDeletingShader::Alive().count(target.Get()), 1u);
    } else {
      EXPECT_TRUE(target == nullptr);
    }
    // The handle not lent keeps its object; the lent one holds the clone or nothing.
    EXPECT_EQ(SelfDeletingShader::Alive().size(), c.CloneWrites ? 2u : 1u);
  }
  EXPECT_TRUE(SelfDeletingShader::Alive().empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, PutOnSelfDeletingObjects,
                         testing::Values(PutCase{"SameHandle", true, true},
                                         PutCase{"OtherHandle", false, true},
                                         PutCase{"SameHandleNothingWritten", true, false},
                                         PutCase{"OtherHandleNothingWritten", false, false}),
                         [](const auto& tested) { return std::string(tested.param.Name); });

}  // namespace

/*
 * Checks how handles count, cast, copy and move references, using FakeObject, which serves
 * interfaces as separate facets and keeps one reference count for the whole object. The handle
 * tests serve the facets, build handles on them, and compare Refs(), AddRefCount() or QueryCount()
 * with what the handles should have caused. Where handles sit in an inner scope, the Refs() check
 * after it shows that their destructors gave everything back. The last tests leave handles aside
 * and look at identity queries, assignment between interface objects, and VORSysDynamicCast, whose
 * result the caller must release.
 */
#include "VORTestKit.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using vortest::FakeObject;

struct CastCase {
  const char* Name;
  bool Null;           // build from a null pointer
  bool ServesPrivate;  // the object offers VORIRshParameterPrivate
};

class HandleCast : public testing::TestWithParam<CastCase> {};

// A handle built from a pointer of another type casts by the identifier: it holds the object's
// implementation (a sub-object here) with one reference, or nothing.
TEST_P(HandleCast, FromAPointerOfAnotherType) {
  const CastCase& c = GetParam();
  FakeObject object;
  auto& parameter = object.Serve<VORIRshParameter>();
  if (c.ServesPrivate) object.Serve<VORIRshParameterPrivate>();
  VORIRshParameter* source = c.Null ? nullptr : &parameter;
  {
    VORIRshParameterPrivate_var handle(source);
    if (c.ServesPrivate && !c.Null) {
      ASSERT_FALSE(!handle);
      EXPECT_EQ(handle.Get(), object.As<VORIRshParameterPrivate>());
      // The facet has a VORBaseUnknown base of its own at another address than the object's, so
      // equal pointers here would mean the handle had kept the object itself and not the
      // implementation.
      EXPECT_NE(static_cast<VORBaseUnknown*>(handle.Get()), static_cast<VORBaseUnknown*>(&object));
      // The reference the query hands out is the one the handle keeps. Counting it a second time
      // would give 2 here and leave 1 after the scope.
      EXPECT_EQ(object.Refs(), 1);
    } else {
      EXPECT_TRUE(!handle);
      EXPECT_EQ(handle.Get(), nullptr);
      EXPECT_EQ(object.Refs(), 0);
    }
  }
  EXPECT_EQ(object.Refs(), 0);
}

// The Null case still serves the private interface, so the null pointer alone accounts for the
// empty handle.
INSTANTIATE_TEST_SUITE_P(Cases, HandleCast,
                         testing::Values(CastCase{"Null", true, true},
                                         CastCase{"ObjectWithoutTheInterface", false, false},
                                         CastCase{"ObjectWithTheInterfaceOnASubObject", false,
                                                  true}),
                         [](const auto& tested) { return std::string(tested.param.Name); });

TEST(Handle, EmptyHandleHoldsNothing) {
  VORIRshParameter_var handle;
  EXPECT_TRUE(!handle);
  EXPECT_FALSE(static_cast<bool>(handle));
  EXPECT_EQ(handle.Get(), nullptr);
  VORIRshParameter_var fromNull(nullptr);
  EXPECT_TRUE(!fromNull);
}

TEST(Handle, FromItsOwnTypeHoldsThatPointerWithoutQuerying) {
  FakeObject object;
  VORIRshParameter* parameter = &object.Serve<VORIRshParameter>();
  {
    VORIRshParameter_var handle(parameter);
    EXPECT_EQ(handle.Get(), parameter);
    EXPECT_EQ(handle != parameter, 0);
    EXPECT_EQ(object.Refs(), 1);
    // A pointer already of the handle's type is only counted, so it stays the facet that was
    // given, even where a query would answer with another.
    EXPECT_EQ(object.QueryCount(), 0);
  }
  EXPECT_EQ(object.Refs(), 0);
}

TEST(Handle, CopyHoldsTheSamePointerWithOneMoreReference) {
  FakeObject object;
  auto& parameter = object.Serve<VORIRshParameter>();
  {
    VORIRshParameter_var first(&parameter);
    {
      // Only one facet is served, so the query made while copying finds the pointer the first
      // handle already holds.
      VORIRshParameter_var second(first);
      EXPECT_EQ(second.Get(), first.Get());
      EXPECT_EQ(object.Refs(), 2);
    }
    EXPECT_EQ(object.Refs(), 1);
  }
  EXPECT_EQ(object.Refs(), 0);
}

// A copy is the base's copy followed by the cast: it asks the object again for the interface,
// so a handle holding another facet of the object than the one the object gives for the
// interface is copied to the one the object gives.
TEST(Handle, CopyAsksTheObjectAgain) {
  FakeObject object;
  VORIRshParameter* const answered = &object.Serve<VORIRshParameter>();
  VORIRshParameter* const other = &object.Serve<VORIRshParameter>();  // queries answer the first
  {
    VORIRshParameter_var first(other);  // no cast
    // Taken after the first handle is built, so the difference below belongs to the copy alone.
    const long queries = object.QueryCount();
    const VORIRshParameter_var second(first);
    EXPECT_EQ(first.Get(), other);
    EXPECT_EQ(second.Get(), answered);
    EXPECT_EQ(object.QueryCount(), queries + 1);
    // The two handles hold different facets, yet both references land on the object's single
    // count.
    EXPECT_EQ(object.Refs(), 2);
  }
  EXPECT_EQ(object.Refs(), 0);
}

TEST(Handle, AssignmentCountsAndSurvivesSelfAssignment) {
  FakeObject a, b;
  VORIRshParameter* pa = &a.Serve<VORIRshParameter>();
  VORIRshParameter* pb = &b.Serve<VORIRshParameter>();
  {
    VORIRshParameter_var ha(pa), hb(pb);
    // The handle gives up its reference on a (1 to 0) and takes one on b (1 to 2).
    ha = hb;
    EXPECT_EQ(ha.Get(), pb);
    EXPECT_EQ(a.Refs(), 0);
    EXPECT_EQ(b.Refs(), 2);
    VORIRshParameter_var& alias = ha;
    // Self-assignment through the alias: ha and hb hold b, so the count stays 2. A release without
    // its matching AddRef would show as 1, an extra AddRef as 3.
    ha = alias;
    EXPECT_EQ(b.Refs(), 2);
    // Here b falls to 1, the reference hb keeps until the scope ends.
    ha = pa;
    EXPECT_EQ(a.Refs(), 1);
    EXPECT_EQ(b.Refs(), 1);
    ha = nullptr;
    EXPECT_EQ(a.Refs(), 0);
  }
  EXPECT_EQ(b.Refs(), 0);
}

TEST(Handle, MoveTransfersTheReferenceWithoutCounting) {
  FakeObject object;
  VORIRshParameter* parameter = &object.Serve<VORIRshParameter>();
  VORIRshParameter_var source(parameter);
  // The baseline includes the reference source took. Finding it unchanged after a move
  // construction and a move assignment proves that neither one counted, which Refs() alone could
  // not show, since an AddRef paired with a Release also leaves 1.
  const long addRefs = object.AddRefCount();
  VORIRshParameter_var target(std::move(source));
  EXPECT_EQ(target.Get(), parameter);
  EXPECT_TRUE(!source);  // NOLINT(bugprone-use-after-move): a moved-from handle is empty
  VORIRshParameter_var other;
  other = std::move(target);
  EXPECT_EQ(other.Get(), parameter);
  EXPECT_EQ(object.AddRefCount(), addRefs);
  EXPECT_EQ(object.Refs(), 1);
  // Assigning an empty handle releases the last reference, so the object can be checked without an
  // inner scope.
  other = VORIRshParameter_var();
  EXPECT_EQ(object.Refs(), 0);
}

TEST(Handle, FromAHandleOfAnotherInterfaceReachesTheSameObject) {
  FakeObject object;
  object.Serve<VORIRshParameter>();
  object.Serve<VORIRshParameterPrivate>();
  {
    // The static type is only VORBaseUnknown, so the handle has to query the object to reach the
    // facet.
    VORIRshParameter_var parameter(static_cast<VORBaseUnknown*>(&object));
    VORIRshParameterPrivate_var priv(parameter);
    EXPECT_EQ(parameter.Get(), object.As<VORIRshParameter>());
    EXPECT_EQ(priv.Get(), object.As<VORIRshParameterPrivate>());
    EXPECT_EQ(object.Refs(), 2);
  }
  EXPECT_EQ(object.Refs(), 0);
}

TEST(Handle, IdentityLeadsEverySubObjectBackToTheObject) {
  FakeObject object;
  auto& parameter = object.Serve<VORIRshParameter>();
  auto& priv = object.Serve<VORIRshParameterPrivate>();
  for (VORBaseUnknown* facet :
       {static_cast<VORBaseUnknown*>(&parameter), static_cast<VORBaseUnknown*>(&priv)}) {
    void* identity = nullptr;
    // The identity query must give the same address from whichever facet it starts; that is what
    // makes two different pointers comparable as one object.
    ASSERT_GE(facet->QueryInterface(CLSID_VORBaseUnknown, &identity), 0);
    EXPECT_EQ(identity, static_cast<void*>(static_cast<VORBaseUnknown*>(&object)));
    // The query counted a reference for the caller. The void pointer is cast back to
    // VORBaseUnknown, the type it was compared as above, before it is released.
    static_cast<VORBaseUnknown*>(identity)->Release();
  }
  EXPECT_TRUE(parameter.IsEqual(&priv));
  EXPECT_EQ(object.Refs(), 0);
}

// Assigning one interface object to another copies only the VORBaseUnknown part: the target keeps
// its own operations.
TEST(InterfaceObject, AssignmentKeepsTheTargetsOperations) {
  FakeObject a, b;
  auto& pa = a.Serve<VORIRshParameter>();
  auto& pb = b.Serve<VORIRshParameter>();
  pa.Name = "a";
  pb.Name = "b";
  VORIRshParameter& target = pa;
  target = static_cast<const VORIRshParameter&>(pb);
  target = std::move(static_cast<VORIRshParameter&>(pb));
  VORString name;
  target.GetName(name);
  // The name and the call counts both stay with a: neither the copy nor the move assignment
  // reached the state or the dispatch of the implementation behind the target.
  EXPECT_STREQ(name.ConvertToChar(), "a");
  EXPECT_EQ(a.CallCount("GetName"), 1);
  EXPECT_EQ(b.CallCount("GetName"), 0);
}

}  // namespace

namespace {

TEST(DynamicCast, GivesTheImplementationWithOneReferenceOrNull) {
  FakeObject parameter, other;
  parameter.Serve<VORIRshParameter>();
  other.Serve<VORIRshShader>();
  // The object itself is passed, but the facet comes back, carrying one reference that belongs to
  // the caller.
  VORBaseUnknown* cast =
      VORSysDynamicCast(VORIRshParameter::MetaObject(), &parameter, "VORIRshParameter");
  EXPECT_EQ(cast, parameter.As<VORIRshParameter>());
  EXPECT_EQ(parameter.Refs(), 1);
  cast->Release();
  // An object without the interface and a null object both give null, and no reference is left
  // behind on a failed cast.
  EXPECT_EQ(VORSysDynamicCast(VORIRshParameter::MetaObject(), &other, "VORIRshParameter"), nullptr);
  EXPECT_EQ(VORSysDynamicCast(VORIRshParameter::MetaObject(), nullptr, "VORIRshParameter"),
            nullptr);
  EXPECT_EQ(parameter.Refs(), 0);
  EXPECT_EQ(other.Refs(), 0);
}

}  // namespace

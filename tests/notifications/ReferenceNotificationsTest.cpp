// The reference-change, relay and UI notifications: they hand back the very objects and
// pointers given, null included, and never count, query or call what they refer to.
#include "NotificationTables.h"

#include <string>
#include <type_traits>
#include <utility>

namespace {

using namespace vortest;

using Connection = VORRshModelNotificationParameterConnectionChanged;
using Document = VORRshModelNotificationParameterPLMDocumentChanged;
using ConnectedParameter = VORRshModelNotificationConnectedParameterChanged;
using ShaderRelay = VORRshModelNotificationParameterShaderChanged;
using ParameterRelay = VORRshModelNotificationShaderParameterChanged;
using RenderRequest = VORRshUINotificationForwardedRenderRequest;

// A reference-change class and the interface it refers to. Its declarations: copying only (a
// move copies), and both getters in a non-const and a const form.
template <class Cls, class Itf>
struct ReferenceCase {
  using Class = Cls;
  using Interface = Itf;
  static_assert(!std::is_default_constructible_v<Cls>);
  static_assert(std::is_copy_constructible_v<Cls> && std::is_copy_assignable_v<Cls>);
  static_assert(std::is_same_v<decltype(std::declval<Cls&>().GetPrevious()), Itf*>);
  static_assert(std::is_same_v<decltype(std::declval<const Cls&>().GetPrevious()), const Itf*>);
  static_assert(std::is_same_v<decltype(std::declval<Cls&>().GetNext()), Itf*>);
  static_assert(std::is_same_v<decltype(std::declval<const Cls&>().GetNext()), const Itf*>);
};

template <class Case>
class ReferenceChange : public testing::Test {
protected:
  using Class = typename Case::Class;
  using Interface = typename Case::Interface;

  // The two objects, as the interface the class refers to.
  Interface* First() { return Of(_First); }
  Interface* Second() { return Of(_Second); }
  void TearDown() override {
    EXPECT_TRUE(_First.Untouched());
    EXPECT_TRUE(_Second.Untouched());
  }

  // Both getter forms, non-const and const, must give back exactly the pointers.
  static void ExpectRefersTo(Class& iNotification, Interface* iPrevious, Interface* iNext) {
    const Class& constant = iNotification;
    EXPECT_EQ(iNotification.GetPrevious(), iPrevious);
    EXPECT_EQ(iNotification.GetNext(), iNext);
    EXPECT_EQ(constant.GetPrevious(), iPrevious);
    EXPECT_EQ(constant.GetNext(), iNext);
  }

private:
  static Interface* Of(Referents& iReferents) {
    if constexpr (std::is_same_v<Interface, VORIRshShader>)
      return &iReferents.Shader;
    else
      return &iReferents.Document;
  }
  Referents _First;
  Referents _Second;
};

}  // namespace

// One case per class, named after what changes, so that ctest shows the case by that short name.
namespace reference {
struct Connection : ReferenceCase<::Connection, VORIRshShader> {};
struct Document : ReferenceCase<::Document, VORIPLMDmtDocument> {};
}  // namespace reference

namespace {

using ReferenceClasses = testing::Types<reference::Connection, reference::Document>;
TYPED_TEST_SUITE(ReferenceChange, ReferenceClasses);

TYPED_TEST(ReferenceChange, HandsBackThePointersGivenNullIncluded) {
  using Cls = typename TestFixture::Class;
  using Itf = typename TestFixture::Interface;
  const std::pair<Itf*, Itf*> cases[] = {{this->First(), this->Second()},
                                         {nullptr, this->Second()},
                                         {this->First(), nullptr},
                                         {nullptr, nullptr},
                                         {this->First(), this->First()}};
  for (const auto& [previous, next] : cases) {
    Cls notification(previous, next);
    this->ExpectRefersTo(notification, previous, next);
    Cls copy(notification);
    this->ExpectRefersTo(copy, previous, next);
    Cls moved(std::move(copy));  // a move copies
    this->ExpectRefersTo(moved, previous, next);
    this->ExpectRefersTo(copy, previous, next);
  }
}

TYPED_TEST(ReferenceChange, AssignmentCopiesBothPointersAndReturnsTheObject) {
  using Cls = typename TestFixture::Class;
  Cls source(this->First(), nullptr);
  Cls target(this->Second(), this->Second());
  EXPECT_EQ(&(target = source), &target);
  this->ExpectRefersTo(target, this->First(), nullptr);

  Cls moveTarget(nullptr, this->First());
  EXPECT_EQ(&(moveTarget = std::move(source)), &moveTarget);  // a move copies
  this->ExpectRefersTo(moveTarget, this->First(), nullptr);
  this->ExpectRefersTo(source, this->First(), nullptr);
}

// Relays and the render request: copies refer to the same objects and carry the same
// notification; nothing they refer to is counted, queried, called, released or deleted.
class Relays : public testing::Test {
protected:
  void TearDown() override {
    EXPECT_TRUE(_Main.Untouched());
    EXPECT_TRUE(_Other.Untouched());
  }
  Referents _Main;
  Referents _Other;
};

TEST_F(Relays, ConnectedParameterChangedRefersToTheVeryObjects) {
  for (const VORNotification* carried : {static_cast<const VORNotification*>(&_Main.Notification),
                                         static_cast<const VORNotification*>(nullptr)}) {
    auto* heap = new ConnectedParameter(_Main.Parameter, _Other.Parameter, carried);
    ConnectedParameter copy(*heap);
    EXPECT_EQ(&heap->GetMainParameter(), &_Main.Parameter);
    EXPECT_EQ(&heap->GetConnectedParameter(), &_Other.Parameter);
    EXPECT_EQ(heap->GetNotification(), carried);
    heap->Release();  // destroying the original leaves the copy's referents alone
    const ConnectedParameter moved(std::move(copy));  // a move copies
    for (const ConnectedParameter* each : {&std::as_const(copy), &moved}) {
      EXPECT_EQ(&each->GetMainParameter(), &_Main.Parameter);
      EXPECT_EQ(&each->GetConnectedParameter(), &_Other.Parameter);
      EXPECT_EQ(each->GetNotification(), carried);
    }
  }
}

TEST_F(Relays, ParameterShaderChangedRefersToTheVeryObjects) {
  for (VORNotification* carried : {static_cast<VORNotification*>(&_Main.Notification),
                                   static_cast<VORNotification*>(nullptr)}) {
    ShaderRelay relay(_Main.Shader, carried);
    ShaderRelay copy(relay);
    ShaderRelay moved(std::move(relay));
    // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is defined and under test
    for (ShaderRelay* each : {&relay, &copy, &moved}) {
      EXPECT_EQ(&each->GetShader(), &_Main.Shader);
      EXPECT_EQ(each->GetNotification(), carried);
    }
  }
}

TEST_F(Relays, ShaderParameterChangedRefersToTheVeryObjects) {
  for (VORNotification* carried : {static_cast<VORNotification*>(&_Main.Notification),
                                   static_cast<VORNotification*>(nullptr)}) {
    ParameterRelay relay(_Main.Parameter, carried);
    ParameterRelay copy(relay);
    ParameterRelay moved(std::move(relay));
    // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is defined and under test
    for (ParameterRelay* each : {&relay, &copy, &moved}) {
      EXPECT_EQ(&each->GetParameter(), &_Main.Parameter);
      EXPECT_EQ(each->GetNotification(), carried);
    }
  }
}

TEST_F(Relays, RenderRequestRefersToTheVeryGraphInput) {
  RenderRequest request(_Main.GraphInput);
  RenderRequest copy(request);
  RenderRequest moved(std::move(request));
  // NOLINTNEXTLINE(bugprone-use-after-move): the moved-from state is defined and under test
  for (const RenderRequest* each : {&request, &copy, &moved})
    EXPECT_EQ(&each->GetGraphInput(), &_Main.GraphInput);
}

TEST_F(Relays, ARelayCarryingARelayLeavesTheInnerOneAlone) {
  bool innerDestroyed = false;
  auto* inner = new Counted<ShaderRelay>(_Main.Shader, &_Main.Notification);
  inner->Destroyed = &innerDestroyed;
  {
    ParameterRelay outer(_Main.Parameter, inner);
    ParameterRelay copy(outer);
    EXPECT_EQ(copy.GetNotification(), inner);
  }
  EXPECT_FALSE(innerDestroyed);
  EXPECT_EQ(inner->AddRefs + inner->Releases + inner->Queries, 0);
  delete inner;
  EXPECT_TRUE(innerDestroyed);
}

// The relays and the render request are built and copied, never assigned.
static_assert(!std::is_default_constructible_v<ConnectedParameter>);
static_assert(!std::is_default_constructible_v<ShaderRelay>);
static_assert(!std::is_default_constructible_v<ParameterRelay>);
static_assert(!std::is_default_constructible_v<RenderRequest>);
static_assert(!std::is_copy_assignable_v<ConnectedParameter> &&
              !std::is_move_assignable_v<ConnectedParameter>);
static_assert(!std::is_copy_assignable_v<ShaderRelay> && !std::is_move_assignable_v<ShaderRelay>);
static_assert(!std::is_copy_assignable_v<ParameterRelay> &&
              !std::is_move_assignable_v<ParameterRelay>);
static_assert(!std::is_copy_assignable_v<RenderRequest> &&
              !std::is_move_assignable_v<RenderRequest>);
static_assert(std::is_same_v<decltype(std::declval<const ConnectedParameter&>().GetNotification()),
                             const VORNotification*>);
static_assert(
    std::is_same_v<decltype(std::declval<ShaderRelay&>().GetNotification()), VORNotification*>);
static_assert(
    std::is_same_v<decltype(std::declval<ParameterRelay&>().GetNotification()), VORNotification*>);
static_assert(
    std::is_same_v<decltype(std::declval<const ShaderRelay&>().GetShader()), const VORIRshShader&>);
static_assert(std::is_same_v<decltype(std::declval<const ParameterRelay&>().GetParameter()),
                             const VORIRshParameter&>);

}  // namespace

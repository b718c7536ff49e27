// The binary contract: where each operation stands in the table of virtual operations, and the
// size of interface objects and handles.
//
// On the Itanium C++ ABI (g++ and clang on Linux, mingw-w64 on Windows) a pointer to a virtual
// member function holds 1 + the operation's byte offset in the table; the virtual destructor
// takes two slots.
#include "VORRshInterfaces.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace {

template <class Pmf>
long SlotOf(Pmf iMember) {
  static_assert(sizeof(Pmf) == 2 * sizeof(void*), "Itanium pointer to member function");
  std::uintptr_t raw[2];
  std::memcpy(raw, &iMember, sizeof raw);
  if ((raw[0] & 1) == 0) return -1;  // not a virtual operation
  return static_cast<long>((raw[0] - 1) / sizeof(void*));
}

// A class with one more virtual operation than `Itf`: its slot is the number of slots of `Itf`.
template <class Itf>
struct Probe : Itf {
  virtual void NextSlot() {}
};

template <class Itf>
long SlotCount() {
  return SlotOf(&Probe<Itf>::NextSlot);
}

constexpr long kInherited = 18;  // 17 operations, the destructor taking two slots

TEST(BinaryContract, RootOperationsStandInTheirSlots) {
  using Q1 = HRESULT (STDMETHODCALLTYPE VORBaseUnknown::*)(REFIID, void**);
  using Q2 = HRESULT (VORBaseUnknown::*)(const char*, void**);
  EXPECT_EQ(SlotOf(static_cast<Q1>(&VORBaseUnknown::QueryInterface)), 0);
  EXPECT_EQ(SlotOf(&VORBaseUnknown::AddRef), 1);
  EXPECT_EQ(SlotOf(&VORBaseUnknown::Release), 2);
  EXPECT_EQ(SlotOf(&VORBaseUnknown::GetTypeInfoCount), 3);
  EXPECT_EQ(SlotOf(&VORBaseUnknown::GetTypeInfo), 4);
  EXPECT_EQ(SlotOf(&VORBaseUnknown::GetIDsOfNames), 5);
  EXPECT_EQ(SlotOf(&VORBaseUnknown::Invoke), 6);
  EXPECT_EQ(SlotOf(static_cast<Q2>(&VORBaseUnknown::QueryInterface)), 7);
  // Slots 8 and 9: the destructor.
  EXPECT_EQ(SlotOf(&VORBaseUnknown::GetMetaObject), 10);
  EXPECT_EQ(SlotOf(&VORBaseUnknown::IsA), 11);
  EXPECT_EQ(SlotOf(&VORBaseUnknown::IsAKindOf), 12);
  EXPECT_EQ(SlotOf(&VORBaseUnknown::GetImpl), 13);
  EXPECT_EQ(SlotOf(&VORBaseUnknown::SetImpl), 14);
  EXPECT_EQ(SlotOf(&VORBaseUnknown::IsNull), 15);
  EXPECT_EQ(SlotOf(&VORBaseUnknown::IsEqual), 16);
  EXPECT_EQ(SlotOf(&VORBaseUnknown::ChangeComponentState), 17);
  EXPECT_EQ(SlotCount<VORBaseUnknown>(), kInherited);
}

struct CountCase {
  const char* Name;
  long Slots;
  long OwnOperations;
};

#define COUNT_CASE(Itf, Own) \
  CountCase { #Itf, SlotCount < Itf>(), Own }

class OwnOperations : public testing::TestWithParam<CountCase> {};

TEST_P(OwnOperations, FollowTheInheritedOnesExactly) {
  EXPECT_EQ(GetParam().Slots, kInherited + GetParam().OwnOperations) << GetParam().Name;
}

INSTANTIATE_TEST_SUITE_P(
    All, OwnOperations,
    testing::Values(COUNT_CASE(VORIRshParameter, 9), COUNT_CASE(VORIRshParameterDialog, 14),
                    COUNT_CASE(VORIRshParameterImmLayout, 25),
                    COUNT_CASE(VORIRshParameterPrivate, 11),
                    COUNT_CASE(VORIRshParameterPublisher, 1),
                    COUNT_CASE(VORIRshParameterSubscriber, 2), COUNT_CASE(VORIRshShader, 15),
                    COUNT_CASE(VORIRshShaderEditorDialog, 5),
                    COUNT_CASE(VORIRshShaderEditorImmLayout, 8),
                    COUNT_CASE(VORIRshShaderFactory, 6), COUNT_CASE(VORIRshShaderLink, 2),
                    COUNT_CASE(VORIRshShaderPrivate, 6), COUNT_CASE(VORIRshShaderPublisher, 1),
                    COUNT_CASE(VORIRshShaderResources, 1), COUNT_CASE(VORIRshShaderSubscriber, 2),
                    COUNT_CASE(VORIRshShaderSupport, 4), COUNT_CASE(VORIRshUIWidgetGenerator, 4)),
    [](const auto& tested) { return std::string(tested.param.Name); });

TEST(BinaryContract, NamedOperationsStandAtTheirPositions) {
  // Position n among an interface's own operations is slot kInherited + n - 1.
  EXPECT_EQ(SlotOf(&VORIRshParameter::GetName), kInherited + 1);
  EXPECT_EQ(SlotOf(&VORIRshParameterPrivate::MatchesTag), kInherited + 3);
  EXPECT_EQ(SlotOf(&VORIRshParameterPrivate::GetTags), kInherited + 4);
  EXPECT_EQ(SlotOf(&VORIRshParameterPublisher::GetEventPublisher), kInherited);
  EXPECT_EQ(SlotOf(&VORIRshShader::GetParameters), kInherited + 10);
  EXPECT_EQ(SlotOf(&VORIRshShaderPublisher::GetEventPublisher), kInherited);
}

TEST(BinaryContract, NamedClassesOverrideOnlyTheClassIdentity) {
  // The factory's GetMetaObject, IsA and IsAKindOf take the root's slots.
  EXPECT_EQ(SlotOf(&VORIRshShaderFactory::GetMetaObject), 10);
  EXPECT_EQ(SlotOf(&VORIRshShaderFactory::IsA), 11);
  EXPECT_EQ(SlotOf(&VORIRshShaderFactory::IsAKindOf), 12);
}

template <class Itf, class Handle>
void ExpectExactLayout() {
  static_assert(std::is_abstract_v<Itf>);
  EXPECT_EQ(sizeof(Itf), sizeof(VORBaseUnknown));
  EXPECT_EQ(sizeof(Handle), sizeof(void*));
  EXPECT_FALSE(std::is_polymorphic_v<Handle>);
  EXPECT_TRUE((std::is_base_of_v<VORBaseUnknown_var, Handle>));
}

TEST(BinaryContract, InterfacesAreRootObjectsAndHandlesOnePointer) {
  ExpectExactLayout<VORIRshParameter, VORIRshParameter_var>();
  ExpectExactLayout<VORIRshParameterDialog, VORIRshParameterDialog_var>();
  ExpectExactLayout<VORIRshParameterImmLayout, VORIRshParameterImmLayout_var>();
  ExpectExactLayout<VORIRshParameterPrivate, VORIRshParameterPrivate_var>();
  ExpectExactLayout<VORIRshParameterPublisher, VORIRshParameterPublisher_var>();
  ExpectExactLayout<VORIRshParameterSubscriber, VORIRshParameterSubscriber_var>();
  ExpectExactLayout<VORIRshShader, VORIRshShader_var>();
  ExpectExactLayout<VORIRshShaderEditorDialog, VORIRshShaderEditorDialog_var>();
  ExpectExactLayout<VORIRshShaderEditorImmLayout, VORIRshShaderEditorImmLayout_var>();
  ExpectExactLayout<VORIRshShaderLink, VORIRshShaderLink_var>();
  ExpectExactLayout<VORIRshShaderPrivate, VORIRshShaderPrivate_var>();
  ExpectExactLayout<VORIRshShaderPublisher, VORIRshShaderPublisher_var>();
  ExpectExactLayout<VORIRshShaderResources, VORIRshShaderResources_var>();
  ExpectExactLayout<VORIRshShaderSubscriber, VORIRshShaderSubscriber_var>();
  ExpectExactLayout<VORIRshShaderSupport, VORIRshShaderSupport_var>();
  ExpectExactLayout<VORIRshUIWidgetGenerator, VORIRshUIWidgetGenerator_var>();
  EXPECT_EQ(sizeof(VORIRshShaderFactory), sizeof(VORBaseUnknown));
  EXPECT_EQ(sizeof(VORIRshParameterPrivate::Tag), 4u);
  EXPECT_EQ(sizeof(GUID), 16u);
  EXPECT_EQ(sizeof(HRESULT), 4u);
  EXPECT_TRUE(std::is_signed_v<HRESULT>);
}

}  // namespace

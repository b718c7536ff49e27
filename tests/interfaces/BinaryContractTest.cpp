// The binary contract: where each operation stands in the table of virtual operations, and the
// size of interface objects, handles and the other records, from the table that the layout check
// for Microsoft's C++ ABI reads too (BinaryContractTable.h).
//
// On the Itanium C++ ABI (g++ and clang on Linux, mingw-w64 on Windows) a pointer to a virtual
// member function holds 1 + the operation's byte offset in the table; the virtual destructor
// takes two slots.
#include "BinaryContractTable.h"
#include "VORListPtrVORIRshParameter.h"
#include "VORListPtrVORIRshParameterPrivate.h"
#include "VORListValVORIRshParameterPrivate_var.h"
#include "VORListValVORIRshParameter_var.h"
#include "VORRshInterfaces.h"
#include "VORRshModelNotificationConnectedParameterChanged.h"
#include "VORRshModelNotificationParameterBoolean1Changed.h"
#include "VORRshModelNotificationParameterConnectionChanged.h"
#include "VORRshModelNotificationParameterIntegral1Changed.h"
#include "VORRshModelNotificationParameterIntegral2Changed.h"
#include "VORRshModelNotificationParameterIntegral3Changed.h"
#include "VORRshModelNotificationParameterIntegral4Changed.h"
#include "VORRshModelNotificationParameterPLMDocumentChanged.h"
#include "VORRshModelNotificationParameterScalar1Changed.h"
#include "VORRshModelNotificationParameterScalar2Changed.h"
#include "VORRshModelNotificationParameterScalar3Changed.h"
#include "VORRshModelNotificationParameterScalar4Changed.h"
#include "VORRshModelNotificationParameterShaderChanged.h"
#include "VORRshModelNotificationParameterTextChanged.h"
#include "VORRshModelNotificationShaderParameterChanged.h"
#include "VORRshReaderParameterCollectionByName.h"
#include "VORRshReaderParameterCollectionByTag.h"
#include "VORRshUINotificationForwardedRenderRequest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

namespace {

// Slots read from pointers to member functions: the Itanium ABI's encoding. Under Microsoft's ABI
// such a pointer names a thunk instead; there the layout check of tests/msvc reads the slots.
#if !defined(_MSC_VER)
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

// The root's operations, each with the slot it must stand in: slots follow the table's order, the
// destructor taking two.
struct RootCase {
  const char* Name;
  long Slot;
  long Expected;
};

std::vector<RootCase> RootCases() {
  std::vector<RootCase> cases;
  long next = 0;
#  define ROOT_CASE(Result, Name, Parameters, Qualifier)                                       \
    cases.push_back(                                                                           \
        {#Name,                                                                                \
         SlotOf(static_cast<Result(STDMETHODCALLTYPE VORBaseUnknown::*) Parameters Qualifier>( \
             &VORBaseUnknown::Name)),                                                          \
         next++});
  VORRSH_ROOT_OPERATIONS(ROOT_CASE, next += 2;)
#  undef ROOT_CASE
  return cases;
}

// 17 operations, the destructor taking two slots.
const long kInherited = static_cast<long>(RootCases().size()) + 2;

TEST(BinaryContract, RootOperationsStandInTheirSlots) {
  for (const RootCase& tested : RootCases()) EXPECT_EQ(tested.Slot, tested.Expected) << tested.Name;
  EXPECT_EQ(kInherited, 18);
  EXPECT_EQ(SlotCount<VORBaseUnknown>(), kInherited);
}

struct CountCase {
  const char* Name;
  long Slots;
  long OwnOperations;
};

class OwnOperations : public testing::TestWithParam<CountCase> {};

TEST_P(OwnOperations, FollowTheInheritedOnesExactly) {
  EXPECT_EQ(GetParam().Slots, kInherited + GetParam().OwnOperations) << GetParam().Name;
}

#  define COUNT_CASE(Itf, Own) CountCase{#  Itf, SlotCount<Itf>(), Own},
INSTANTIATE_TEST_SUITE_P(All, OwnOperations,
                         testing::ValuesIn(std::vector<CountCase>{
                             VORRSH_INTERFACE_OWN_OPERATIONS(COUNT_CASE)}),
                         [](const auto& tested) { return std::string(tested.param.Name); });
#  undef COUNT_CASE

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

#endif  // !defined(_MSC_VER)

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

struct SizeCase {
  const char* Name;
  std::size_t Size;
  std::size_t Expected;
};

TEST(BinaryContract, RecordsHaveTheirSizes) {
  static_assert(sizeof(void*) == 8, "the table gives the sizes on 64-bit targets");
#define SIZE_CASE(Record, Bytes) SizeCase{#Record, sizeof(Record), Bytes},
  for (const SizeCase& tested : {VORRSH_RECORD_SIZES(SIZE_CASE)})
    EXPECT_EQ(tested.Size, tested.Expected) << tested.Name;
#undef SIZE_CASE
}

}  // namespace

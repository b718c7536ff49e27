// The class identity of the sixteen notification classes: names, descriptors, kinship, the
// members that never create objects, and the binary shape the host's modules rely on.
#include "NotificationTables.h"

#include "VORStandIn.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

using namespace vortest;

class ClassIdentity : public testing::TestWithParam<NotificationClass> {
protected:
  void TearDown() override { EXPECT_TRUE(_Referents.Untouched()); }
  NotificationPtr Instance() { return NotificationPtr(GetParam().Create(_Referents)); }
  Referents _Referents;
};

TEST_P(ClassIdentity, NamesAndDescriptorAgree) {
  const NotificationClass& c = GetParam();
  EXPECT_STREQ(c.ClassName(), c.Name);
  VORMetaClass* descriptor = c.MetaObject();
  ASSERT_NE(descriptor, nullptr);
  EXPECT_EQ(c.MetaObject(), descriptor);
  EXPECT_EQ(c.ClassName(), descriptor->GetName());
  EXPECT_EQ(&c.ClassId(), &descriptor->GetClassId());
  EXPECT_EQ(descriptor->GetBase(), VORNotification::MetaObject());
  EXPECT_EQ(descriptor->GetTypeOfClass(), VORTypeImplementation);
  EXPECT_STREQ(descriptor->GetFWname(), "VORRshInterfaces");
  // The runtime's one descriptor for the name.
  EXPECT_EQ(VORStandIn::FindMetaObject(c.Name), descriptor);

  // The virtual members answer the same through the root class.
  NotificationPtr instance = Instance();
  const VORBaseUnknown& object = *instance;
  EXPECT_EQ(object.GetMetaObject(), descriptor);
  EXPECT_EQ(object.IsA(), descriptor->GetName());
}

TEST_P(ClassIdentity, IsAKindOfItselfAndItsBasesOnly) {
  NotificationPtr instance = Instance();
  const VORBaseUnknown& object = *instance;
  EXPECT_NE(object.IsAKindOf(GetParam().Name), 0);
  EXPECT_NE(object.IsAKindOf(VORNotification::MetaObject()->GetName()), 0);
  EXPECT_NE(object.IsAKindOf(VORBaseUnknown::MetaObject()->GetName()), 0);
  for (const NotificationClass& other : NotificationClasses()) {
    if (std::strcmp(other.Name, GetParam().Name) != 0) {
      EXPECT_EQ(object.IsAKindOf(other.Name), 0) << other.Name;
    }
  }
  EXPECT_EQ(object.IsAKindOf("VORRshModelNotification"), 0);
  EXPECT_EQ(object.IsAKindOf("VORIRshParameter"), 0);
}

TEST_P(ClassIdentity, CreatesNoObjectAndIsNotFiledInTheDictionary) {
  EXPECT_EQ(GetParam().CreateItself(), nullptr);
  GetParam().MetaObject();
  EXPECT_EQ(GetParam().CreateItself(), nullptr);
  for (const VORStandIn::DictionaryEntry& entry : VORStandIn::DictionaryEntries())
    EXPECT_NE(entry.ClassName, GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(All, ClassIdentity, testing::ValuesIn(NotificationClasses()),
                         [](const testing::TestParamInfo<NotificationClass>& iInfo) {
                           return std::string(iInfo.param.Name);
                         });

#if (defined(__GNUC__) || defined(__clang__)) && !defined(_MSC_VER)
// On the Itanium C++ ABI (g++ and clang, mingw-w64 included) a pointer to a virtual member
// function holds 1 + the operation's byte offset in the table of virtual operations. Under
// Microsoft's ABI (clang-cl too) it is the address of a thunk; there the layout check reads the
// vftables the compiler emitted instead.
template <class Pmf>
long SlotOf(Pmf iMember) {
  static_assert(sizeof(Pmf) == 2 * sizeof(void*), "Itanium pointer to member function");
  std::uintptr_t raw[2];
  std::memcpy(raw, &iMember, sizeof raw);
  return (raw[0] & 1) ? static_cast<long>((raw[0] - 1) / sizeof(void*)) : -1;
}

// A class with one more virtual operation than `Cls`: its slot is the number of slots of `Cls`.
template <class Cls>
struct Probe : Cls {
  virtual void NextSlot() {}
};

template <class Cls>
long SlotCount() {
  return SlotOf(&Probe<Cls>::NextSlot);
}

TEST(BinaryShape, NotificationsAddNoVirtualOperation) {
  // The root's seventeen operations, the destructor taking two slots.
  const long inherited = SlotCount<VORNotification>();
  EXPECT_EQ(inherited, 18);
  EXPECT_EQ(SlotCount<VORRshModelNotificationParameterBoolean1Changed>(), inherited);
  EXPECT_EQ(SlotCount<VORRshModelNotificationParameterIntegral2Changed>(), inherited);
  EXPECT_EQ(SlotCount<VORRshModelNotificationParameterScalar4Changed>(), inherited);
  EXPECT_EQ(SlotCount<VORRshModelNotificationParameterTextChanged>(), inherited);
  EXPECT_EQ(SlotCount<VORRshModelNotificationParameterConnectionChanged>(), inherited);
  EXPECT_EQ(SlotCount<VORRshModelNotificationParameterPLMDocumentChanged>(), inherited);
  EXPECT_EQ(SlotCount<VORRshModelNotificationConnectedParameterChanged>(), inherited);
  EXPECT_EQ(SlotCount<VORRshModelNotificationParameterShaderChanged>(), inherited);
  EXPECT_EQ(SlotCount<VORRshModelNotificationShaderParameterChanged>(), inherited);
  EXPECT_EQ(SlotCount<VORRshUINotificationForwardedRenderRequest>(), inherited);
}
#endif

// The fields follow the base part, in field order, with nothing in between.
template <class Cls, class T, class... Args>
void ExpectFieldsFollowTheBase(const T (&iValues)[sizeof...(Args)], Args... iArgs) {
  const Cls notification(iArgs...);
  static_assert(sizeof(Cls) >= sizeof(VORNotification) + sizeof iValues);
  // Byte for byte: a NaN's payload and the sign of zero count.
  const auto* fields =
      reinterpret_cast<const unsigned char*>(&notification) + sizeof(VORNotification);
  const auto* expected = reinterpret_cast<const unsigned char*>(iValues);
  EXPECT_TRUE(std::equal(fields, fields + sizeof iValues, expected))
      << testing::internal::GetTypeName<Cls>();
}

TEST(BinaryShape, ValueFieldsFollowTheBasePartInOrder) {
  ExpectFieldsFollowTheBase<VORRshModelNotificationParameterIntegral1Changed, int>({-1, 2}, -1, 2);
  ExpectFieldsFollowTheBase<VORRshModelNotificationParameterIntegral4Changed, int>(
      {-1, 2, -3, 4, -5, 6, -7, 8}, -1, 2, -3, 4, -5, 6, -7, 8);
  ExpectFieldsFollowTheBase<VORRshModelNotificationParameterScalar3Changed, float>(
      {0.5f, -0.0f, 3.f, 4.f, 5.25f, -6.f}, 0.5f, -0.0f, 3.f, 4.f, 5.25f, -6.f);
  ExpectFieldsFollowTheBase<VORRshModelNotificationParameterBoolean1Changed, bool>({true, false},
                                                                                   true, false);
  EXPECT_EQ(sizeof(VORRshModelNotificationParameterScalar4Changed),
            sizeof(VORNotification) + 8 * sizeof(float));
  EXPECT_EQ(sizeof(VORRshModelNotificationParameterTextChanged),
            sizeof(VORNotification) + 2 * sizeof(VORUnicodeString));
  EXPECT_EQ(sizeof(VORRshModelNotificationConnectedParameterChanged),
            sizeof(VORNotification) + 3 * sizeof(void*));
  EXPECT_EQ(sizeof(VORRshUINotificationForwardedRenderRequest),
            sizeof(VORNotification) + sizeof(void*));
}

}  // namespace

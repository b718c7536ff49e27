// First requests of identified descriptors whose runtime calls back while it files or names the
// descriptor being created, on slots that belong to the test: every call back gets the stored
// descriptor, nothing waits, and every descriptor is filed and named once.
#include "CallBacks.h"
#include "VORRshClassPatternImpl.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>

namespace {

using vortest::CallBack;

constexpr int kClasses = 4;

// The test's classes, made anew for every case: a slot, an identifier and a name each.
struct Classes {
  VORMetaClass* Slots[kClasses] = {};
  GUID Ids[kClasses] = {};
  std::string Names[kClasses];
};

Classes gClasses;
CallBack gWay = CallBack::ClassNameWhileFiling;
std::map<std::string, int> gFiled;  // filings per class name
std::map<std::string, int> gNamed;  // namings per class name

VORMetaClass* MetaObjectOf(int iClass);

const char* ClassNameOf(int iClass) { return VORRshRuntime::ClassNameOf(MetaObjectOf(iClass)); }

int ClassNamed(const char* iName) {
  for (int i = 0; i < kClasses; ++i)
    if (gClasses.Names[i] == iName) return i;
  ADD_FAILURE() << "no class " << iName;
  return 0;
}

// Calls back as the case's runtime does, for the class `iName` whose descriptor `iStored` is
// being filed or named.
void CallBackFor(const char* iName, VORMetaClass* iStored) {
  const int self = ClassNamed(iName);
  switch (gWay) {
    case CallBack::ClassNameWhileFiling:
    case CallBack::ClassNameWhileNaming:
      EXPECT_STREQ(ClassNameOf(self), iName);
      break;
    case CallBack::AccessorWhileFiling:
      EXPECT_EQ(MetaObjectOf(self), iStored);
      break;
    case CallBack::WalkWhileFiling:
      // The classes not created yet are created from within this filing.
      for (int i = 0; i < kClasses; ++i)
        EXPECT_EQ(ClassNameOf(i), gClasses.Names[i]) << "walking from " << iName;
      EXPECT_EQ(MetaObjectOf(self), iStored);
      break;
    case CallBack::ClassNameFromJoinedThread: {
      const char* asked = nullptr;
      std::thread registry([&] { asked = ClassNameOf(self); });
      registry.join();
      EXPECT_STREQ(asked, iName);
      break;
    }
  }
}

// The library's runtime calls, calling back before each filing or naming is handed on.
struct CallingBack : VORRshDetail::RuntimeDescriptorCalls {
  static void File(const GUID& iIID, const char* iName, VORMetaClass* iStored) {
    ++gFiled[iName];
    if (gWay != CallBack::ClassNameWhileNaming) CallBackFor(iName, iStored);
    RuntimeDescriptorCalls::File(iIID, iName, iStored);
  }
  static void Name(VORMetaClass* iStored) {
    const char* name = VORRshRuntime::ClassNameOf(iStored);
    ++gNamed[name];
    if (gWay == CallBack::ClassNameWhileNaming) CallBackFor(name, iStored);
    RuntimeDescriptorCalls::Name(iStored);
  }
};

VORMetaClass* MetaObjectOf(int iClass) {
  return VORRshDetail::CreateInterfaceMetaObject<CallingBack>(
      gClasses.Slots[iClass], gClasses.Ids[iClass], gClasses.Names[iClass].c_str());
}

class CallBackWhileCreating : public testing::TestWithParam<vortest::CallBackCase> {};

// The classes' descriptors are requested in turn, as the load's registrations do. A request that
// waited for the one in progress would hang here (the suite's timeout ends it).
TEST_P(CallBackWhileCreating, EveryCallBackGetsTheStoredDescriptorAndEachIsFiledOnce) {
  gClasses = Classes();
  gFiled.clear();
  gNamed.clear();
  gWay = GetParam().Way;
  for (int i = 0; i < kClasses; ++i) {
    gClasses.Ids[i] = GUID{0xCA11BAC0u + static_cast<unsigned>(i), 0x5555, 0x6666, {1, 2, 3, 4}};
    gClasses.Names[i] = std::string("VORIRshProbe") + GetParam().Name + std::to_string(i);
  }

  VORMetaClass* loaded[kClasses] = {};
  for (int i = 0; i < kClasses; ++i) loaded[i] = MetaObjectOf(i);

  for (int i = 0; i < kClasses; ++i) {
    const std::string& name = gClasses.Names[i];
    SCOPED_TRACE(name);
    ASSERT_NE(loaded[i], nullptr);
    EXPECT_EQ(gClasses.Slots[i], loaded[i]);
    EXPECT_EQ(VORRshRuntime::ClassNameOf(loaded[i]), name);
    EXPECT_TRUE(VORRshRuntime::IsEqualId(VORRshRuntime::ClassIdOf(loaded[i]), gClasses.Ids[i]));
    EXPECT_EQ(gFiled[name], 1);
    EXPECT_EQ(gNamed[name], 1);
    EXPECT_EQ(MetaObjectOf(i), loaded[i]);
  }
  for (const std::string& name : gClasses.Names)
    EXPECT_EQ(gFiled[name], 1) << name << ", asked again";
}

INSTANTIATE_TEST_SUITE_P(Ways, CallBackWhileCreating, testing::ValuesIn(vortest::kCallBacks),
                         [](const auto& tested) { return std::string(tested.param.Name); });

}  // namespace

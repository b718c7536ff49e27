// Loads the library into a fresh process, as the host does, and looks at what loading did.
#include "VORStandIn.h"

#include <gtest/gtest.h>

#include <string>

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <dlfcn.h>
#endif

namespace {

class Library {
public:
  Library()
#if defined(_WIN32)
      : _Handle(LoadLibraryA(VORRSH_LIBRARY_FILE_NAME))
#else
      : _Handle(dlopen(VORRSH_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL))
#endif
  {
  }
  bool Loaded() const { return _Handle != nullptr; }
  void* Symbol(const char* iName) const {
#if defined(_WIN32)
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(_Handle), iName));
#else
    return dlsym(_Handle, iName);
#endif
  }

private:
  void* _Handle;
};

// Itanium names of the factory's exported members.
constexpr const char* kFactorySlot = "_ZN20VORIRshShaderFactory11meta_objectE";
constexpr const char* kFactoryClassName = "_ZN20VORIRshShaderFactory9ClassNameEv";

TEST(Loading, RegistersSixteenInterfacesAndLeavesTheFactoryAlone) {
  ASSERT_TRUE(VORStandIn::DictionaryEntries().empty());

  Library library;
  ASSERT_TRUE(library.Loaded());

  const auto entries = VORStandIn::DictionaryEntries();
  ASSERT_EQ(entries.size(), 32u);
  EXPECT_EQ(entries.front().ClassName, "VORIRshParameter");
  EXPECT_EQ(entries.back().ClassName, "VORIRshUIWidgetGenerator");
  for (const auto& entry : entries) EXPECT_STREQ(entry.MetaObject->GetFWname(), "VORRshInterfaces");

  auto marker = reinterpret_cast<int (*)()>(library.Symbol("ORVANTE_KIPA2_INTERNAL_VORRshItf"));
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker(), 1);

  // Right after load the factory's descriptor does not exist; its first request creates it.
  auto* factorySlot = static_cast<VORMetaClass**>(library.Symbol(kFactorySlot));
  ASSERT_NE(factorySlot, nullptr);
  EXPECT_EQ(*factorySlot, nullptr);
  EXPECT_EQ(VORStandIn::FindMetaObject("VORIRshShaderFactory"), nullptr);

  auto className = reinterpret_cast<const char* (*)()>(library.Symbol(kFactoryClassName));
  ASSERT_NE(className, nullptr);
  EXPECT_STREQ(className(), "VORIRshShaderFactory");
  EXPECT_NE(*factorySlot, nullptr);
  EXPECT_EQ(*factorySlot, VORStandIn::FindMetaObject("VORIRshShaderFactory"));
  EXPECT_EQ(VORStandIn::DictionaryEntries().size(), 32u);
}

}  // namespace

// Loads the library into a fresh process, as the host does, and looks at what loading did.
#include "VORStandIn.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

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
  /// Gives the library back to the loader (the counterpart of loading it).
  bool Close() {
#if defined(_WIN32)
    const bool closed = FreeLibrary(static_cast<HMODULE>(_Handle)) != 0;
#else
    const bool closed = dlclose(_Handle) == 0;
#endif
    _Handle = nullptr;
    return closed;
  }
  /// True when the library is still mapped into the process, without loading it.
  static bool Mapped() {
#if defined(_WIN32)
    return GetModuleHandleA(VORRSH_LIBRARY_FILE_NAME) != nullptr;
#else
    void* handle = dlopen(VORRSH_LIBRARY_PATH, RTLD_NOW | RTLD_LOCAL | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
#endif
  }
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

// The names of the factory's exported members, mangled by the C++ ABI this test is built for, as
// the library it loads was.
#if defined(_MSC_VER)
constexpr const char* kFactorySlot = "?meta_object@VORIRshShaderFactory@@0PEAVVORMetaClass@@EA";
constexpr const char* kFactoryClassName = "?ClassName@VORIRshShaderFactory@@SAPEBDXZ";
constexpr const char* kParameterIdentifier = "?IID_VORIRshParameter@@3U_GUID@@A";
#else
constexpr const char* kFactorySlot = "_ZN20VORIRshShaderFactory11meta_objectE";
constexpr const char* kFactoryClassName = "_ZN20VORIRshShaderFactory9ClassNameEv";
constexpr const char* kParameterIdentifier = "IID_VORIRshParameter";
#endif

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

// What a walk of the dictionary reads of one entry, taken from the entry and its descriptor.
struct Walked {
  std::string Identifier, Name, DescriptorIdentifier, DescriptorName, Framework;
  bool KindOfItself;
  bool operator==(const Walked&) const = default;
};

std::vector<Walked> WalkTheDictionary() {
  std::vector<Walked> walked;
  for (const auto& entry : VORStandIn::DictionaryEntries()) {
    const VORMetaClass* m = entry.MetaObject;
    walked.push_back({VORStandIn::FormatGUID(entry.ClassId), entry.ClassName,
                      VORStandIn::FormatGUID(m->GetClassId()), m->GetName(), m->GetFWname(),
                      m->IsAKindOf(entry.ClassName.c_str()) != 0});
  }
  return walked;
}

// Closing the library leaves the dictionary that loading filled readable: what its entries and
// descriptors hold does not live in the library's image. Loading it again works.
TEST(Loading, ClosingLeavesTheDictionaryReadableAndTheLibraryLoadsAgain) {
  const std::size_t before = VORStandIn::DictionaryEntries().size();
  Library library;
  ASSERT_TRUE(library.Loaded());
  const auto* parameterId = static_cast<const GUID*>(library.Symbol(kParameterIdentifier));
  ASSERT_NE(parameterId, nullptr);
  const std::string parameterIdText = VORStandIn::FormatGUID(*parameterId);
  const std::vector<Walked> loaded = WalkTheDictionary();
  ASSERT_EQ(loaded.size(), before + 32u);
  for (std::size_t i = before; i < loaded.size(); ++i) {
    EXPECT_EQ(loaded[i].DescriptorIdentifier, loaded[i].Identifier);
    EXPECT_EQ(loaded[i].DescriptorName, loaded[i].Name);
    EXPECT_EQ(loaded[i].Framework, "VORRshInterfaces");
    EXPECT_TRUE(loaded[i].KindOfItself);
  }
  EXPECT_EQ(loaded[before].Name, "VORIRshParameter");
  EXPECT_EQ(loaded[before].DescriptorIdentifier, parameterIdText);

  ASSERT_TRUE(library.Close());
#if !defined(_WIN32)
  // The shared object stays mapped once loaded.
  EXPECT_TRUE(Library::Mapped());
#endif
  EXPECT_EQ(WalkTheDictionary(), loaded);

  Library again;
  ASSERT_TRUE(again.Loaded());
  auto marker = reinterpret_cast<int (*)()>(again.Symbol("ORVANTE_KIPA2_INTERNAL_VORRshItf"));
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker(), 1);
  const std::vector<Walked> reloaded = WalkTheDictionary();
  ASSERT_GE(reloaded.size(), loaded.size());
  EXPECT_EQ(std::vector<Walked>(reloaded.begin(), reloaded.begin() + loaded.size()), loaded);
#if defined(_WIN32)
  // The system unmapped the library; loading it again registers its interfaces anew.
  EXPECT_EQ(reloaded.size(), loaded.size() + 32u);
#else
  // The library never left, so nothing of it runs again.
  EXPECT_EQ(reloaded.size(), loaded.size());
#endif
  EXPECT_EQ(WalkTheDictionary(), reloaded);
  again.Close();
}

}  // namespace

// The library as the Windows loader sees it: a process that does not link it loads it with
// LoadLibrary, finds its marker by the plain name and reads its version resource.
#include "VORStandIn.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::wstring Widen(const char* iText) {
  return std::wstring(iText, iText + std::char_traits<char>::length(iText));
}

class LoadLibraryTest : public testing::Test {
protected:
  // Loads the library once per process and notes what the process held before.
  static void SetUpTestSuite() {
    sEntriesBefore = VORStandIn::DictionaryEntries().size();
    sLoadedBefore = GetModuleHandleW(Widen(VORRSH_LIBRARY_FILE_NAME).c_str()) != nullptr;
    sModule = LoadLibraryW(Widen(VORRSH_LIBRARY_FILE_NAME).c_str());
  }

  static inline std::size_t sEntriesBefore = 0;
  static inline bool sLoadedBefore = false;
  static inline HMODULE sModule = nullptr;
};

TEST_F(LoadLibraryTest, RunsTheSixteenRegistrations) {
  ASSERT_FALSE(sLoadedBefore);
  ASSERT_EQ(sEntriesBefore, 0u);
  ASSERT_NE(sModule, nullptr) << "LoadLibrary failed with error " << GetLastError();

  // Each interface is filed twice, by its descriptor's creation and by its record, with the same
  // name, identifier and descriptor; the registrations run in the order of the interface names.
  const auto entries = VORStandIn::DictionaryEntries();
  ASSERT_EQ(entries.size(), 32u);
  std::set<std::string> identifiers;
  for (std::size_t i = 0; i < entries.size(); i += 2) {
    const auto& created = entries[i];
    const auto& recorded = entries[i + 1];
    SCOPED_TRACE(created.ClassName);
    EXPECT_EQ(created.Source, VORStandIn::FilingSource::AddDictionary);
    EXPECT_EQ(recorded.Source, VORStandIn::FilingSource::FillDictionary);
    EXPECT_EQ(recorded.ClassName, created.ClassName);
    EXPECT_EQ(recorded.MetaObject, created.MetaObject);
    EXPECT_EQ(VORStandIn::FormatGUID(recorded.ClassId), VORStandIn::FormatGUID(created.ClassId));
    EXPECT_STREQ(created.MetaObject->GetFWname(), "VORRshInterfaces");
    EXPECT_EQ(created.ClassName.rfind("VORIRsh", 0), 0u);
    if (i > 0) {
      EXPECT_LT(entries[i - 2].ClassName, created.ClassName);
    }
    identifiers.insert(VORStandIn::FormatGUID(created.ClassId));
  }
  EXPECT_EQ(identifiers.size(), 16u);
  EXPECT_EQ(VORStandIn::FindMetaObject("VORIRshShaderFactory"), nullptr);
}

TEST_F(LoadLibraryTest, FindsTheMarkerByItsPlainName) {
  ASSERT_NE(sModule, nullptr);
  auto marker = reinterpret_cast<int (*)()>(
      reinterpret_cast<void*>(GetProcAddress(sModule, "ORVANTE_KIPA2_INTERNAL_VORRshItf")));
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker(), 1);
  // Loading again gives the same module and runs nothing more.
  EXPECT_EQ(LoadLibraryW(Widen(VORRSH_LIBRARY_FILE_NAME).c_str()), sModule);
  FreeLibrary(sModule);
  EXPECT_EQ(VORStandIn::DictionaryEntries().size(), 32u);
}

// The version resource of the loaded file, read as any Windows tool reads it.
class VersionResource {
public:
  explicit VersionResource(HMODULE iModule) {
    std::vector<wchar_t> path(MAX_PATH);
    const DWORD length = GetModuleFileNameW(iModule, path.data(), static_cast<DWORD>(path.size()));
    _Path.assign(path.data(), length);
    DWORD ignored = 0;
    _Data.resize(GetFileVersionInfoSizeW(_Path.c_str(), &ignored));
    if (_Data.empty() ||
        !GetFileVersionInfoW(_Path.c_str(), 0, static_cast<DWORD>(_Data.size()), _Data.data()))
      _Data.clear();
  }
  bool Present() const { return !_Data.empty(); }

  /// The fixed part, or null.
  const VS_FIXEDFILEINFO* Fixed() const {
    return static_cast<const VS_FIXEDFILEINFO*>(Query(L"\\"));
  }
  /// A string of the first language and code page the resource lists; empty when absent.
  std::wstring String(const wchar_t* iName) const {
    struct Translation {
      WORD Language;
      WORD CodePage;
    };
    const auto* translation = static_cast<const Translation*>(Query(L"\\VarFileInfo\\Translation"));
    if (!translation) return {};
    wchar_t block[64];
    swprintf(block, 64, L"\\StringFileInfo\\%04x%04x\\%ls", translation->Language,
             translation->CodePage, iName);
    const auto* value = static_cast<const wchar_t*>(Query(block));
    return value ? std::wstring(value) : std::wstring();
  }

private:
  const void* Query(const wchar_t* iPath) const {
    void* value = nullptr;
    UINT length = 0;
    if (_Data.empty() || !VerQueryValueW(_Data.data(), iPath, &value, &length) || length == 0)
      return nullptr;
    return value;
  }

  std::wstring _Path;
  std::vector<char> _Data;
};

TEST_F(LoadLibraryTest, VersionResourceNamesTheFrameworkAndTheProjectVersion) {
  ASSERT_NE(sModule, nullptr);
  const VersionResource resource(sModule);
  ASSERT_TRUE(resource.Present());

  EXPECT_EQ(resource.String(L"FileDescription"), L"VORRshInterfaces");
  EXPECT_EQ(resource.String(L"ProductName"), L"VORRshInterfaces");
  EXPECT_EQ(resource.String(L"OriginalFilename"), Widen(VORRSH_LIBRARY_FILE_NAME));
  EXPECT_EQ(resource.String(L"FileVersion"), Widen(VORRSH_VERSION));
  EXPECT_EQ(resource.String(L"ProductVersion"), Widen(VORRSH_VERSION));

  const VS_FIXEDFILEINFO* fixed = resource.Fixed();
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
  const DWORD high = MAKELONG(VORRSH_VERSION_MINOR, VORRSH_VERSION_MAJOR);
  const DWORD low = MAKELONG(0, VORRSH_VERSION_PATCH);
  EXPECT_EQ(fixed->dwFileVersionMS, high);
  EXPECT_EQ(fixed->dwFileVersionLS, low);
  EXPECT_EQ(fixed->dwProductVersionMS, high);
  EXPECT_EQ(fixed->dwProductVersionLS, low);
}

}  // namespace

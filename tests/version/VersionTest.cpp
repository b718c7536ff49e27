// The version a module compiles against and the one the loaded library reports are the same.
#include "VORRshInterfaces.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#if defined(__ELF__)
#  include <dlfcn.h>
#endif

namespace {

TEST(Version, LoadedLibraryReportsTheHeadersVersion) {
  ASSERT_NE(VORRshItfVersion(), nullptr);
  EXPECT_STREQ(VORRshItfVersion(), VORRSHITF_VERSION_STRING);
}

TEST(Version, TextAndNumberSpellTheSameThreeParts) {
  int major = -1, minor = -1, patch = -1;
  char rest = 0;
  ASSERT_EQ(std::sscanf(VORRshItfVersion(), "%d.%d.%d%c", &major, &minor, &patch, &rest), 3)
      << VORRshItfVersion();
  EXPECT_EQ(major, VORRSHITF_VERSION_MAJOR);
  EXPECT_EQ(minor, VORRSHITF_VERSION_MINOR);
  EXPECT_EQ(patch, VORRSHITF_VERSION_PATCH);
  EXPECT_EQ(VORRSHITF_VERSION, major * 10000 + minor * 100 + patch);
}

#if defined(__ELF__)
// The program was linked against the shared library's SONAME, which carries the major version.
TEST(Version, SharedLibraryIsNumberedByTheMajorVersion) {
  Dl_info info{};
  ASSERT_NE(dladdr(reinterpret_cast<void*>(&VORRshItfVersion), &info), 0);
  const std::string file = info.dli_fname;
  const std::string suffix = "/libVORRshItf.so." + std::to_string(VORRSHITF_VERSION_MAJOR);
  ASSERT_GE(file.size(), suffix.size()) << file;
  EXPECT_EQ(file.substr(file.size() - suffix.size()), suffix) << file;
}
#endif

}  // namespace

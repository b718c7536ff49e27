/*
 * Compares the runtime's dictionary, as loading the library left it, with the table of expected
 * interfaces. The table's 16 rows call for exactly 32 entries, so nothing else in the process may
 * file before the first test reads them. The second test compares sizes before and after its
 * requests, and so does not depend on that total.
 */
#include "InterfaceTable.h"
#include "VORRshItfModule.h"
#include "VORStandIn.h"

#include <gtest/gtest.h>

namespace {

using VORStandIn::FilingSource;

// Loading the library filed each registered interface twice, in the table's order: once when its
// descriptor was created, once by its registration record.
TEST(Registration, FilesEveryInterfaceTwiceInTableOrder) {
  const auto entries = VORStandIn::DictionaryEntries();
  constexpr std::size_t kCount = std::size(kExpectedInterfaces);
  ASSERT_EQ(entries.size(), 2 * kCount);
  for (std::size_t i = 0; i < kCount; ++i) {
    const ExpectedInterface& itf = kExpectedInterfaces[i];
    SCOPED_TRACE(itf.Name);
    // Row i owns entries 2i and 2i + 1: the third interface, i = 2, has its creation at 4 and its
    // record at 5.
    const auto& created = entries[2 * i];
    const auto& recorded = entries[2 * i + 1];
    EXPECT_EQ(created.Source, FilingSource::AddDictionary);
    EXPECT_EQ(recorded.Source, FilingSource::FillDictionary);
    EXPECT_EQ(created.AccessorName, "MetaObject");
    for (const auto* entry : {&created, &recorded}) {
      EXPECT_EQ(entry->ClassName, itf.Name);
      EXPECT_EQ(BytesOf(entry->ClassId), BytesOf(*itf.Id));
      EXPECT_EQ(BytesOf(entry->Kind), BytesOf(CLSID_VORMetaClass));
      EXPECT_EQ(entry->MetaObject, itf.MetaObject());
    }
  }
}

TEST(Registration, LaterDescriptorRequestsFileNothing) {
  const std::size_t before = VORStandIn::DictionaryEntries().size();
  for (const ExpectedInterface& itf : kExpectedInterfaces) {
    itf.MetaObject();
    itf.ClassId();
    itf.ClassName();
  }
  EXPECT_EQ(VORStandIn::DictionaryEntries().size(), before);
}

TEST(Registration, MarkerAnswersOne) { EXPECT_EQ(ORVANTE_KIPA2_INTERNAL_VORRshItf(), 1); }

}  // namespace

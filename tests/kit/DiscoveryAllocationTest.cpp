// A fake object's interface discovery allocates nothing, so that a module's test that makes
// memory run out does not see the kit fail first. Counts the program's allocations.
#include "VORTestKit.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t iSize) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* storage = std::malloc(iSize ? iSize : 1)) return storage;
  throw std::bad_alloc();
}
void operator delete(void* iStorage) noexcept { std::free(iStorage); }
void operator delete(void* iStorage, std::size_t) noexcept { std::free(iStorage); }

namespace {

TEST(FakeObjectDiscovery, AllocatesNothing) {
  vortest::FakeObject object;
  object.Serve<VORIRshParameter>();
  object.Serve<VORIRshParameterPrivate>();
  object.Serve<VORIRshShader>();
  const GUID* asked[] = {&IID_VORIRshShader, &IID_VORIRshParameter, &CLSID_VORBaseUnknown,
                         &vortest::kIIDUnknown, &IID_VORIRshShaderLink};
  const long before = gAllocations.load();
  int found = 0;
  for (const GUID* id : asked) {
    void* out = nullptr;
    if (object.QueryInterface(*id, &out) >= 0) {
      ++found;
      static_cast<VORBaseUnknown*>(out)->Release();
    }
  }
  const VORIRshShader* shader = object.As<VORIRshShader>();
  const long after = gAllocations.load();
  EXPECT_EQ(after - before, 0);
  EXPECT_EQ(found, 4);
  EXPECT_NE(shader, nullptr);
  EXPECT_EQ(object.Refs(), 0);
}

}  // namespace

// What the Debug STL's msvcp140d.dll exports beyond msvcp140.dll, to which it forwards everything
// else: the allocation functions of std::_Crt_new_delete, the base of the locale's and the
// streams' objects, which the Debug headers declare exported. Their blocks come from the UCRT's
// heap (ucrtbased.dll's debug heap is the release heap).
#include <stddef.h>
#include <stdlib.h>

namespace std {
[[noreturn]] __declspec(dllimport) void __cdecl _Xbad_alloc();
}

extern "C" {
void* __cdecl vorr_crt_new_nothrow(size_t size, const void*) noexcept {
  return malloc(size > 0 ? size : 1);
}

void* __cdecl vorr_crt_new(size_t size) {
  void* const block = vorr_crt_new_nothrow(size, nullptr);
  if (block == nullptr) {
    std::_Xbad_alloc();
  }
  return block;
}

void __cdecl vorr_crt_delete(void* block) noexcept { free(block); }
void __cdecl vorr_crt_delete_nothrow(void* block, const void*) noexcept { free(block); }
}

// The replaceable global allocation functions. This file is compiled once per function
// (VORR_NEW_FUNCTION names it), each into its own object, so that a program that defines one of
// them replaces exactly that one and keeps the others.
#include <cstdlib>
#include <new>

// Runs the installed new handler. A result of 0 means there is none, or it could not help;
// anything else means the allocation is worth trying again.
extern "C" int __cdecl _callnewh(size_t size);
// Blocks from here must go back through _aligned_free; std::free cannot take them.
extern "C" __declspec(dllimport) void* __cdecl _aligned_malloc(size_t size, size_t alignment);
extern "C" __declspec(dllimport) void __cdecl _aligned_free(void* block);

// The numbers must be distinct and nonzero: #if reads an undefined name as 0, so a missing or
// misspelt VORR_NEW_FUNCTION matches no branch and ends at the #error.
#define VORR_NEW_new 1
#define VORR_NEW_new_nothrow 2
#define VORR_NEW_new_array 3
#define VORR_NEW_new_array_nothrow 4
#define VORR_NEW_delete 5
#define VORR_NEW_delete_nothrow 6
#define VORR_NEW_delete_array 7
#define VORR_NEW_delete_array_nothrow 8
#define VORR_NEW_delete_sized 9
#define VORR_NEW_delete_array_sized 10
#define VORR_NEW_new_aligned 11
#define VORR_NEW_new_aligned_nothrow 12
#define VORR_NEW_new_array_aligned 13
#define VORR_NEW_new_array_aligned_nothrow 14
#define VORR_NEW_delete_aligned 15
#define VORR_NEW_delete_aligned_nothrow 16
#define VORR_NEW_delete_array_aligned 17
#define VORR_NEW_delete_array_aligned_nothrow 18
#define VORR_NEW_delete_sized_aligned 19
#define VORR_NEW_delete_array_sized_aligned 20
#define VORR_NEW_CONCAT_(a, b) a##b
// The extra level expands VORR_NEW_FUNCTION before ## pastes it: delete_sized gives
// VORR_NEW_delete_sized, so 9. Pasting directly would give VORR_NEW_VORR_NEW_FUNCTION, which is
// undefined.
#define VORR_NEW_CONCAT(a, b) VORR_NEW_CONCAT_(a, b)
#define VORR_NEW_SELECTED VORR_NEW_CONCAT(VORR_NEW_, VORR_NEW_FUNCTION)

#if VORR_NEW_SELECTED == VORR_NEW_new
void* __cdecl operator new(size_t size) {
  for (;;) {
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for 1 byte.
    if (void* const block = std::malloc(size == 0 ? 1 : size)) {
      return block;
    }
    // A handler that ran may have released memory, so the loop tries again; it ends with a block,
    // with bad_alloc, or with whatever the handler throws.
    if (_callnewh(size) == 0) {
      throw std::bad_alloc{};
    }
  }
}
#elif VORR_NEW_SELECTED == VORR_NEW_new_nothrow
// Goes through the throwing form, so a program that replaces that one gets its own allocator here
// too. The catch also covers exceptions from the new handler, which would otherwise terminate the
// process at noexcept.
void* __cdecl operator new(size_t size, std::nothrow_t const&) noexcept {
  try {
    return ::operator new(size);
  } catch (...) {
    return nullptr;
  }
}
#elif VORR_NEW_SELECTED == VORR_NEW_new_array
void* __cdecl operator new[](size_t size) { return ::operator new(size); }
#elif VORR_NEW_SELECTED == VORR_NEW_new_array_nothrow
void* __cdecl operator new[](size_t size, std::nothrow_t const& tag) noexcept {
  return ::operator new(size, tag);
}
#elif VORR_NEW_SELECTED == VORR_NEW_delete
// The counterpart of std::malloc in the plain operator new; a null block is ignored.
void __cdecl operator delete(void* block) noexcept { std::free(block); }
#elif VORR_NEW_SELECTED == VORR_NEW_delete_nothrow
// The compiler calls this form when a constructor throws after a nothrow new.
void __cdecl operator delete(void* block, std::nothrow_t const&) noexcept {
  ::operator delete(block);
}
#elif VORR_NEW_SELECTED == VORR_NEW_delete_array
void __cdecl operator delete[](void* block) noexcept { ::operator delete(block); }
#elif VORR_NEW_SELECTED == VORR_NEW_delete_array_nothrow
void __cdecl operator delete[](void* block, std::nothrow_t const&) noexcept {
  ::operator delete[](block);
}
#elif VORR_NEW_SELECTED == VORR_NEW_delete_sized
void __cdecl operator delete(void* block, size_t) noexcept { ::operator delete(block); }
#elif VORR_NEW_SELECTED == VORR_NEW_delete_array_sized
// The size is not needed to free. The call passes through delete[] and then delete, so a
// replacement of either still takes effect.
void __cdecl operator delete[](void* block, size_t) noexcept { ::operator delete[](block); }
#elif VORR_NEW_SELECTED == VORR_NEW_new_aligned
// The same retry loop as the unaligned form, but its blocks may only be released by the
// align_val_t forms of delete.
void* __cdecl operator new(size_t size, std::align_val_t alignment) {
  for (;;) {
    if (void* const block = _aligned_malloc(size == 0 ? 1 : size, static_cast<size_t>(alignment))) {
      return block;
    }
    if (_callnewh(size) == 0) {
      throw std::bad_alloc{};
    }
  }
}
#elif VORR_NEW_SELECTED == VORR_NEW_new_aligned_nothrow
void* __cdecl operator new(size_t size, std::align_val_t alignment,
                           std::nothrow_t const&) noexcept {
  try {
    return ::operator new(size, alignment);
  } catch (...) {
    return nullptr;
  }
}
#elif VORR_NEW_SELECTED == VORR_NEW_new_array_aligned
void* __cdecl operator new[](size_t size, std::align_val_t alignment) {
  return ::operator new(size, alignment);
}
#elif VORR_NEW_SELECTED == VORR_NEW_new_array_aligned_nothrow
void* __cdecl operator new[](size_t size, std::align_val_t alignment,
                             std::nothrow_t const& tag) noexcept {
  return ::operator new(size, alignment, tag);
}
#elif VORR_NEW_SELECTED == VORR_NEW_delete_aligned
void __cdecl operator delete(void* block, std::align_val_t) noexcept { _aligned_free(block); }
#elif VORR_NEW_SELECTED == VORR_NEW_delete_aligned_nothrow
void __cdecl operator delete(void* block, std::align_val_t alignment,
                             std::nothrow_t const&) noexcept {
  ::operator delete(block, alignment);
}
#elif VORR_NEW_SELECTED == VORR_NEW_delete_array_aligned
void __cdecl operator delete[](void* block, std::align_val_t alignment) noexcept {
  ::operator delete(block, alignment);
}
#elif VORR_NEW_SELECTED == VORR_NEW_delete_array_aligned_nothrow
void __cdecl operator delete[](void* block, std::align_val_t alignment,
                               std::nothrow_t const&) noexcept {
  ::operator delete[](block, alignment);
}
#elif VORR_NEW_SELECTED == VORR_NEW_delete_sized_aligned
// Only the size is dropped. The alignment must be passed on, because it selects the overload that
// ends in _aligned_free; without it the block would reach std::free.
void __cdecl operator delete(void* block, size_t, std::align_val_t alignment) noexcept {
  ::operator delete(block, alignment);
}
#elif VORR_NEW_SELECTED == VORR_NEW_delete_array_sized_aligned
void __cdecl operator delete[](void* block, size_t, std::align_val_t alignment) noexcept {
  ::operator delete[](block, alignment);
}
#else
#  error VORR_NEW_FUNCTION names no allocation function
#endif

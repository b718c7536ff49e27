// The replaceable allocation functions and the tags of the other forms of new, as the Visual C++
// runtime declares them. Their default definitions are the runtime's static part, one object each,
// so that a program's own definition replaces exactly the one it defines.
#pragma once
#include <vcruntime.h>

#ifdef __cplusplus
#  pragma pack(push, _CRT_PACKING)

extern "C++" {
namespace std {
// A type of its own, so that an alignment can't be mistaken for a size when an overload is chosen.
// It has no enumerators; a value is made by a cast, as in static_cast<std::align_val_t>(64).
enum class align_val_t : size_t {};
struct nothrow_t {
  // explicit keeps a bare {} from converting to nothrow_t and so selecting a nothrow overload by
  // accident.
  explicit nothrow_t() = default;
};
extern nothrow_t const nothrow;
}  // namespace std

[[nodiscard]] _VCRT_ALLOCATOR void* __cdecl operator new(size_t _Size);
// Reports failure by returning null where the plain form throws std::bad_alloc. As it is noexcept,
// a new expression checks for null before it runs the constructor.
[[nodiscard]] _VCRT_ALLOCATOR void* __cdecl operator new(size_t _Size,
                                                         std::nothrow_t const&) noexcept;
[[nodiscard]] _VCRT_ALLOCATOR void* __cdecl operator new[](size_t _Size);
[[nodiscard]] _VCRT_ALLOCATOR void* __cdecl operator new[](size_t _Size,
                                                           std::nothrow_t const&) noexcept;
void __cdecl operator delete(void* _Block) noexcept;
// A delete expression doesn't choose this form; it is called when a constructor throws inside a
// nothrow new, to give the memory back.
void __cdecl operator delete(void* _Block, std::nothrow_t const&) noexcept;
void __cdecl operator delete[](void* _Block) noexcept;
void __cdecl operator delete[](void* _Block, std::nothrow_t const&) noexcept;
// _Size must be the size that was asked of the matching new.
void __cdecl operator delete(void* _Block, size_t _Size) noexcept;
void __cdecl operator delete[](void* _Block, size_t _Size) noexcept;

// Chosen for types whose alignment exceeds the default for new, such as alignas(64). The block
// must go back through a delete that takes the same alignment.
[[nodiscard]] _VCRT_ALLOCATOR void* __cdecl operator new(size_t _Size, std::align_val_t _Al);
[[nodiscard]] _VCRT_ALLOCATOR void* __cdecl operator new(size_t _Size, std::align_val_t _Al,
                                                         std::nothrow_t const&) noexcept;
[[nodiscard]] _VCRT_ALLOCATOR void* __cdecl operator new[](size_t _Size, std::align_val_t _Al);
[[nodiscard]] _VCRT_ALLOCATOR void* __cdecl operator new[](size_t _Size, std::align_val_t _Al,
                                                           std::nothrow_t const&) noexcept;
void __cdecl operator delete(void* _Block, std::align_val_t _Al) noexcept;
void __cdecl operator delete(void* _Block, std::align_val_t _Al, std::nothrow_t const&) noexcept;
void __cdecl operator delete[](void* _Block, std::align_val_t _Al) noexcept;
void __cdecl operator delete[](void* _Block, std::align_val_t _Al, std::nothrow_t const&) noexcept;
void __cdecl operator delete(void* _Block, size_t _Size, std::align_val_t _Al) noexcept;
void __cdecl operator delete[](void* _Block, size_t _Size, std::align_val_t _Al) noexcept;

#  ifndef __PLACEMENT_NEW_INLINE
#    define __PLACEMENT_NEW_INLINE
// Allocates nothing and ignores the size: the caller must supply storage that is large enough and
// suitably aligned.
[[nodiscard]] inline void* __cdecl operator new(size_t, void* _Where) noexcept { return _Where; }
// Pairs with placement new when a constructor throws. It frees nothing, since the storage still
// belongs to the caller.
inline void __cdecl operator delete(void*, void*) noexcept {}
#  endif
#  ifndef __PLACEMENT_VEC_NEW_INLINE
#    define __PLACEMENT_VEC_NEW_INLINE
[[nodiscard]] inline void* __cdecl operator new[](size_t, void* _Where) noexcept { return _Where; }
inline void __cdecl operator delete[](void*, void*) noexcept {}
#  endif
}

#  pragma pack(pop)
#endif

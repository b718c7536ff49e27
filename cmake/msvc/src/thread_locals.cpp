// thread_local objects with dynamic initialisation or a destructor. The compiler puts each
// module's initialisers of them between .CRT$XDA and .CRT$XDZ and reads __tls_guard before it
// touches such an object: a thread that has not run them yet runs them all at once, when it starts
// (the TLS callback __dyn_tls_init) or at its first use (__dyn_tls_on_demand_init), as a thread
// that existed before a DLL was loaded or the program's first thread does. Each constructed object
// registers its destructor for its thread with __tlregdtor; they run in the reverse order when the
// thread ends, and, for the thread that unloads a DLL or ends the program, then (before the
// module's statics are destroyed).
#include <windows.h>

#include <stdlib.h>

extern "C" {
typedef void(__cdecl* VorrThreadInitializer)(void);

#pragma section(".CRT$XDA", long, read)
#pragma section(".CRT$XDZ", long, read)
__declspec(allocate(".CRT$XDA")) VorrThreadInitializer __xd_a = nullptr;
__declspec(allocate(".CRT$XDZ")) VorrThreadInitializer __xd_z = nullptr;

__declspec(thread) bool __tls_guard = false;

void NTAPI __dyn_tls_init(PVOID, DWORD reason, PVOID) {
  if (reason != DLL_THREAD_ATTACH || __tls_guard) {
    return;
  }
  __tls_guard = true;
  for (VorrThreadInitializer* initializer = &__xd_a + 1; initializer != &__xd_z; ++initializer) {
    if (*initializer != nullptr) {
      (*initializer)();
    }
  }
}

void __cdecl __dyn_tls_on_demand_init(void) { __dyn_tls_init(nullptr, DLL_THREAD_ATTACH, nullptr); }
}

namespace {
// A thread's destructors, in blocks: the first one in the thread's own storage, further ones on
// the heap.
struct DestructorBlock {
  static constexpr int kCapacity = 30;
  DestructorBlock* next;
  int count;
  VorrThreadInitializer destructors[kCapacity];
};
__declspec(thread) DestructorBlock first_block;
__declspec(thread) DestructorBlock* current_block;
}  // namespace

extern "C" {
int __cdecl __tlregdtor(VorrThreadInitializer destructor) {
  DestructorBlock* block = current_block;
  if (block == nullptr) {
    block = &first_block;
  } else if (block->count == DestructorBlock::kCapacity) {
    auto* const added = static_cast<DestructorBlock*>(malloc(sizeof(DestructorBlock)));
    if (added == nullptr) {
      return -1;
    }
    added->next = block;
    added->count = 0;
    block = added;
  }
  current_block = block;
  block->destructors[block->count++] = destructor;
  return 0;
}

// Runs the thread's destructors, the last registered first; one that makes another thread_local
// object registers it anew, and it is destroyed in turn.
void NTAPI __dyn_tls_dtor(PVOID, DWORD reason, PVOID) {
  if (reason != DLL_THREAD_DETACH && reason != DLL_PROCESS_DETACH) {
    return;
  }
  while (DestructorBlock* const block = current_block) {
    if (block->count > 0) {
      block->destructors[--block->count]();
      continue;
    }
    current_block = block->next;
    if (block != &first_block) {
      free(block);
    }
  }
}

// The loader calls the module's TLS callbacks (tls.cpp) in the order of their sections.
#pragma section(".CRT$XLC", long, read)
#pragma section(".CRT$XLD", long, read)
__declspec(allocate(".CRT$XLC")) PIMAGE_TLS_CALLBACK __xl_c = __dyn_tls_init;
__declspec(allocate(".CRT$XLD")) PIMAGE_TLS_CALLBACK __xl_d = __dyn_tls_dtor;

// What the program's entry point (exe_main.cpp) runs for its first thread; null in a module
// without such thread_local objects.
extern PIMAGE_TLS_CALLBACK const vorr_dyn_tls_init_callback = __dyn_tls_init;
extern PIMAGE_TLS_CALLBACK const vorr_dyn_tls_dtor_callback = __dyn_tls_dtor;
}

// The module's initializers. The linker orders the .CRT$X* sections by name: the C initializers
// (which may fail) lie between XIA and XIZ, the C++ dynamic initializers between XCA and XCZ.
#include "startup.h"

extern "C" {
typedef void(__cdecl* VorrInitializer)(void);
typedef int(__cdecl* VorrCheckedInitializer)(void);

#pragma section(".CRT$XIA", long, read)
#pragma section(".CRT$XIZ", long, read)
#pragma section(".CRT$XCA", long, read)
#pragma section(".CRT$XCZ", long, read)
__declspec(allocate(".CRT$XIA")) VorrCheckedInitializer __xi_a[] = {nullptr};
__declspec(allocate(".CRT$XIZ")) VorrCheckedInitializer __xi_z[] = {nullptr};
__declspec(allocate(".CRT$XCA")) VorrInitializer __xc_a[] = {nullptr};
__declspec(allocate(".CRT$XCZ")) VorrInitializer __xc_z[] = {nullptr};

__declspec(dllimport) void __cdecl _initterm(VorrInitializer* first, VorrInitializer* last);
__declspec(dllimport) int __cdecl _initterm_e(VorrCheckedInitializer* first,
                                              VorrCheckedInitializer* last);
}

bool vorr_run_initializers() {
  if (_initterm_e(__xi_a, __xi_z) != 0) {
    return false;
  }
  _initterm(__xc_a, __xc_z);
  return true;
}

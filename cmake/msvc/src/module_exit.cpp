// atexit and _onexit as every module of the Microsoft ABI has them, of its own: a DLL keeps the
// functions in a table of its own, run when it is unloaded; a program hands them to the UCRT,
// which runs them in exit().
#include <corecrt_startup.h>
#include <stdlib.h>

#include "startup.h"

extern "C" __declspec(dllimport) int __cdecl _crt_at_quick_exit(_PVFV function);

namespace {
bool module_is_dll = false;
_onexit_table_t module_exit_table;
}  // namespace

bool vorr_use_module_exit_table() {
  module_is_dll = true;
  return _initialize_onexit_table(&module_exit_table) == 0;
}

void vorr_run_module_exit_table() { _execute_onexit_table(&module_exit_table); }

extern "C" _onexit_t __cdecl _onexit(_onexit_t function) {
  if (module_is_dll) {
    return _register_onexit_function(&module_exit_table, function) == 0 ? function : nullptr;
  }
  return _crt_atexit(reinterpret_cast<_PVFV>(function)) == 0 ? function : nullptr;
}

extern "C" int __cdecl atexit(void(__cdecl* function)(void)) {
  return _onexit(reinterpret_cast<_onexit_t>(function)) != nullptr ? 0 : -1;
}

extern "C" int __cdecl at_quick_exit(void(__cdecl* function)(void)) {
  return _crt_at_quick_exit(function);
}

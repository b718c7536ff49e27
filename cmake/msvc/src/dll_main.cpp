// The entry point of a DLL: when it is loaded, sets up the stack cookie and the DLL's own atexit
// table and runs its initializers before its DllMain; when it is unloaded, runs its DllMain, then
// the functions registered with atexit (its statics' destructors among them), and frees the names
// type_info::name() made.
#include <windows.h>

#include "startup.h"

extern "C" {
void __cdecl __security_init_cookie(void);
BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved);
struct __type_info_node;
extern __type_info_node __type_info_root_node;
__declspec(dllimport) void __cdecl __std_type_info_destroy_list(__type_info_node* root);

// A DLL that defines no DllMain gets this one.
BOOL WINAPI vorr_default_DllMain(HINSTANCE, DWORD, LPVOID) { return TRUE; }
#pragma comment(linker, "/alternatename:DllMain=vorr_default_DllMain")

BOOL WINAPI _DllMainCRTStartup(HINSTANCE instance, DWORD reason, LPVOID reserved) {
  if (reason == DLL_PROCESS_ATTACH) {
    __security_init_cookie();
    if (!vorr_use_module_exit_table() || !vorr_run_initializers()) {
      return FALSE;
    }
    if (!DllMain(instance, reason, reserved)) {
      vorr_run_module_exit_table();
      return FALSE;
    }
    return TRUE;
  }
  BOOL const result = DllMain(instance, reason, reserved);
  if (reason == DLL_PROCESS_DETACH) {
    vorr_run_module_exit_table();
    __std_type_info_destroy_list(&__type_info_root_node);
  }
  return result;
}
}

// The entry point of a program: sets up the stack cookie, the arguments and the environment, runs
// the program's initializers and its first thread's thread_local initialisers, then main, and
// exits with what main returned. exit() destroys the first thread's thread_local objects before it
// runs the functions registered with atexit.
#include <windows.h>

#include <corecrt_startup.h>
#include <process.h>
#include <stdlib.h>

#include "startup.h"

extern "C" {
void __cdecl __security_init_cookie(void);
int __cdecl main(int argc, char** argv, char** envp);
__declspec(dllimport) void __cdecl _register_thread_local_exe_atexit_callback(PIMAGE_TLS_CALLBACK);

// thread_locals.cpp's callbacks when the program has thread_local objects to make or destroy.
extern PIMAGE_TLS_CALLBACK const vorr_dyn_tls_init_callback;
extern PIMAGE_TLS_CALLBACK const vorr_dyn_tls_dtor_callback;
extern PIMAGE_TLS_CALLBACK const vorr_no_tls_callback = nullptr;
#pragma comment(linker, "/alternatename:vorr_dyn_tls_init_callback=vorr_no_tls_callback")
#pragma comment(linker, "/alternatename:vorr_dyn_tls_dtor_callback=vorr_no_tls_callback")

int mainCRTStartup() {
  __security_init_cookie();
  _set_app_type(_crt_console_app);
  _configure_narrow_argv(_crt_argv_unexpanded_arguments);
  _initialize_narrow_environment();
  if (!vorr_run_initializers()) {
    _exit(255);
  }
  if (vorr_dyn_tls_init_callback != nullptr) {
    vorr_dyn_tls_init_callback(nullptr, DLL_THREAD_ATTACH, nullptr);
  }
  if (vorr_dyn_tls_dtor_callback != nullptr) {
    _register_thread_local_exe_atexit_callback(vorr_dyn_tls_dtor_callback);
  }
  exit(main(*__p___argc(), *__p___argv(), _get_initial_narrow_environment()));
}
}

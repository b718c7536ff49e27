// The entry point of a program: sets up the stack cookie, the arguments and the environment, runs
// the program's initializers, then main, and exits with what main returned.
#include <corecrt_startup.h>
#include <process.h>
#include <stdlib.h>

#include "startup.h"

extern "C" {
void __cdecl __security_init_cookie(void);
int __cdecl main(int argc, char** argv, char** envp);

int mainCRTStartup() {
  __security_init_cookie();
  _set_app_type(_crt_console_app);
  _configure_narrow_argv(_crt_argv_unexpanded_arguments);
  _initialize_narrow_environment();
  if (!vorr_run_initializers()) {
    _exit(255);
  }
  exit(main(*__p___argc(), *__p___argv(), _get_initial_narrow_environment()));
}
}

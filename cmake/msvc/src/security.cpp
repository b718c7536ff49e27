// The /GS stack cookie: a per-module value mixed from the time, the process and the thread when
// the module starts, which a function compiled with /GS checks before it returns. A cookie found
// changed means the stack is overrun: the process ends there and then, with no handler, atexit
// function or destructor run on the overrun stack.
#include <windows.h>

#include <cstdint>

extern "C" {
constexpr uintptr_t kDefaultCookie = 0x00002B992DDFA232;
uintptr_t __security_cookie = kDefaultCookie;
uintptr_t __security_cookie_complement = ~kDefaultCookie;

void __cdecl __security_init_cookie(void) {
  if (__security_cookie != kDefaultCookie) {
    return;
  }
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  uintptr_t cookie = static_cast<uintptr_t>(counter.QuadPart);
  cookie ^= static_cast<uintptr_t>(GetCurrentProcessId()) << 32;
  cookie ^= GetCurrentThreadId();
  cookie ^= static_cast<uintptr_t>(GetTickCount64()) << 16;
  cookie ^= reinterpret_cast<uintptr_t>(&cookie);
  cookie &= 0x0000FFFFFFFFFFFF;
  if (cookie == kDefaultCookie || cookie == 0) {
    cookie = kDefaultCookie + 1;
  }
  __security_cookie = cookie;
  __security_cookie_complement = ~cookie;
}

// Where the system has the fast-fail service, the kernel ends the process without running anything
// of it (and Windows Error Reporting sees why); elsewhere it is terminated with the same status.
__declspec(noreturn) void __cdecl __report_gsfailure(uintptr_t) {
  if (IsProcessorFeaturePresent(PF_FASTFAIL_AVAILABLE)) {
    __fastfail(FAST_FAIL_STACK_COOKIE_CHECK_FAILURE);
  }
  TerminateProcess(GetCurrentProcess(), STATUS_STACK_BUFFER_OVERRUN);
  for (;;) {
  }
}

void __cdecl __security_check_cookie(uintptr_t cookie) {
  if (cookie != __security_cookie) {
    __report_gsfailure(cookie);
  }
}
}

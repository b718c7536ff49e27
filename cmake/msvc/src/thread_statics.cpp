// Thread-safe initialisation of function-local statics, as the compiler calls it: a guard is 0
// before, -1 while one thread runs the initialiser, and then the epoch of its completion. A thread
// that has seen an epoch at least as new as a guard's knows that static is ready without a lock.
// A thread that finds the initialiser running waits; when that initialiser throws, the guard goes
// back to 0 and one of the waiters runs the initialiser in turn.
#include <windows.h>

#include <climits>

extern "C" {
int _Init_global_epoch = INT_MIN;
__declspec(thread) int _Init_thread_epoch = INT_MIN;
}

namespace {
constexpr int kUninitialized = 0;
constexpr int kBeingInitialized = -1;
SRWLOCK guard_lock = SRWLOCK_INIT;
CONDITION_VARIABLE guard_done = CONDITION_VARIABLE_INIT;
}  // namespace

extern "C" void __cdecl _Init_thread_header(int* const guard) noexcept {
  AcquireSRWLockExclusive(&guard_lock);
  while (*guard == kBeingInitialized) {
    SleepConditionVariableSRW(&guard_done, &guard_lock, INFINITE, 0);
  }
  // Still uninitialised, at first or because the initialiser that ran meanwhile threw: this thread
  // runs it (the guard it leaves at -1 tells the caller so).
  if (*guard == kUninitialized) {
    *guard = kBeingInitialized;
  } else {
    _Init_thread_epoch = _Init_global_epoch;
  }
  ReleaseSRWLockExclusive(&guard_lock);
}

extern "C" void __cdecl _Init_thread_footer(int* const guard) noexcept {
  AcquireSRWLockExclusive(&guard_lock);
  ++_Init_global_epoch;
  *guard = _Init_global_epoch;
  _Init_thread_epoch = _Init_global_epoch;
  ReleaseSRWLockExclusive(&guard_lock);
  WakeAllConditionVariable(&guard_done);
}

extern "C" void __cdecl _Init_thread_abort(int* const guard) noexcept {
  AcquireSRWLockExclusive(&guard_lock);
  *guard = kUninitialized;
  ReleaseSRWLockExclusive(&guard_lock);
  WakeAllConditionVariable(&guard_done);
}

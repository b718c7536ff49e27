// Thread-safe initialisation of function-local statics, as the compiler calls it: a guard is 0
// before, -1 while one thread runs the initialiser, and then the epoch of its completion. A thread
// that has seen an epoch at least as new as a guard's knows that static is ready without a lock.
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
  if (*guard == kUninitialized) {
    *guard = kBeingInitialized;
  } else {
    while (*guard == kBeingInitialized) {
      SleepConditionVariableSRW(&guard_done, &guard_lock, INFINITE, 0);
    }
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

// Function-local statics initialised by several threads at once (the run-time's _Init_thread_*):
// one thread runs the initialiser and the others wait for it; when it throws, a waiter runs it in
// turn; a thread that asks for another static meanwhile is not held up.
#include <windows.h>

#include <atomic>
#include <string>
#include <vector>

#include "RuntimeCases.h"

using runtime_test::Expect;

namespace {

constexpr int kThreads = 16;

// Starts count threads that each call function(index) once they are all started, and waits for
// them to end.
template <typename Function>
void Together(int count, Function function) {
  struct Start {
    HANDLE go;
    Function* function;
    int index;
  };
  HANDLE go = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::vector<Start> starts;
  for (int i = 0; i < count; ++i) {
    starts.push_back({go, &function, i});
  }
  std::vector<HANDLE> threads;
  for (Start& start : starts) {
    threads.push_back(CreateThread(
        nullptr, 0,
        [](void* argument) -> DWORD {
          auto* start = static_cast<Start*>(argument);
          WaitForSingleObject(start->go, INFINITE);
          (*start->function)(start->index);
          return 0;
        },
        &start, 0, nullptr));
  }
  SetEvent(go);
  WaitForMultipleObjects(static_cast<DWORD>(threads.size()), threads.data(), TRUE, INFINITE);
  for (HANDLE thread : threads) {
    CloseHandle(thread);
  }
  CloseHandle(go);
}

// The first run throws once the waiters have had time to wait on the guard; the second returns.
std::atomic<int> throwing_runs{0};
std::atomic<int> waiters_started{0};
int ThrowingInitialiser() {
  if (++throwing_runs == 1) {
    while (waiters_started.load() < kThreads) {
      Sleep(1);
    }
    Sleep(100);
    throw 1;
  }
  return 42;
}
int& ThrowingStatic() {
  static int value = ThrowingInitialiser();
  return value;
}

std::string ThrowingInitialiserWithWaiters() {
  std::atomic<bool> first_threw{false};
  HANDLE first = CreateThread(
      nullptr, 0,
      [](void* threw) -> DWORD {
        try {
          ThrowingStatic();
        } catch (int) {
          static_cast<std::atomic<bool>*>(threw)->store(true);
        }
        return 0;
      },
      &first_threw, 0, nullptr);
  while (throwing_runs.load() == 0) {
    Sleep(1);
  }
  std::vector<int> seen(kThreads, -1);
  Together(kThreads, [&](int index) {
    ++waiters_started;
    seen[index] = ThrowingStatic();
  });
  WaitForSingleObject(first, INFINITE);
  CloseHandle(first);
  std::string fault;
  Expect(fault, first_threw.load(), "the first initialiser's exception did not reach its caller");
  Expect(fault, throwing_runs.load() == 2,
         "the initialiser ran " + std::to_string(throwing_runs.load()) + " times, not twice");
  for (int index = 0; index < kThreads; ++index) {
    Expect(fault, seen[index] == 42,
           "waiter " + std::to_string(index) + " saw " + std::to_string(seen[index]) + ", not 42");
  }
  return fault;
}

// Several statics asked for by every thread in another order: each initialiser runs once and
// every thread sees every value.
std::atomic<int> slow_runs[4];
template <int I>
int& SlowStatic() {
  static int value = [] {
    ++slow_runs[I];
    Sleep(20);
    return 100 + I;
  }();
  return value;
}
int Ask(int which) {
  switch (which % 4) {
    case 0:
      return SlowStatic<0>();
    case 1:
      return SlowStatic<1>();
    case 2:
      return SlowStatic<2>();
    default:
      return SlowStatic<3>();
  }
}

std::string ManyThreadsOneInitialisation() {
  std::vector<std::vector<int>> seen(kThreads);
  Together(kThreads, [&](int index) {
    for (int step = 0; step < 8; ++step) {
      seen[index].push_back(Ask(index + step));
    }
  });
  std::string fault;
  for (int i = 0; i < 4; ++i) {
    Expect(fault, slow_runs[i].load() == 1,
           "static " + std::to_string(i) + "'s initialiser ran " +
               std::to_string(slow_runs[i].load()) + " times");
  }
  for (int index = 0; index < kThreads; ++index) {
    for (int step = 0; step < 8; ++step) {
      Expect(fault, seen[index][step] == 100 + (index + step) % 4,
             "thread " + std::to_string(index) + " saw " + std::to_string(seen[index][step]));
    }
  }
  return fault;
}

// While outer's initialiser runs, another thread asks for inner (which must not wait for outer)
// and then for outer (which must wait until outer is ready).
HANDLE inner_ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
int inner_seen = 0;
int outer_seen = 0;
bool inner_came_first = false;
HANDLE other_thread = nullptr;
int& Inner() {
  static int value = 5;
  static int dynamic = [] { return value + 1; }();
  return dynamic;
}
int& Outer();
int OuterInitialiser() {
  other_thread = CreateThread(
      nullptr, 0,
      [](void*) -> DWORD {
        inner_seen = Inner();
        SetEvent(inner_ready);
        outer_seen = Outer();
        return 0;
      },
      nullptr, 0, nullptr);
  // A bound, not a measure: a run-time that holds one lock over every initialiser never gets there.
  inner_came_first = WaitForSingleObject(inner_ready, 20000) == WAIT_OBJECT_0;
  Sleep(50);  // the other thread now waits for this static
  return 9;
}
int& Outer() {
  static int value = OuterInitialiser();
  return value;
}

std::string RequestFromAnotherThreadDuringTheInitialiser() {
  const int outer = Outer();
  WaitForSingleObject(other_thread, INFINITE);
  CloseHandle(other_thread);
  std::string fault;
  Expect(fault, outer == 9, "outer is " + std::to_string(outer));
  Expect(fault, inner_came_first, "the other thread's static waited for this one's initialiser");
  Expect(fault, inner_seen == 6, "the other thread saw inner as " + std::to_string(inner_seen));
  Expect(fault, outer_seen == 9,
         "the other thread saw outer as " + std::to_string(outer_seen) + " (not ready)");
  return fault;
}

}  // namespace

int main() {
  const runtime_test::Case cases[] = {
      {"a throwing initialiser: a waiting thread runs it in turn", ThrowingInitialiserWithWaiters},
      {"many threads, many statics: each initialiser runs once", ManyThreadsOneInitialisation},
      {"another thread's request during an initialiser",
       RequestFromAnotherThreadDuringTheInitialiser},
  };
  return runtime_test::RunCases(cases);
}

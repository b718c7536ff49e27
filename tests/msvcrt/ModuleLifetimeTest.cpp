// What a module's run-time part makes and destroys over its life: the program's and a DLL's
// thread_local objects at each thread's end, a DLL's statics and atexit functions in the reverse
// order at FreeLibrary, everything at the end of the process (a run of this program of its own),
// and the framework's DLL loaded, used and unloaded many times in one process.
#include <windows.h>

#include <cstdlib>
#include <string>

#include "ProbeModule.h"
#include "RuntimeCases.h"

using runtime_test::Expect;
using runtime_test::ExpectEqual;
using runtime_test::TakeEvents;

extern "C" __declspec(dllexport) void ProbeRecord(const char* event) {
  runtime_test::Record(event);
}

namespace {

struct Noted {
  explicit Noted(const char* what) : name(what) {
    runtime_test::Record((std::string("make ") + name).c_str());
  }
  ~Noted() { runtime_test::Record((std::string("~") + name).c_str()); }
  const char* name;
};

Noted program_static("program static");
thread_local Noted first_thread_local("program's first thread_local");
thread_local Noted second_thread_local("program's second thread_local");

// The events of one module (each line starts with its name).
std::string EventsOf(const std::string& events, const std::string& module) {
  std::string kept;
  std::size_t start = 0;
  while (start < events.size()) {
    const std::size_t end = events.find('\n', start) + 1;
    if (events.compare(start, module.size() + 2, module + ": ") == 0) {
      kept += events.substr(start, end - start);
    }
    start = end;
  }
  return kept;
}

// What happened before main, as main found it.
std::string events_before_main;

struct Module {
  explicit Module(const wchar_t* file) : handle(LoadLibraryW(file)) {
    if (handle != nullptr) {
      const auto entry = reinterpret_cast<ProbeModuleEntry>(
          reinterpret_cast<void*>(GetProcAddress(handle, "ProbeModule")));
      api = entry != nullptr ? entry() : nullptr;
    }
  }
  HMODULE handle;
  const ProbeModuleApi* api = nullptr;
};

std::string ProgramStartMakesStaticsAndTheFirstThreadsThreadLocals() {
  std::string fault;
  ExpectEqual(fault, events_before_main,
              "make program static\nmake program's first thread_local\n"
              "make program's second thread_local\n",
              "before main");
  return fault;
}

std::string ProgramThreadLocalsEndWithTheirThread() {
  TakeEvents();
  runtime_test::OnThread([] {
    runtime_test::Record(
        std::to_string(first_thread_local.name != second_thread_local.name).c_str());
  });
  std::string fault;
  ExpectEqual(fault, TakeEvents(),
              "make program's first thread_local\nmake program's second thread_local\n1\n"
              "~program's second thread_local\n~program's first thread_local\n",
              "a thread of the program");
  return fault;
}

std::string ModuleObjectsAtThreadEndAndAtFreeLibrary() {
  TakeEvents();
  Module module(L"RuntimeProbeA.dll");
  std::string fault;
  if (module.api == nullptr) {
    return "  RuntimeProbeA.dll did not load";
  }
  ExpectEqual(fault, TakeEvents(), "A: make first static\nA: make second static\n", "LoadLibrary");
  runtime_test::OnThread([&] { module.api->thread_value(); });
  ExpectEqual(fault, EventsOf(TakeEvents(), "A"),
              "A: make first thread_local\nA: make second thread_local\n"
              "A: ~second thread_local\nA: ~first thread_local\n",
              "a thread that used the DLL");
  // This thread was there before the DLL: its objects are made at its first use.
  module.api->thread_value();
  module.api->register_at_run_time();
  ExpectEqual(fault, TakeEvents(),
              "A: make first thread_local\nA: make second thread_local\n"
              "A: make function-local static\n",
              "the loading thread's first use");
  FreeLibrary(module.handle);
  ExpectEqual(fault, TakeEvents(),
              "A: ~second thread_local\nA: ~first thread_local\nA: third atexit\n"
              "A: ~function-local static\nA: second atexit\nA: ~second static\n"
              "A: first atexit\nA: ~first static\n",
              "FreeLibrary");
  Expect(fault, GetModuleHandleW(L"RuntimeProbeA.dll") == nullptr, "the DLL is still loaded");
  return fault;
}

// The framework's DLL loaded, used and unloaded, again and again: each time it comes up whole,
// makes a list of its own, grows it and destroys it, and goes away with the runtime DLL it
// brought. Its exported functions are found by their decorated names, as this program does not
// link the DLL.
template <typename Function>
Function Exported(HMODULE library, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

std::string FrameworkLoadedUsedAndUnloadedManyTimes() {
  using Version = const char* (*)();
  using Construct = void* (*)(void* self, int capacity);
  using Append = int (*)(void* self, void* item);
  using Size = int (*)(const void* self);
  using Destroy = void (*)(void* self);
  std::string fault;
  for (int round = 0; round < 100 && fault.empty(); ++round) {
    const std::string at = " (round " + std::to_string(round) + ")";
    HMODULE library = LoadLibraryW(L"" VORRSH_LIBRARY_FILE_NAME);
    if (library == nullptr) {
      return "  LoadLibrary failed" + at;
    }
    const auto version = Exported<Version>(library, "VORRshItfVersion");
    const auto construct = Exported<Construct>(library, "??0VORListPtrVORIRshParameter@@QEAA@H@Z");
    const auto append = Exported<Append>(
        library, "?Append@VORListPtrVORIRshParameter@@QEAAHPEAVVORIRshParameter@@@Z");
    const auto size = Exported<Size>(library, "?Size@VORListPtrVORIRshParameter@@QEBAHXZ");
    const auto destroy = Exported<Destroy>(library, "??1VORListPtrVORIRshParameter@@UEAA@XZ");
    Expect(fault, version != nullptr && std::string(version()) == VORRSH_VERSION,
           "the version" + at);
    if (construct == nullptr || append == nullptr || size == nullptr || destroy == nullptr) {
      fault += "  the list's functions are not exported" + at + "\n";
    } else {
      alignas(16) unsigned char list[256];
      construct(list, 0);
      for (int item = 0; item < 40; ++item) {
        append(list, nullptr);
      }
      Expect(fault, size(list) == 40, "the list holds " + std::to_string(size(list)) + at);
      destroy(list);
    }
    FreeLibrary(library);
    Expect(fault, GetModuleHandleW(L"" VORRSH_LIBRARY_FILE_NAME) == nullptr, "still loaded" + at);
    Expect(fault,
           sizeof(VORRSH_RUNTIME_FILE_NAME) == 1 ||
               GetModuleHandleW(L"" VORRSH_RUNTIME_FILE_NAME) == nullptr,
           "the runtime DLL is still loaded" + at);
  }
  return fault;
}

// The end of the process: exit() destroys the first thread's thread_local objects, then runs the
// program's atexit functions (its statics' destructors among them), and the DLL still loaded
// destroys the objects of the thread that ends the process, then runs its own.
constexpr const char* kEndOfProcess =
    "main returns\n"
    "~program's second thread_local\n~program's first thread_local\n"
    "program atexit\n~program static\n"
    "A: ~second thread_local\nA: ~first thread_local\nA: third atexit\n"
    "A: ~function-local static\nA: second atexit\nA: ~second static\n"
    "A: first atexit\nA: ~first static\n";

int EndProcessWithTheDllLoaded() {
  Module module(L"RuntimeProbeA.dll");
  if (module.api == nullptr) {
    return 1;
  }
  module.api->thread_value();
  module.api->register_at_run_time();
  std::atexit([] { runtime_test::Record("program atexit"); });
  runtime_test::EchoEvents();
  runtime_test::Record("main returns");
  return 0;
}

std::string EverythingIsDestroyedAtTheEndOfTheProcess() {
  DWORD exit_code = 0;
  const std::string output = runtime_test::RunSelf(L"end-of-process", exit_code);
  std::string fault;
  ExpectEqual(fault, output, kEndOfProcess, "the end of the process");
  Expect(fault, exit_code == 0, "exit code " + std::to_string(exit_code));
  return fault;
}

}  // namespace

int main(int argc, char** argv) {
  events_before_main = TakeEvents();
  if (argc > 1 && std::string(argv[1]) == "end-of-process") {
    return EndProcessWithTheDllLoaded();
  }
  const runtime_test::Case cases[] = {
      {"the program's statics and first thread's thread_locals before main",
       ProgramStartMakesStaticsAndTheFirstThreadsThreadLocals},
      {"the program's thread_locals at the end of their thread",
       ProgramThreadLocalsEndWithTheirThread},
      {"a DLL's thread_locals at thread end, its statics and atexit functions at FreeLibrary",
       ModuleObjectsAtThreadEndAndAtFreeLibrary},
      {"everything destroyed in the reverse order at the end of the process",
       EverythingIsDestroyedAtTheEndOfTheProcess},
      {"the framework's DLL loaded, used and unloaded 100 times",
       FrameworkLoadedUsedAndUnloadedManyTimes},
  };
  return runtime_test::RunCases(cases);
}

// A test DLL (see ProbeModule.h); PROBE_MODULE_NAME names it. It records its statics, atexit
// functions and thread_local objects as they are made and destroyed.
#include "ProbeModule.h"

#include <windows.h>

#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>

extern "C" std::uintptr_t __security_cookie;

// A type of this module's own, with a name no other module's type has.
#define PROBE_CONCATENATE_(a, b) a##b
// The extra level expands PROBE_MODULE_ID before ## pastes it; pasting directly would give the
// name OwnTypePROBE_MODULE_ID in every build.
#define PROBE_CONCATENATE(a, b) PROBE_CONCATENATE_(a, b)
struct PROBE_CONCATENATE(OwnType, PROBE_MODULE_ID) {};
using OwnType = PROBE_CONCATENATE(OwnType, PROBE_MODULE_ID);

namespace {

void Record(const std::string& event) {
  using Recorder = void (*)(const char*);
  // A null module name means the process's executable, so events reach the program's own log
  // without linking to it; a program that doesn't export ProbeRecord gets none.
  const auto recorder = reinterpret_cast<Recorder>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(nullptr), "ProbeRecord")));
  if (recorder != nullptr) {
    recorder((std::string(PROBE_MODULE_NAME) + ": " + event).c_str());
  }
}

struct Noted {
  explicit Noted(const char* what) : name(what) { Record(std::string("make ") + name); }
  ~Noted() { Record(std::string("~") + name); }
  const char* name;
};

// The first dynamic initialiser of the module.
const std::uintptr_t cookie_seen = __security_cookie;

Noted first_static("first static");
// Initialising a constant places this atexit call between the two statics' constructors.
// Destructors and atexit functions run in one reverse order, so unloading gives second atexit,
// ~second static, first atexit, ~first static.
const int first_registered = std::atexit([] { Record("first atexit"); });
Noted second_static("second static");
const int second_registered = std::atexit([] { Record("second atexit"); });

thread_local Noted first_thread_local("first thread_local");
thread_local Noted second_thread_local("second thread_local");

const ProbeModuleApi api = {
    PROBE_MODULE_NAME,
    cookie_seen,
    [] { return __security_cookie; },
    []() -> const std::type_info& { return typeid(SharedType); },
    []() -> const std::type_info& { return typeid(OwnType); },
    [](const SharedType& object) -> const std::type_info& { return typeid(object); },
    [](int which) {
      switch (which) {
        case 0:
          throw std::out_of_range(std::string("out of range in ") + PROBE_MODULE_NAME);
        case 1:
          throw std::bad_alloc();
        default:
          throw std::runtime_error(std::string("runtime error in ") + PROBE_MODULE_NAME);
      }
    },
    [](const char* text) { throw ProbeError{std::string(text) + " from " + PROBE_MODULE_NAME}; },
    [](void (*thrower)()) -> std::string {
      try {
        thrower();
      } catch (const ProbeError& error) {
        return "ProbeError: " + error.text;
      } catch (const std::exception& error) {
        return std::string("std::exception: ") + error.what();
      } catch (...) {
        return "something else";
      }
      return "nothing";
    },
    [](void (*thrower)()) {
      // Nothing is caught here, so "~frame" is recorded while the exception unwinds towards the
      // caller's handler.
      Noted frame("frame");
      thrower();
    },
    [](std::string& grown, const std::string& added) {
      // Growing may allocate the caller's string in this module and leave the caller to free it,
      // so both need the same heap.
      grown += added;
      return grown + "!";
    },
    [] {
      // Reading both names makes the calling thread's objects if it has none yet; the result is 18
      // + 19 = 37.
      return static_cast<int>(std::string(first_thread_local.name).size() +
                              std::string(second_thread_local.name).size());
    },
    [] {
      // Its destructor is registered once construction ends, ahead of the third atexit, and so
      // runs after it. A second call would register only the atexit function again.
      static Noted local("function-local static");
      std::atexit([] { Record("third atexit"); });
    },
};

}  // namespace

// The table lives in this module, so the pointer is valid only until the DLL is unloaded.
extern "C" __declspec(dllexport) const ProbeModuleApi* ProbeModule() { return &api; }

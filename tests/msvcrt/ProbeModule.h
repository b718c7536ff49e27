// The test DLLs' interface (ProbeModule.cpp, built twice: RuntimeProbeA and RuntimeProbeB): what a
// program asks of a module built with the same toolchain, across the DLL boundary. The DLLs record
// their events through the program's exported ProbeRecord(const char*).
#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>

// A module's own exception type, defined in this header: each module has its own type descriptor
// of it, and a catch in one module matches a throw in another by the type's name.
struct ProbeError {
  std::string text;
};

// A polymorphic type every module knows.
struct SharedType {
  virtual ~SharedType() = default;
};

struct ProbeModuleApi {
  const char* name;
  // The /GS cookie as the module's first dynamic initialiser saw it.
  std::uintptr_t cookie_seen_by_initializer;
  std::uintptr_t (*cookie)();
  // typeid of SharedType, of a type of the module's own, and of an object made elsewhere.
  const std::type_info& (*shared_type)();
  const std::type_info& (*own_type)();
  const std::type_info& (*dynamic_type)(const SharedType& object);
  // Throws a standard exception (0: std::out_of_range, 1: std::bad_alloc, 2: std::runtime_error)
  // or the module's own.
  void (*throw_standard)(int which);
  void (*throw_own)(const char* text);
  // Calls thrower and tells what it caught; calls thrower with an object of the module's on the
  // stack, which records its destruction, and lets what it throws pass.
  std::string (*catch_from)(void (*thrower)());
  void (*pass_through)(void (*thrower)());
  // Appends added to grown and gives a copy of the result with "!" after it.
  std::string (*append)(std::string& grown, const std::string& added);
  // Uses the module's thread_local objects in the calling thread.
  int (*thread_value)();
  // Makes a function-local static, then registers a function with atexit.
  void (*register_at_run_time)();
};

using ProbeModuleEntry = const ProbeModuleApi* (*)();

// What the run-time's test programs share: a table of named cases, each of which returns what it
// found wrong (nothing when it passes); a log of the events that a program and its test DLLs
// record, in order; and running the program itself again, for what only shows when a process
// ends.
#pragma once

#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace runtime_test {

struct Case {
  const char* name;
  std::string (*run)();
};

// Runs the cases in order and prints each one's outcome; returns how many failed.
template <std::size_t N>
int RunCases(const Case (&cases)[N]) {
  int failed = 0;
  for (const Case& entry : cases) {
    const std::string fault = entry.run();
    if (fault.empty()) {
      std::printf("ok   %s\n", entry.name);
    } else {
      std::printf("FAIL %s:\n%s\n", entry.name, fault.c_str());
      ++failed;
    }
    std::fflush(stdout);
  }
  std::printf("%d passed, %d failed\n", static_cast<int>(N) - failed, failed);
  return failed;
}

// Adds a line to fault when ok is false.
inline void Expect(std::string& fault, bool ok, const std::string& what) {
  if (!ok) {
    fault += "  " + what + "\n";
  }
}

inline void ExpectEqual(std::string& fault, const std::string& seen, const std::string& expected,
                        const char* what) {
  Expect(fault, seen == expected,
         std::string(what) + ":\n    seen     \"" + seen + "\"\n    expected \"" + expected + "\"");
}

// The event log: kept in memory until EchoEvents(), written to the standard output from then on
// (when the program ends, where nothing could read the log any more). It owns no memory, so it
// serves to the last instruction of the process.
inline char event_log[1 << 16];
inline std::size_t event_log_size = 0;
inline bool echo_events = false;
inline SRWLOCK event_lock = SRWLOCK_INIT;

inline void Record(const char* event) {
  AcquireSRWLockExclusive(&event_lock);
  const std::size_t length = std::strlen(event);
  if (echo_events) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), event, static_cast<DWORD>(length), &written,
              nullptr);
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), "\n", 1, &written, nullptr);
  } else if (event_log_size + length + 1 < sizeof(event_log)) {
    std::memcpy(event_log + event_log_size, event, length);
    event_log[event_log_size + length] = '\n';
    event_log_size += length + 1;
  }
  ReleaseSRWLockExclusive(&event_lock);
}

// The events recorded since the last call, one a line.
inline std::string TakeEvents() {
  AcquireSRWLockExclusive(&event_lock);
  std::string events(event_log, event_log_size);
  event_log_size = 0;
  ReleaseSRWLockExclusive(&event_lock);
  return events;
}

inline void EchoEvents() {
  std::fflush(stdout);
  AcquireSRWLockExclusive(&event_lock);
  echo_events = true;
  ReleaseSRWLockExclusive(&event_lock);
}

// Runs this program again with one argument; gives its exit code and what it wrote to its
// standard output.
inline std::string RunSelf(const wchar_t* argument, DWORD& exit_code) {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring command = std::wstring(L"\"") + path + L"\" " + argument;
  SECURITY_ATTRIBUTES inherited = {sizeof(inherited), nullptr, TRUE};
  HANDLE read_end = nullptr;
  HANDLE write_end = nullptr;
  CreatePipe(&read_end, &write_end, &inherited, 0);
  SetHandleInformation(read_end, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW startup = {};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = write_end;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION process = {};
  exit_code = ~0u;
  std::string output;
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    CloseHandle(read_end);
    CloseHandle(write_end);
    return "<CreateProcess failed>";
  }
  CloseHandle(write_end);
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(read_end, buffer, sizeof(buffer), &read, nullptr) && read > 0) {
    output.append(buffer, read);
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  GetExitCodeProcess(process.hProcess, &exit_code);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  CloseHandle(read_end);
  std::string lines;  // without the carriage returns a console may add
  for (char c : output) {
    if (c != '\r') {
      lines += c;
    }
  }
  return lines;
}

// Runs function on a thread of its own and waits for it to end.
template <typename Function>
void OnThread(Function function, SIZE_T stack_reserve = 0) {
  HANDLE thread = CreateThread(
      nullptr, stack_reserve,
      [](void* argument) -> DWORD {
        (*static_cast<Function*>(argument))();
        return 0;
      },
      &function, stack_reserve != 0 ? STACK_SIZE_PARAM_IS_A_RESERVATION : 0, nullptr);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
}

}  // namespace runtime_test

// The UCRT's Debug-only functions, which ucrtbased.dll adds to the release UCRT's (to which it
// forwards everything else), for running Debug programs under Wine. The debug heap is the release
// heap: a block carries no guard bytes and no record of where it was allocated. A report goes to
// where its report mode sends it; a report that would show the UCRT's dialog (error and assertion
// by default) is written to standard error and ends the program, as the dialog's Abort does.
#include <malloc.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <windows.h>

// The UCRT's end of a process on an invalid parameter (ucrtbase.dll).
extern "C" __declspec(dllimport) __declspec(noreturn) void __cdecl _invoke_watson(
    const wchar_t*, const wchar_t*, const wchar_t*, unsigned int, uintptr_t);

namespace {
enum : int { ReportWarning, ReportError, ReportAssertion, ReportKinds };
enum : int { ModeFile = 0x1, ModeDebugger = 0x2, ModeWindow = 0x4, ModeQuery = -1 };
// The special report files (_CRTDBG_FILE_STDOUT, _CRTDBG_FILE_STDERR, _CRTDBG_REPORT_FILE).
const auto FileStdout = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
const auto FileStderr = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-5));
const auto FileQuery = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-6));

int report_modes[ReportKinds] = {ModeDebugger, ModeWindow, ModeWindow};
HANDLE report_files[ReportKinds] = {nullptr, nullptr, nullptr};
int debug_flags = 0x1;  // _CRTDBG_ALLOC_MEM_DF
long break_allocation = -1;

const char* const kind_names[ReportKinds] = {"Warning", "Error", "Assertion failed"};

void write_to(HANDLE file, const char* text, size_t length) {
  if (file == FileStdout) {
    file = GetStdHandle(STD_OUTPUT_HANDLE);
  } else if (file == FileStderr) {
    file = GetStdHandle(STD_ERROR_HANDLE);
  }
  if (file == nullptr || file == INVALID_HANDLE_VALUE) {
    return;
  }
  DWORD written = 0;
  WriteFile(file, text, static_cast<DWORD>(length), &written, nullptr);
}

// Sends one formatted report where the report mode of its kind says; 1 asks the caller to break
// into the debugger (never: with no dialog there is nobody to ask).
int report(int kind, const char* file, int line, const char* module, const char* message) {
  if (kind < 0 || kind >= ReportKinds) {
    return -1;
  }
  char text[4096];
  int length = 0;
  if (file != nullptr) {
    length = snprintf(text, sizeof text, "%s(%d) : %s%s%s: %s\n", file, line,
                      module != nullptr ? module : "", module != nullptr ? " : " : "",
                      kind_names[kind], message);
  } else {
    length = snprintf(text, sizeof text, "%s: %s\n", kind_names[kind], message);
  }
  if (length < 0) {
    return -1;
  }
  const size_t size =
      static_cast<size_t>(length) < sizeof text ? static_cast<size_t>(length) : sizeof text - 1;
  const int mode = report_modes[kind];
  if (mode & ModeDebugger) {
    OutputDebugStringA(text);
  }
  if (mode & ModeFile) {
    write_to(report_files[kind], text, size);
  }
  if (mode & ModeWindow) {
    write_to(FileStderr, text, size);
    if (kind != ReportWarning) {
      abort();
    }
  }
  return 0;
}
}  // namespace

extern "C" {
int __cdecl _CrtDbgReport(int kind, const char* file, int line, const char* module,
                          const char* format, ...) {
  char message[2048] = "";
  if (format != nullptr) {
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(message, sizeof message, format, arguments);
    va_end(arguments);
  }
  return report(kind, file, line, module, message);
}

int __cdecl _CrtDbgReportW(int kind, const wchar_t* file, int line, const wchar_t* module,
                           const wchar_t* format, ...) {
  wchar_t wide[2048] = L"";
  if (format != nullptr) {
    va_list arguments;
    va_start(arguments, format);
    _vsnwprintf(wide, sizeof wide / sizeof wide[0] - 1, format, arguments);
    va_end(arguments);
  }
  char message[4096] = "";
  char file_name[MAX_PATH * 3] = "";
  char module_name[MAX_PATH * 3] = "";
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, message, sizeof message, nullptr, nullptr);
  if (file != nullptr) {
    WideCharToMultiByte(CP_UTF8, 0, file, -1, file_name, sizeof file_name, nullptr, nullptr);
  }
  if (module != nullptr) {
    WideCharToMultiByte(CP_UTF8, 0, module, -1, module_name, sizeof module_name, nullptr, nullptr);
  }
  return report(kind, file != nullptr ? file_name : nullptr, line,
                module != nullptr ? module_name : nullptr, message);
}

int __cdecl _CrtSetReportMode(int kind, int mode) {
  if (kind < 0 || kind >= ReportKinds) {
    return -1;
  }
  const int previous = report_modes[kind];
  if (mode != ModeQuery) {
    report_modes[kind] = mode;
  }
  return previous;
}

void* __cdecl _CrtSetReportFile(int kind, void* file) {
  if (kind < 0 || kind >= ReportKinds) {
    return reinterpret_cast<void*>(static_cast<INT_PTR>(-2));  // _CRTDBG_HFILE_ERROR
  }
  void* const previous = report_files[kind];
  if (file != FileQuery) {
    report_files[kind] = file;
  }
  return previous;
}

int __cdecl _CrtSetDbgFlag(int flags) {
  const int previous = debug_flags;
  if (flags != ModeQuery) {
    debug_flags = flags;
  }
  return previous;
}

long __cdecl _CrtSetBreakAlloc(long allocation) {
  const long previous = break_allocation;
  break_allocation = allocation;
  return previous;
}

int __cdecl _CrtCheckMemory(void) { return 1; }
int __cdecl _CrtDumpMemoryLeaks(void) { return 0; }

// The Debug UCRT's report of an invalid parameter, with what and where: the thread's handler, else
// the process's, else the end of the process (_invoke_watson), as the release UCRT's
// _invalid_parameter_noinfo does without the details.
void __cdecl _invalid_parameter(const wchar_t* expression, const wchar_t* function,
                                const wchar_t* file, unsigned int line, uintptr_t reserved) {
  _invalid_parameter_handler handler = _get_thread_local_invalid_parameter_handler();
  if (handler == nullptr) {
    handler = _get_invalid_parameter_handler();
  }
  if (handler != nullptr) {
    handler(expression, function, file, line, reserved);
    return;
  }
  _invoke_watson(expression, function, file, line, reserved);
}

void* __cdecl _malloc_dbg(size_t size, int, const char*, int) { return malloc(size); }
void* __cdecl _calloc_dbg(size_t count, size_t size, int, const char*, int) {
  return calloc(count, size);
}
void* __cdecl _realloc_dbg(void* block, size_t size, int, const char*, int) {
  return realloc(block, size);
}
void __cdecl _free_dbg(void* block, int) { free(block); }
size_t __cdecl _msize_dbg(void* block, int) { return _msize(block); }
}

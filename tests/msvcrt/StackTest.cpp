// The stack's run-time pieces: the /GS cookie, set before the first checked function runs and
// fatal at once when a function finds it overwritten, and __chkstk, which grows the stack page by
// page for frames of several pages.
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "RuntimeCases.h"

using runtime_test::Expect;
using runtime_test::ExpectEqual;

extern "C" std::uintptr_t __security_cookie;

namespace {

// The value the cookie has in the image, before the run-time sets it.
constexpr std::uintptr_t kImageCookie = 0x00002B992DDFA232;

// A checked function (a character array on its stack) that runs as a dynamic initialiser.
__declspec(noinline) std::uintptr_t CheckedCookieReader(const char* text) {
  char buffer[32];
  std::strncpy(buffer, text, sizeof(buffer) - 1);
  buffer[sizeof(buffer) - 1] = 0;
  return __security_cookie + (buffer[0] == 0 ? 1 : 0);
}
const std::uintptr_t cookie_at_start = CheckedCookieReader("initialiser");

std::string CookieSetBeforeTheFirstCheckedFunction() {
  std::string fault;
  Expect(fault, cookie_at_start != kImageCookie, "the initialiser saw the image's cookie");
  Expect(fault, cookie_at_start == __security_cookie, "the cookie changed after the initialisers");
  Expect(fault, (__security_cookie >> 48) == 0, "the cookie's top 16 bits are not clear");
  return fault;
}

void Print(const char* text) {
  std::fputs(text, stdout);
  std::fflush(stdout);
}

// Overruns its buffer by length - 16 bytes, over the cookie.
__declspec(noinline) void Overrun(const char* text, std::size_t length) {
  char buffer[16];
  std::memcpy(buffer, text, length);
  Print(buffer[0] == 'x' ? "" : "?");
}

// The run of its own: every way the process could go on after the overrun prints.
int SmashTheCookie() {
  std::atexit([] { Print("atexit ran\n"); });
  SetUnhandledExceptionFilter([](EXCEPTION_POINTERS*) -> LONG {
    Print("unhandled-exception filter ran\n");
    return EXCEPTION_CONTINUE_SEARCH;
  });
  AddVectoredExceptionHandler(1, [](EXCEPTION_POINTERS*) -> LONG {
    Print("vectored handler ran\n");
    return EXCEPTION_CONTINUE_SEARCH;
  });
  static const std::string overrun(256, 'x');
  Print("overrunning\n");
  __try {
    Overrun(overrun.c_str(), overrun.size());
    Print("returned\n");
  } __except (Print("exception handler ran\n"), EXCEPTION_EXECUTE_HANDLER) {
  }
  Print("went on\n");
  return 0;
}

std::string SmashedCookieEndsTheProcessAtOnce() {
  DWORD exit_code = 0;
  const std::string output = runtime_test::RunSelf(L"smash", exit_code);
  std::string fault;
  ExpectEqual(fault, output, "overrunning\n", "what the process did after the overrun");
  Expect(fault, exit_code == STATUS_STACK_BUFFER_OVERRUN,
         "exit code " + std::to_string(exit_code) + ", not STATUS_STACK_BUFFER_OVERRUN");
  return fault;
}

// A frame of Bytes bytes, touched from its far end first (the lowest address), as no page of it
// had been touched before. The arguments come through __chkstk, which must keep them.
template <std::size_t Bytes>
__declspec(noinline) long long Frame(long long a, long long b, long long c, long long d) {
  volatile char frame[Bytes];
  for (std::size_t offset = 0; offset < Bytes; offset += 4096) {
    frame[offset] = static_cast<char>(offset >> 12);
  }
  frame[Bytes - 1] = 1;
  long long sum = 0;
  for (std::size_t offset = 0; offset < Bytes; offset += 4096) {
    sum += frame[offset];
  }
  return a + 2 * b + 3 * c + 4 * d + sum + frame[Bytes - 1];
}

// Recursion with frames of three pages.
__declspec(noinline) long long Deep(int depth) {
  volatile char frame[3 * 4096 + 8];
  frame[0] = static_cast<char>(depth);
  frame[sizeof(frame) - 1] = 0;
  return depth == 0 ? frame[0] : frame[0] + Deep(depth - 1);
}

template <std::size_t Bytes>
std::string FrameOnAFreshStack() {
  long long result = 0;
  // A new thread's stack has only its top pages committed; the rest grows through the guard page.
  runtime_test::OnThread([&] { result = Frame<Bytes>(1, 10, 100, 1000); }, 1 << 20);
  long long pages = 0;
  for (std::size_t offset = 0; offset < Bytes; offset += 4096) {
    pages += static_cast<char>(offset >> 12);
  }
  std::string fault;
  Expect(fault, result == 4321 + pages + 1,
         "the frame's arguments or contents came out wrong: " + std::to_string(result));
  return fault;
}

std::string DeepRecursionOfMultiPageFrames() {
  long long result = 0;
  runtime_test::OnThread([&] { result = Deep(60); }, 1 << 20);
  std::string fault;
  Expect(fault, result == 60 * 61 / 2, "the recursion gave " + std::to_string(result));
  return fault;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "smash") {
    return SmashTheCookie();
  }
  const runtime_test::Case cases[] = {
      {"the cookie is set before the first checked function",
       CookieSetBeforeTheFirstCheckedFunction},
      {"an overwritten cookie ends the process at once", SmashedCookieEndsTheProcessAtOnce},
      {"__chkstk: a frame of one page and a byte", FrameOnAFreshStack<4097>},
      {"__chkstk: a frame of three pages", FrameOnAFreshStack<3 * 4096>},
      {"__chkstk: a frame of eight pages and a part", FrameOnAFreshStack<8 * 4096 + 123>},
      {"__chkstk: a frame of 64 pages", FrameOnAFreshStack<64 * 4096>},
      {"__chkstk: a frame of 200 pages", FrameOnAFreshStack<200 * 4096>},
      {"__chkstk: 60 nested frames of three pages", DeepRecursionOfMultiPageFrames},
  };
  return runtime_test::RunCases(cases);
}

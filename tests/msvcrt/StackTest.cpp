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

// The lowest address a frame reached, which Frame and Deep note for the check.
volatile char* lowest_frame = nullptr;

// Writes a frame's far end (its lowest address) and its near end, and gives what it read back;
// __chkstk touched the pages between. The frame's address escapes here, so that it is laid out
// whole.
__declspec(noinline) long long TouchEnds(volatile char* frame, std::size_t bytes) {
  frame[0] = 3;
  frame[bytes - 1] = 4;
  if (lowest_frame == nullptr || frame < lowest_frame) {
    lowest_frame = frame;
  }
  return frame[0] + frame[bytes - 1];
}

// A frame of Bytes bytes. The arguments come through __chkstk, which must keep them.
template <std::size_t Bytes>
__declspec(noinline) long long Frame(long long a, long long b, long long c, long long d) {
  volatile char frame[Bytes];
  return a + 2 * b + 3 * c + 4 * d + TouchEnds(frame, Bytes);
}

// Recursion with frames of three pages.
__declspec(noinline) long long Deep(int depth) {
  volatile char frame[3 * 4096 + 8];
  const long long here = TouchEnds(frame, sizeof(frame));
  return here + (depth == 0 ? 0 : Deep(depth - 1)) + frame[0];
}

// A stack that grows as Windows grows a thread's stack, through guard pages: under Wine a thread's
// whole stack is committed from the start, where a __chkstk that skipped pages would go unnoticed.
// Below a few pages of room under the caller, every page of the stack is made a guard page; the
// system opens each at its first touch. A page between the deepest frame and the caller that is
// still a guard page afterwards was skipped.
struct GrowingStack {
  static constexpr std::size_t kPage = 4096;
  static char* PageOf(const volatile void* address) {
    return reinterpret_cast<char*>(reinterpret_cast<std::uintptr_t>(address) & ~(kPage - 1));
  }
  static bool Guarded(const char* page) {
    MEMORY_BASIC_INFORMATION region = {};
    VirtualQuery(page, &region, sizeof(region));
    return (region.Protect & PAGE_GUARD) != 0;
  }

  // Runs function on a new thread whose stack grows so; tells how many pages function's frames
  // reached below the room, and how many of them were skipped.
  template <typename Function>
  static std::string Run(Function function, int least) {
    std::string fault;
    runtime_test::OnThread(
        [&] {
          volatile char here = 0;
          MEMORY_BASIC_INFORMATION region = {};
          VirtualQuery(const_cast<char*>(&here), &region, sizeof(region));
          char* const floor = static_cast<char*>(region.AllocationBase) + 16 * kPage;
          char* const top = PageOf(&here) - 4 * kPage;
          DWORD was = 0;
          lowest_frame = nullptr;
          // Where those pages are not committed yet (Windows), the system grows the stack itself,
          // and a skipped page ends the process.
          if (!VirtualProtect(floor, static_cast<SIZE_T>(top - floor), PAGE_READWRITE | PAGE_GUARD,
                              &was)) {
            std::printf("note: the stack grows by itself here\n");
            function();
            return;
          }
          function();
          char* const deepest = PageOf(lowest_frame);
          int reached = 0;
          int skipped = 0;
          for (char* page = top - kPage; page >= deepest && page >= floor; page -= kPage) {
            ++reached;
            skipped += Guarded(page) ? 1 : 0;
          }
          const bool engaged = Guarded(floor);
          VirtualProtect(floor, static_cast<SIZE_T>(top - floor), PAGE_READWRITE, &was);
          Expect(fault, engaged, "the stack's pages could not be made guard pages");
          Expect(
              fault, skipped == 0,
              std::to_string(skipped) + " of " + std::to_string(reached) + " pages were skipped");
          Expect(fault, reached >= least,
                 "the frames reached " + std::to_string(reached) + " pages below the room, not " +
                     std::to_string(least) + " or more");
        },
        1 << 20);
    return fault;
  }
};

template <std::size_t Bytes>
std::string FrameOnAGrowingStack() {
  long long result = 0;
  std::string fault = GrowingStack::Run([&] { result = Frame<Bytes>(1, 10, 100, 1000); },
                                        static_cast<int>(Bytes / 4096) - 6);
  Expect(fault, result == 4321 + 7,
         "the frame's arguments or contents came out wrong: " + std::to_string(result));
  return fault;
}

std::string DeepRecursionOfMultiPageFrames() {
  long long result = 0;
  std::string fault = GrowingStack::Run([&] { result = Deep(60); }, 170);
  Expect(fault, result == 61 * 10, "the recursion gave " + std::to_string(result));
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
      {"__chkstk: a frame of eight pages and a part", FrameOnAGrowingStack<8 * 4096 + 123>},
      {"__chkstk: a frame of 64 pages", FrameOnAGrowingStack<64 * 4096>},
      {"__chkstk: a frame of 200 pages", FrameOnAGrowingStack<200 * 4096>},
      {"__chkstk: 60 nested frames of three pages", DeepRecursionOfMultiPageFrames},
  };
  return runtime_test::RunCases(cases);
}

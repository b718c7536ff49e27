// Loading the library, as a host loads it (its runtime already in the process), against loading
// a peer library of seventeen descriptors in function-local statics, which registers nothing.
// Each load runs in a fresh child process, forked before the timing starts, so that every
// measurement maps, relocates and initialises the library anew; only the dlopen call is timed.
//
// Ours/Load stands beside Base/Load_StaticDescriptors. The libraries are those of the build;
// VORBENCH_LIBRARY and VORBENCH_PEER_LIBRARY name others (an installed library, say).
#include "VORBaseUnknown.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>

namespace {

// The nanoseconds that dlopen of `iPath` took in a child process; negative when it failed.
std::int64_t TimedLoadInChild(const char* iPath) {
  int channel[2];
  if (pipe(channel) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const auto start = std::chrono::steady_clock::now();
    void* library = dlopen(iPath, RTLD_NOW | RTLD_LOCAL);
    const auto stop = std::chrono::steady_clock::now();
    std::int64_t elapsed =
        library ? std::chrono::duration_cast<std::chrono::nanoseconds>(stop - start).count() : -1;
    if (write(channel[1], &elapsed, sizeof elapsed) != sizeof elapsed) _exit(1);
    _exit(0);
  }
  close(channel[1]);
  std::int64_t elapsed = -1;
  if (child < 0 || read(channel[0], &elapsed, sizeof elapsed) != sizeof elapsed) elapsed = -1;
  close(channel[0]);
  if (child > 0) waitpid(child, nullptr, 0);
  return elapsed;
}

void RunLoad(benchmark::State& state, const char* iPath) {
  // The host's runtime is loaded and in use before any module of the framework is.
  benchmark::DoNotOptimize(VORBaseUnknown::MetaObject());
  for (auto _ : state) {
    const std::int64_t elapsed = TimedLoadInChild(iPath);
    if (elapsed < 0) {
      state.SkipWithError("the library did not load");
      break;
    }
    state.SetIterationTime(static_cast<double>(elapsed) * 1e-9);
  }
}

// The library named by the environment variable, or the build's.
const char* LibraryPath(const char* iVariable, const char* iBuilt) {
  const char* named = std::getenv(iVariable);  // NOLINT(concurrency-mt-unsafe): read at start
  return named && *named ? named : iBuilt;
}

void OursLoad(benchmark::State& state) {
  RunLoad(state, LibraryPath("VORBENCH_LIBRARY", VORBENCH_LIBRARY_PATH));
}
void BaseLoad(benchmark::State& state) {
  RunLoad(state, LibraryPath("VORBENCH_PEER_LIBRARY", VORBENCH_PEER_LIBRARY_PATH));
}

BENCHMARK(OursLoad)->Name("Ours/Load")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BaseLoad)
    ->Name("Base/Load_StaticDescriptors")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace

// Runs a fuzz target on every file of its seed corpus without libFuzzer, so that the corpus
// replays as an ordinary test with any compiler and any sanitizer. The target ends the process on
// a mismatch; the name printed last is the input that did it.
//
//   <replay program> <file or folder>...
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize);

int main(int argc, char** argv) {
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::filesystem::path given(argv[i]);
    if (std::filesystem::is_directory(given)) {
      for (const auto& entry : std::filesystem::directory_iterator(given))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    } else {
      inputs.push_back(given);
    }
  }
  std::sort(inputs.begin(), inputs.end());
  if (inputs.empty()) {
    std::fprintf(stderr, "replay: no input given or found\n");
    return 1;
  }
  for (const auto& input : inputs) {
    std::ifstream file(input, std::ios::binary);
    if (!file) {
      std::fprintf(stderr, "replay: cannot read %s\n", input.string().c_str());
      return 1;
    }
    const std::vector<char> bytes{std::istreambuf_iterator<char>(file),
                                  std::istreambuf_iterator<char>()};
    std::printf("replaying %s (%llu bytes)\n", input.filename().string().c_str(),
                static_cast<unsigned long long>(bytes.size()));
    std::fflush(stdout);
    // An empty input is given a valid pointer, as libFuzzer does.
    static const std::uint8_t kNothing = 0;
    const auto* data =
        bytes.empty() ? &kNothing
                      : static_cast<const std::uint8_t*>(static_cast<const void*>(bytes.data()));
    LLVMFuzzerTestOneInput(data, bytes.size());
  }
  std::printf("%llu inputs replayed\n", static_cast<unsigned long long>(inputs.size()));
  return 0;
}

// Runs a fuzz target on every file of its seed corpus without libFuzzer, so that the corpus
// replays as an ordinary test with any compiler and any sanitizer. The target ends the process on
// a mismatch; the name printed last is the input that did it.
//
//   <replay program> <file or folder>...
//
// Folders are listed with the system's own calls, not std::filesystem, whose compiled part not
// every Windows run-time has (Wine's lacks what the Microsoft STL's needs).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#  include <windows.h>
#else
#  include <dirent.h>
#  include <sys/stat.h>
#endif

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* iData, std::size_t iSize);

namespace {

// Appends the regular files directly in `iFolder` to `ioFiles`; false when it is no folder.
bool ListFolder(const std::string& iFolder, std::vector<std::string>& ioFiles) {
#ifdef _WIN32
  WIN32_FIND_DATAA found;
  const HANDLE search = FindFirstFileA((iFolder + "\\*").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  do {
    if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
      ioFiles.push_back(iFolder + "\\" + found.cFileName);
  } while (FindNextFileA(search, &found));
  FindClose(search);
  return true;
#else
  DIR* const folder = opendir(iFolder.c_str());
  if (folder == nullptr) return false;
  while (const dirent* entry = readdir(folder)) {
    const std::string path = iFolder + "/" + entry->d_name;
    struct stat status {};
    if (stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode)) ioFiles.push_back(path);
  }
  closedir(folder);
  return true;
#endif
}

// The whole file's bytes; false when it cannot be read.
bool ReadFile(const std::string& iPath, std::vector<char>& oBytes) {
  std::FILE* const file = std::fopen(iPath.c_str(), "rb");
  if (file == nullptr) return false;
  oBytes.clear();
  char chunk[4096];
  std::size_t got = 0;
  while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0)
    oBytes.insert(oBytes.end(), chunk, chunk + got);
  const bool complete = std::ferror(file) == 0;
  std::fclose(file);
  return complete;
}

std::string FileName(const std::string& iPath) {
  const std::size_t slash = iPath.find_last_of("/\\");
  return slash == std::string::npos ? iPath : iPath.substr(slash + 1);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string given(argv[i]);
    if (!ListFolder(given, inputs)) inputs.push_back(given);
  }
  std::sort(inputs.begin(), inputs.end());
  if (inputs.empty()) {
    std::fprintf(stderr, "replay: no input given or found\n");
    return 1;
  }
  std::vector<char> bytes;
  for (const std::string& input : inputs) {
    if (!ReadFile(input, bytes)) {
      std::fprintf(stderr, "replay: cannot read %s\n", input.c_str());
      return 1;
    }
    std::printf("replaying %s (%llu bytes)\n", FileName(input).c_str(),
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

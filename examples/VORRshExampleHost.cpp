// The example host: loads the VORRshItf library as the host application does and calls its
// marker. Where the runtime is the stand-in (VORRSH_EXAMPLE_STANDIN_INSPECTION), it also prints
// the object model's dictionary in filing order, which only the stand-in lets a program read.
// Then it loads the sample module, a module of the host's own, and calls its two entries: the
// first names every interface through the framework's own statics and asks for the shader
// factory's descriptor; the second implements a small shader, reads its parameters with the
// library's readers and prints the tables and the tag queries. Everything but the dictionary is
// what any runtime keeping the object model's contract shows.
//
// Usage: VORRshExampleHost [path of the library [path of the sample module]]
// Without paths, each is looked for beside the program and in ../lib.
#if defined(VORRSH_EXAMPLE_STANDIN_INSPECTION)
#  include "VORRshRuntimeBinding.h"
#  include "VORStandIn.h"

#  include <set>
#endif

#include <cstdio>
#include <string>
#include <vector>

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <dlfcn.h>
#  include <unistd.h>
#endif

namespace {

std::string ProgramDirectory(const char* iArgv0) {
  std::string path;
#if defined(_WIN32)
  char buffer[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, buffer, MAX_PATH);
  path.assign(buffer, length);
  (void)iArgv0;
#else
  char buffer[4096];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  path = length > 0 ? std::string(buffer, static_cast<std::size_t>(length)) : std::string(iArgv0);
#endif
  const std::size_t slash = path.find_last_of("/\\");
  return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

void* Load(const std::string& iPath) {
#if defined(_WIN32)
  return reinterpret_cast<void*>(LoadLibraryA(iPath.c_str()));
#else
  return dlopen(iPath.c_str(), RTLD_NOW | RTLD_LOCAL);
#endif
}

void* Symbol(void* iLibrary, const char* iName) {
#if defined(_WIN32)
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(iLibrary), iName));
#else
  return dlsym(iLibrary, iName);
#endif
}

std::string LastError() {
#if defined(_WIN32)
  return "error " + std::to_string(GetLastError());
#else
  const char* error = dlerror();
  return error ? error : "unknown error";
#endif
}

/// The candidates for a module: the path given, or the file beside the program and in ../lib.
std::vector<std::string> Candidates(int iArgc, char** iArgv, int iIndex, const char* iFileName) {
  if (iArgc > iIndex) return {iArgv[iIndex]};
  const std::string here = ProgramDirectory(iArgv[0]);
#if defined(_WIN32)
  return {here + "\\" + iFileName};
#else
  return {here + "/" + iFileName, here + "/../lib/" + iFileName};
#endif
}

/// Loads the first candidate that loads; on failure reports every attempt and returns null.
void* LoadFirst(const std::vector<std::string>& iCandidates, const char* iWhat,
                std::string& oLoaded) {
  std::string errors;
  for (const std::string& candidate : iCandidates) {
    if (void* module = Load(candidate)) {
      oLoaded = candidate;
      return module;
    }
    errors += "  " + candidate + ": " + LastError() + "\n";
  }
  std::fprintf(stderr, "VORRshExampleHost: cannot load the %s\n%s", iWhat, errors.c_str());
  return nullptr;
}

/// An entry of a module: no argument, 0 for success.
using Entry = int (*)();

/// The module's entry of that name; null, after saying so, when it has none.
Entry FindEntry(void* iModule, const char* iName, const std::string& iLoaded) {
  auto entry = reinterpret_cast<Entry>(Symbol(iModule, iName));
  if (!entry)
    std::fprintf(stderr, "VORRshExampleHost: %s has no entry %s\n", iLoaded.c_str(), iName);
  return entry;
}

#if defined(VORRSH_EXAMPLE_STANDIN_INSPECTION)
/// The stand-in's dictionary in filing order, and how loading the library filled it.
void PrintDictionary() {
  const auto entries = VORStandIn::DictionaryEntries();
  std::printf("Dictionary, in filing order (%zu entries):\n", entries.size());
  std::printf("  %-3s %-30s %-40s %-18s %s\n", "#", "class", "identifier", "framework", "filed by");
  int index = 0;
  for (const auto& entry : entries) {
    const bool byRecord = entry.Source == VORStandIn::FilingSource::FillDictionary;
    std::printf("  %-3d %-30s %-40s %-18s %s\n", ++index, entry.ClassName.c_str(),
                VORStandIn::FormatGUID(entry.ClassId).c_str(),
                entry.MetaObject ? VORRshRuntime::FrameworkNameOf(entry.MetaObject) : "",
                byRecord ? "registration record" : "AddDictionary");
  }
  std::set<std::string> classes;
  std::size_t byAddDictionary = 0;
  for (const auto& entry : entries) {
    classes.insert(entry.ClassName);
    if (entry.Source != VORStandIn::FilingSource::FillDictionary) ++byAddDictionary;
  }
  std::printf(
      "  %zu entries for %zu interfaces: loading the library registers each identified interface,\n"
      "  and its descriptor is filed twice: by AddDictionary when the descriptor is created\n"
      "  (%zu entries), then by the interface's registration record, a static VORFillDictionary\n"
      "  (%zu entries). The shader factory, known by name, and the notification and event classes\n"
      "  are not filed: their descriptors are created on first use.\n",
      entries.size(), classes.size(), byAddDictionary, entries.size() - byAddDictionary);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  std::string loaded;
  void* library = LoadFirst(Candidates(argc, argv, 1, VORRSH_LIBRARY_FILE_NAME), "library", loaded);
  if (!library) return 1;

  auto marker = reinterpret_cast<int (*)()>(Symbol(library, "ORVANTE_KIPA2_INTERNAL_VORRshItf"));
  if (!marker) {
    std::fprintf(stderr, "VORRshExampleHost: %s has no marker export\n", loaded.c_str());
    return 1;
  }
  std::printf("Loaded %s\n", loaded.c_str());
  std::printf("ORVANTE_KIPA2_INTERNAL_VORRshItf() = %d\n", marker());
  std::printf(
      "  The library's marker export: a host looks it up by this plain name to tell that the\n"
      "  file it loaded is VORRshItf, and calls it; it returns 1 and does nothing else.\n\n");

#if defined(VORRSH_EXAMPLE_STANDIN_INSPECTION)
  PrintDictionary();
  const bool factoryBefore = VORStandIn::FindMetaObject("VORIRshShaderFactory") != nullptr;
#else
  std::printf(
      "The object model's dictionary is the runtime's own: its contract files the entries but\n"
      "gives no way to list them. The sample module below asks the framework's own statics.\n");
#endif

  // The sample module uses the library already loaded: the loader finds it by name.
  void* sample =
      LoadFirst(Candidates(argc, argv, 2, VORRSH_SAMPLE_MODULE_FILE_NAME), "sample module", loaded);
  if (!sample) return 1;
  const Entry show = FindEntry(sample, "VORRshSampleModuleShowInterfaces", loaded);
  const Entry run = FindEntry(sample, "VORRshSampleModuleRun", loaded);
  if (!show || !run) return 1;
  std::printf("\nLoaded %s\n\n", loaded.c_str());
  std::fflush(stdout);
  const int shown = show();
#if defined(VORRSH_EXAMPLE_STANDIN_INSPECTION)
  const bool factoryAfter = VORStandIn::FindMetaObject("VORIRshShaderFactory") != nullptr;
  std::printf(
      "  The stand-in knew a descriptor named VORIRshShaderFactory before that request: %s;"
      " after it: %s.\n\n",
      factoryBefore ? "yes" : "no", factoryAfter ? "yes" : "no");
  std::fflush(stdout);
#endif
  const int ran = run();
  return shown != 0 ? shown : ran;
}

// The module's program: linked to the module alone. Given a version, checks that the headers the
// module was built with carry it.
#include "Editor.h"

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const int failed = MyShaderEditorCheckFramework();
  if (failed != 0) {
    std::printf("framework check %d failed\n", failed);
    return failed;
  }
  const char* version = MyShaderEditorFrameworkVersion();
  if (argc > 1 && std::strcmp(argv[1], version) != 0) {
    std::printf("headers of version %s, package of version %s\n", version, argv[1]);
    return 10;
  }
  std::printf("MyShaderEditor on VORRshInterfaces %s\n", version);
  return 0;
}

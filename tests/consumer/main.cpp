// Checks that the installed headers and libraries give a working module: the library's
// descriptors are there and its handles cast.
#include "VORRshInterfaces.h"
#include "VORRshItfModule.h"

#include <cstdio>
#include <cstring>

int main() {
  if (ORVANTE_KIPA2_INTERNAL_VORRshItf() != 1) return 1;
  if (std::strcmp(VORIRshShader::ClassName(), "VORIRshShader") != 0) return 2;
  VORIRshParameter_var empty;
  if (!!empty) return 3;
  std::printf("%s %s\n", VORIRshParameter::ClassName(), VORIRshShader::MetaObject()->GetFWname());
  return 0;
}

// A module on the framework: it reaches the library's descriptors, handles and marker through the
// installed headers only.
#include "Editor.h"

#include "VORRshInterfaces.h"
#include "VORRshItfModule.h"
#include "VORRshItfVersion.h"

#include <cstring>

int MyShaderEditorCheckFramework() {
  if (ORVANTE_KIPA2_INTERNAL_VORRshItf() != 1) return 1;
  VORMetaClass* descriptor = VORIRshShader::MetaObject();
  if (descriptor == nullptr) return 2;
  if (std::strcmp(VORIRshShader::ClassName(), "VORIRshShader") != 0) return 3;
  if (std::strcmp(VORRshRuntime::FrameworkNameOf(descriptor), "VORRshInterfaces") != 0) return 4;
  VORIRshParameter_var empty;
  if (!!empty) return 5;
  return 0;
}

const char* MyShaderEditorFrameworkVersion() { return VORRSHITF_VERSION_STRING; }

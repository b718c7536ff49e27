// A small program for the debugger views' test: it builds one value of every kind the views show
// and stops in DebugViewsReady, where the test's GDB session prints them.
#include "VORRshInterfaces.h"
#include "VORTestKit.h"

#include <cstdio>

/// A parameter object of the program's own, counted by VORBaseUnknown.
class GlossParameter final : public vortest::UnimplementedParameter<> {};

/// Where the debugger stops; the values are in the caller's frame.
extern "C" __attribute__((noinline)) void DebugViewsReady() {
  std::puts("views ready");  // keeps the call from being folded away
}

int main() {
  auto* gloss = new GlossParameter;  // one reference, the program's
  VORIRshParameter_var held(gloss);  // two
  VORIRshParameter_var empty;
  VORListValVORIRshParameter_var handles;
  handles.Append(held);  // three
  handles.Append(empty);
  VORListPtrVORIRshParameter pointers;
  pointers.Append(gloss);
  pointers.Append(nullptr);
  VORString name("gloss");
  VORUnicodeString title(u"Glanz \u00e9t\u00e9");
  VORUnicodeString moved(u"moved away");
  VORUnicodeString target(std::move(moved));
  VORRshModelNotificationParameterIntegral2Changed resized(640, 480, 1280, 720);
  VORRshModelNotificationParameterTextChanged renamed(VORUnicodeString(u"old"),
                                                      VORUnicodeString(u"new"));
  VORRshModelNotificationShaderParameterChanged forwarded(*gloss, &resized);
  DebugViewsReady();
  gloss->Release();
  return 0;
}

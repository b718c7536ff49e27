// A small program for the debugger views' tests: it builds one value of every kind the views show
// (a handle on an object counted by the root and one on an object that counts on its own among
// them) and stops in DebugViewsReady, where the tests' GDB sessions print them.
#include "VORRshInterfaces.h"
#include "VORTestKit.h"

#include <cstdio>

/// A parameter object of the program's own, counted by VORBaseUnknown.
class GlossParameter final : public vortest::UnimplementedParameter<> {};

/// A parameter object that counts its references itself; the root's counter stays at 1.
class OwnCountedParameter final : public vortest::UnimplementedParameter<> {
public:
  ULONG STDMETHODCALLTYPE AddRef() override { return ++_Count; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG count = --_Count;
    if (count == 0) delete this;
    return count;
  }

private:
  ULONG _Count = 1;
};

// Kept a call of its own, where a breakpoint stops.
#if defined(_MSC_VER)
#  define VORRSH_NOINLINE __declspec(noinline)
#else
#  define VORRSH_NOINLINE __attribute__((noinline))
#endif

/// Where the debugger stops; the values are in the caller's frame. Prints the objects'
/// addresses, which the views must show.
extern "C" VORRSH_NOINLINE void DebugViewsReady(const void* iGloss, const void* iOwn) {
  std::printf("views ready: gloss %p, own %p\n", iGloss, iOwn);
  std::fflush(stdout);
}

int main() {
  auto* gloss = new GlossParameter;  // one reference, the program's
  VORIRshParameter_var held(gloss);  // two
  VORIRshParameter_var empty;
  auto* own = new OwnCountedParameter;  // one reference, the program's
  VORIRshParameter_var counted(own);    // two, in the object's own counter
  counted = own;                        // still two: assigning the same object
  VORListValVORIRshParameter_var handles;
  handles.Append(held);  // three
  handles.Append(empty);
  VORListPtrVORIRshParameter pointers;
  pointers.Append(gloss);
  pointers.Append(nullptr);
  VORRshModelNotificationParameterIntegral2Changed resized(640, 480, 1280, 720);
  VORRshModelNotificationShaderParameterChanged forwarded(*gloss, &resized);
#if defined(VORRSH_DEBUG_VIEWS_STANDIN)
  // Values that only the stand-in's views show: strings made with the stand-in's constructors.
  VORString name("gloss");
  VORUnicodeString title(u"Glanz \u00e9t\u00e9");
  VORUnicodeString moved(u"moved away");
  VORUnicodeString target(std::move(moved));
  VORRshModelNotificationParameterTextChanged renamed(VORUnicodeString(u"old"),
                                                      VORUnicodeString(u"new"));
#endif
  DebugViewsReady(static_cast<VORIRshParameter*>(gloss), static_cast<VORIRshParameter*>(own));
  own->Release();
  gloss->Release();
  return 0;
}

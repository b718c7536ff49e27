// Out-parameter proxies serve only as an operation's out-argument. Built as written with the
// suites (VORTEST_PUT_CASE 0, the sound use), and built by the tests
// Handles.PutMisuseFailsToCompile.<case> with each misuse, which must not compile.
#include "VORRshInterfaces.h"

#ifndef VORTEST_PUT_CASE
#  define VORTEST_PUT_CASE 0
#endif

HRESULT CloneInto(const VORIRshShader_var& iShader, VORIRshShader_var& oClone,
                  VORIRshParameter_var& oParameter) {
#if VORTEST_PUT_CASE == 0
  // The sound use: the proxy is the operation's out-argument, adopted when the call is done.
  (void)oParameter;
  return iShader->Clone(oClone.Put());
#elif VORTEST_PUT_CASE == 1
  // A handle made from the proxy would leave oClone empty.
  const VORIRshShader_var copy(oClone.Put());
  return iShader && copy ? S_OK : E_FAIL;
#elif VORTEST_PUT_CASE == 2
  // A handle assigned the proxy.
  oClone = oClone.Put();
  return iShader ? S_OK : E_FAIL;
#elif VORTEST_PUT_CASE == 3
  // A handle of another interface made from the proxy, through the cast from a pointer.
  const VORIRshParameter_var other(oClone.Put());
  oParameter = other;
  return iShader ? S_OK : E_FAIL;
#elif VORTEST_PUT_CASE == 4
  // A proxy kept in a variable and passed later.
  auto slot = oClone.Put();
  return iShader->Clone(slot);
#elif VORTEST_PUT_CASE == 5
  // A proxy discarded (an error where warnings are, as in this test's build).
  oClone.Put();
  return iShader ? S_OK : E_FAIL;
#endif
}

// A module's interface names the export macro of the library that defines it. Built as written
// with the suites (VORTEST_EXPORT_CASE 0: a macro, here one that exports nothing), and built by
// the test ModuleInterface.ExportMacroLeftOutFailsToCompile.<case> without it, which must not
// compile, the message naming the macro on both the identifier and the class.
#include "VORRshClassPattern.h"

#ifndef VORTEST_EXPORT_CASE
#  define VORTEST_EXPORT_CASE 0
#endif

#define PROBE_API

namespace probe {

#if VORTEST_EXPORT_CASE == 0
VORRSH_DECLARE_IID_API(VORIRshProbe, PROBE_API)
class PROBE_API VORIRshProbe : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshProbe)
};
#elif VORTEST_EXPORT_CASE == 1
// The export macro left out, which a module of one library did before.
VORRSH_DECLARE_IID_API(VORIRshProbe, )
class VORIRshProbe : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshProbe)
};
#endif

}  // namespace probe

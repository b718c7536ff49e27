// An interface's identifier text is checked to the character when the interface is defined.
// Built as written with the suites (VORTEST_TEXT_CASE 0: the two sound forms), and built by the
// tests Identifiers.TextThatIsNotOneFailsToCompile.<case> with each text that is not an
// identifier, which must not compile.
#include "VORRshDefineInterface.h"

#ifndef VORTEST_TEXT_CASE
#  define VORTEST_TEXT_CASE 0
#endif

// The export macro of this object, which exports nothing.
#define PROBE_API

namespace probe {

VORRSH_DECLARE_IID_API(VORIRshProbe, PROBE_API)
class PROBE_API VORIRshProbe : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshProbe)
};

#if VORTEST_TEXT_CASE == 0
// The sound forms: within braces, and without them.
VORRSH_DEFINE_INTERFACE(VORIRshProbe, "{5B0E4C1A-8D27-4F63-9A10-2C7E3B9D4F81}")
VORRSH_DECLARE_IID_API(VORIRshBareProbe, PROBE_API)
class PROBE_API VORIRshBareProbe : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshBareProbe)
};
VORRSH_DEFINE_INTERFACE(VORIRshBareProbe, "5b0e4c1a-8d27-4f63-9a10-2c7e3b9d4f82")
#elif VORTEST_TEXT_CASE == 1
// Something after the closing brace.
VORRSH_DEFINE_INTERFACE(VORIRshProbe, "{5B0E4C1A-8D27-4F63-9A10-2C7E3B9D4F81}x")
#elif VORTEST_TEXT_CASE == 2
// A dash moved from 8 to 4, the length unchanged.
VORRSH_DEFINE_INTERFACE(VORIRshProbe, "{5B0E-4C1A8D27-4F63-9A10-2C7E3B9D4F81}")
#elif VORTEST_TEXT_CASE == 3
// A dash left out.
VORRSH_DEFINE_INTERFACE(VORIRshProbe, "{5B0E4C1A8D27-4F63-9A10-2C7E3B9D4F81}")
#elif VORTEST_TEXT_CASE == 4
// An opening brace without its closing one.
VORRSH_DEFINE_INTERFACE(VORIRshProbe, "{5B0E4C1A-8D27-4F63-9A10-2C7E3B9D4F81")
#elif VORTEST_TEXT_CASE == 5
// A closing brace without an opening one.
VORRSH_DEFINE_INTERFACE(VORIRshProbe, "5B0E4C1A-8D27-4F63-9A10-2C7E3B9D4F81}")
#elif VORTEST_TEXT_CASE == 6
// A letter that is no hexadecimal digit.
VORRSH_DEFINE_INTERFACE(VORIRshProbe, "{5B0E4C1G-8D27-4F63-9A10-2C7E3B9D4F81}")
#endif

}  // namespace probe

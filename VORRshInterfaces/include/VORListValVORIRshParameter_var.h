/// \file
/// A list of VORIRshParameter handles, one counted reference per non-empty element.
#ifndef VORListValVORIRshParameter_var_h
#define VORListValVORIRshParameter_var_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORIRshParameter.h"
#  include "internal/VORRshListPattern.h"

VORRSH_DECLARE_HANDLE_LIST(VORListValVORIRshParameter_var, VORIRshParameter_var)

#endif  // VORRSH_CXX17
#endif

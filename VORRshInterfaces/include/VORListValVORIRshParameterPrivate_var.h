/// \file
/// A list of VORIRshParameterPrivate handles, one counted reference per non-empty element.
#ifndef VORListValVORIRshParameterPrivate_var_h
#define VORListValVORIRshParameterPrivate_var_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORIRshParameterPrivate.h"
#  include "internal/VORRshListPattern.h"

VORRSH_DECLARE_HANDLE_LIST(VORListValVORIRshParameterPrivate_var, VORIRshParameterPrivate_var)

#endif  // VORRSH_CXX17
#endif

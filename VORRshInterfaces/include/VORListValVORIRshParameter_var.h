/// \file
/// A list of VORIRshParameter handles, one counted reference per non-empty element.
#ifndef VORListValVORIRshParameter_var_h
#define VORListValVORIRshParameter_var_h

#include "VORIRshParameter.h"
#include "internal/VORRshListPattern.h"

VORRSH_DECLARE_HANDLE_LIST(VORListValVORIRshParameter_var, VORIRshParameter_var)

#endif

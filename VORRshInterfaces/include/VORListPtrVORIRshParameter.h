/// \file
/// A list of bare VORIRshParameter pointers over the runtime's pointer collection.
#ifndef VORListPtrVORIRshParameter_h
#define VORListPtrVORIRshParameter_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORIRshParameter.h"
#  include "internal/VORRshListPattern.h"

VORRSH_DECLARE_POINTER_LIST(VORListPtrVORIRshParameter, VORIRshParameter)

#endif  // VORRSH_CXX17
#endif

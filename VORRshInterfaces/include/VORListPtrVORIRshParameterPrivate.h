/// \file
/// A list of bare VORIRshParameterPrivate pointers over the runtime's pointer collection.
#ifndef VORListPtrVORIRshParameterPrivate_h
#define VORListPtrVORIRshParameterPrivate_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORIRshParameterPrivate.h"
#  include "internal/VORRshListPattern.h"

VORRSH_DECLARE_POINTER_LIST(VORListPtrVORIRshParameterPrivate, VORIRshParameterPrivate)

#endif  // VORRSH_CXX17
#endif

/// \file
/// A list of bare VORIRshParameter pointers over the runtime's pointer collection.
#ifndef VORListPtrVORIRshParameter_h
#define VORListPtrVORIRshParameter_h

#include "VORIRshParameter.h"
#include "internal/VORRshListPattern.h"

VORRSH_DECLARE_POINTER_LIST(VORListPtrVORIRshParameter, VORIRshParameter)

#endif

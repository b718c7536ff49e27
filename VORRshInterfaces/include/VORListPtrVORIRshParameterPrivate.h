/// \file
/// A list of bare VORIRshParameterPrivate pointers over the runtime's pointer collection.
#ifndef VORListPtrVORIRshParameterPrivate_h
#define VORListPtrVORIRshParameterPrivate_h

#include "VORIRshParameterPrivate.h"
#include "internal/VORRshListPattern.h"

VORRSH_DECLARE_POINTER_LIST(VORListPtrVORIRshParameterPrivate, VORIRshParameterPrivate)

#endif

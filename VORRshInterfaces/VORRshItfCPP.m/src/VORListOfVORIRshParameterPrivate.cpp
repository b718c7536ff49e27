// The list of VORIRshParameterPrivate handles.
#include "VORListValVORIRshParameterPrivate_var.h"

#include "VORRshHandleSlots.h"

// Instantiates the handle list through the shared macro; the path string presumably names the
// source unit in fatal-check reports.
VORRSH_DEFINE_HANDLE_LIST(VORListValVORIRshParameterPrivate_var, VORIRshParameterPrivate_var,
                          "VORRshInterfaces\\VORRshItfCPP.m\\src\\VORListOfVORIRshParameterPrivate")

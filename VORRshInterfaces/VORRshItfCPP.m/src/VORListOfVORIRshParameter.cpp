// The list of VORIRshParameter handles.
#include "VORListValVORIRshParameter_var.h"

#include "VORRshHandleSlots.h"

// The path text is the source unit that this list's failed checks report.
VORRSH_DEFINE_HANDLE_LIST(VORListValVORIRshParameter_var, VORIRshParameter_var,
                          "VORRshInterfaces\\VORRshItfCPP.m\\src\\VORListOfVORIRshParameter")

// Identifiers, descriptors, members and handle casts of the identified interfaces.
#include "VORRshInterfaces.h"
#include "VORRshClassPatternImpl.h"
#include "VORRshInterfaceTable.h"

VORRSH_IDENTIFIED_INTERFACES(VORRSH_DEFINE_INTERFACE)

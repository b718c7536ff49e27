// Identifiers, descriptors, members and handle casts of the identified interfaces.
#include "VORRshClassPatternImpl.h"
#include "VORRshInterfaceTable.h"
#include "VORRshInterfaces.h"

VORRSH_IDENTIFIED_INTERFACES(VORRSH_DEFINE_INTERFACE)

// Identifiers, descriptors, members and handle casts of the identified interfaces.
// This unit emits the exported copies of the interfaces' inline members.
#define VORRSH_DEFINING_INTERFACES
#include "VORRshInterfaces.h"
#include "VORRshClassPatternImpl.h"
#include "VORRshInterfaceTable.h"

VORRSH_IDENTIFIED_INTERFACES(VORRSH_DEFINE_INTERFACE)

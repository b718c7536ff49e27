// Identifiers, descriptors, members and handle casts of the identified interfaces.
// This unit emits the library's exported copies of the inline members its headers mark
// VORRSH_EXPORTED_INLINE: the interfaces', the lists' and the notifications'.
#define VORRSHITF_EMITS_EXPORTED_INLINES
#include "VORRshInterfaces.h"
#include "VORRshClassPatternImpl.h"
#include "VORRshInterfaceTable.h"

VORRSH_IDENTIFIED_INTERFACES(VORRSH_DEFINE_INTERFACE)

// The module's load-time registrations, its marker and its version.
//
// These sixteen records are the module's only static initialisers: each creates its interface's
// descriptor (filing it and naming its framework) and files it once more under the identifier,
// in the table's order. They hold nothing the module reads again and are never torn down.
#include "VORRshItfModule.h"

#include "VORRshInterfaceTable.h"
#include "VORRshInterfaces.h"
#include "VORRshItfVersion.h"

#define VORRSH_REGISTER_INTERFACE(Itf, IdText)                                                  \
  static VORFillDictionary Itf##_registration(IID_##Itf, CLSID_VORMetaClass, Itf::MetaObject(), \
                                              nullptr);

VORRSH_IDENTIFIED_INTERFACES(VORRSH_REGISTER_INTERFACE)

extern "C" int ORVANTE_KIPA2_INTERNAL_VORRshItf() { return 1; }

extern "C" const char* VORRshItfVersion() { return VORRSHITF_VERSION_STRING; }

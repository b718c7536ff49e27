// What the layout check compiles: every public header of the framework, and one use of each
// interface's table of virtual operations and of each record's size, so that the compiler lays
// them all out (and, asked to, prints the layouts). Compiled for Microsoft's and for the Itanium
// C++ ABI; nothing of it is linked or run.
//
// With VORRSH_LAYOUT_EXPECTATIONS defined, it preprocesses to the expected layout instead, one
// line per fact, read by check-layout.py.
#include "BinaryContractTable.h"

#if defined(VORRSH_LAYOUT_EXPECTATIONS)

#  define VORRSH_EXPECT_ROOT(Result, Name, Parameters, Qualifier) \
    @root Result | Name | Parameters | Qualifier @end
#  define VORRSH_EXPECT_OWN(Itf, Count) @own Itf Count @end
#  define VORRSH_EXPECT_SIZE(Record, Bytes) @size Record Bytes @end
VORRSH_ROOT_OPERATIONS(VORRSH_EXPECT_ROOT, @destructor @end)
VORRSH_INTERFACE_OWN_OPERATIONS(VORRSH_EXPECT_OWN)
VORRSH_RECORD_SIZES(VORRSH_EXPECT_SIZE)

#else

#  include "VORListPtrVORIRshParameter.h"
#  include "VORListPtrVORIRshParameterPrivate.h"
#  include "VORListValVORIRshParameterPrivate_var.h"
#  include "VORListValVORIRshParameter_var.h"
#  include "VORRshInterfaces.h"
#  include "VORRshModelNotificationConnectedParameterChanged.h"
#  include "VORRshModelNotificationParameterBoolean1Changed.h"
#  include "VORRshModelNotificationParameterConnectionChanged.h"
#  include "VORRshModelNotificationParameterIntegral1Changed.h"
#  include "VORRshModelNotificationParameterIntegral2Changed.h"
#  include "VORRshModelNotificationParameterIntegral3Changed.h"
#  include "VORRshModelNotificationParameterIntegral4Changed.h"
#  include "VORRshModelNotificationParameterPLMDocumentChanged.h"
#  include "VORRshModelNotificationParameterScalar1Changed.h"
#  include "VORRshModelNotificationParameterScalar2Changed.h"
#  include "VORRshModelNotificationParameterScalar3Changed.h"
#  include "VORRshModelNotificationParameterScalar4Changed.h"
#  include "VORRshModelNotificationParameterShaderChanged.h"
#  include "VORRshModelNotificationParameterTextChanged.h"
#  include "VORRshModelNotificationShaderParameterChanged.h"
#  include "VORRshReaderParameterCollectionByName.h"
#  include "VORRshReaderParameterCollectionByTag.h"
#  include "VORRshUINotificationForwardedRenderRequest.h"

// Deleting through the virtual destructor needs the table of virtual operations.
#  define VORRSH_USE_TABLE(Itf, Count) \
    void Delete##Itf(Itf* iObject) { delete iObject; }
VORRSH_INTERFACE_OWN_OPERATIONS(VORRSH_USE_TABLE)
void DeleteVORBaseUnknown(VORBaseUnknown* iObject) { delete iObject; }

#  define VORRSH_USE_SIZE(Record, Bytes) sizeof(Record),
extern const unsigned long long kRecordSizes[] = {VORRSH_RECORD_SIZES(VORRSH_USE_SIZE)};

#endif

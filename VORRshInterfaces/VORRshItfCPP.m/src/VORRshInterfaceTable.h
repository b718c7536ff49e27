// The framework's identified interfaces with their identifiers, in registration order.
#ifndef VORRshInterfaceTable_h
#define VORRshInterfaceTable_h

// Drives the per-interface code from one table: a unit passes a macro as X, which is expanded once
// per row with the interface's name and its identifier text. VORRshInterfaces.cpp expands it into
// definitions, and VORRshItfModule.cpp into one static registration object per row, so the order
// of the rows is the order of registration at load. A new row therefore adds both at once, and its
// interface must supply the IID_ constant and the MetaObject() that the registration names.
#define VORRSH_IDENTIFIED_INTERFACES(X)                                   \
  X(VORIRshParameter, "8BA2D114-55D6-4558-AEFD-A916E5B1E597")             \
  X(VORIRshParameterDialog, "71D2DAC7-9B3A-49DF-B365-2FB3E6B2732E")       \
  X(VORIRshParameterImmLayout, "DD27F69F-D4F6-4904-8AF8-1DB78D65D656")    \
  X(VORIRshParameterPrivate, "05FEEC56-3CDC-4B22-B9CD-6F7EED201331")      \
  X(VORIRshParameterPublisher, "622213AA-D019-4232-B651-A1218F008422")    \
  X(VORIRshParameterSubscriber, "2FBAC146-BABB-454D-8407-E4F9BDF5CB61")   \
  X(VORIRshShader, "8C0DEDAD-497E-45F0-80F3-2F76E751FAC5")                \
  X(VORIRshShaderEditorDialog, "6A541AD4-B54B-4E99-B9FD-F94DF3B8FDEA")    \
  X(VORIRshShaderEditorImmLayout, "ADA44A2B-D243-4F9E-80E9-E76CEFD2FBEE") \
  X(VORIRshShaderLink, "15BB5BDF-CD5C-4BC1-BF86-AB1B967F638D")            \
  X(VORIRshShaderPrivate, "53DA403E-E0D3-4CE3-AE6D-357CA54740EC")         \
  X(VORIRshShaderPublisher, "2E045097-9A7F-42C1-980C-2A554496F001")       \
  X(VORIRshShaderResources, "2F9968D9-C210-45DD-98CB-1C0F07B0DA05")       \
  X(VORIRshShaderSubscriber, "45198679-5E07-456C-8EAB-A001E9DB8AA3")      \
  X(VORIRshShaderSupport, "5EDCF4AD-DA87-4A2F-A2C8-2C25AFF7C97F")         \
  X(VORIRshUIWidgetGenerator, "59B7F7A1-CBA0-475B-8F8A-315DA9677EC3")

// The interfaces known by name: no identifier, no handle, no registration at load.
#define VORRSH_NAMED_INTERFACES(X) X(VORIRshShaderFactory)

#endif

// The binary contract as one table for every C++ ABI the framework is built for: the root's
// operations in slot order, how many operations each interface adds after them, and the size in
// bytes of the records other modules build or hold on 64-bit targets.
//
// BinaryContractTest.cpp checks it on the Itanium ABI (g++ on Linux, MinGW-w64 on Windows);
// tests/msvc lays the same headers out by Microsoft's rules and checks it there. The header uses
// no standard-library header, so that it can be read in both places.
#ifndef BinaryContractTable_h
#define BinaryContractTable_h

// The root's operations in slot order: OP(result, name, parameter list, qualifier) for each
// operation, and DTOR where the virtual destructor stands (two slots on the Itanium ABI, one on
// Microsoft's). The first seven are IDispatch's.
#define VORRSH_ROOT_OPERATIONS(OP, DTOR)                                                  \
  OP(HRESULT, QueryInterface, (REFIID, void**), )                                         \
  OP(ULONG, AddRef, (), )                                                                 \
  OP(ULONG, Release, (), )                                                                \
  OP(HRESULT, GetTypeInfoCount, (UINT*), )                                                \
  OP(HRESULT, GetTypeInfo, (UINT, LCID, ITypeInfo**), )                                   \
  OP(HRESULT, GetIDsOfNames, (REFIID, LPOLESTR*, UINT, LCID, DISPID*), )                  \
  OP(HRESULT, Invoke,                                                                     \
     (DISPID, REFIID, LCID, unsigned short, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*), )  \
  OP(HRESULT, QueryInterface, (const char*, void**), )                                    \
  DTOR OP(VORMetaClass*, GetMetaObject, (), const) OP(const char*, IsA, (), const)        \
      OP(int, IsAKindOf, (const char*), const) OP(VORBaseUnknown*, GetImpl, (int), const) \
          OP(void, SetImpl, (VORBaseUnknown*), ) OP(int, IsNull, (), const)               \
              OP(int, IsEqual, (VORBaseUnknown*), const)                                  \
                  OP(HRESULT, ChangeComponentState, (int, int), )

// The seventeen interfaces and the number of operations each declares after the root's, in
// declaration order.
#define VORRSH_INTERFACE_OWN_OPERATIONS(X) \
  X(VORIRshParameter, 9)                   \
  X(VORIRshParameterDialog, 14)            \
  X(VORIRshParameterImmLayout, 25)         \
  X(VORIRshParameterPrivate, 11)           \
  X(VORIRshParameterPublisher, 1)          \
  X(VORIRshParameterSubscriber, 2)         \
  X(VORIRshShader, 15)                     \
  X(VORIRshShaderEditorDialog, 5)          \
  X(VORIRshShaderEditorImmLayout, 8)       \
  X(VORIRshShaderFactory, 6)               \
  X(VORIRshShaderLink, 2)                  \
  X(VORIRshShaderPrivate, 6)               \
  X(VORIRshShaderPublisher, 1)             \
  X(VORIRshShaderResources, 1)             \
  X(VORIRshShaderSubscriber, 2)            \
  X(VORIRshShaderSupport, 4)               \
  X(VORIRshUIWidgetGenerator, 4)

// Records and their size in bytes on 64-bit targets: the root, the handles (one pointer), the
// lists, the notifications, the readers and the value type of the parameters.
#define VORRSH_RECORD_SIZES(X)                              \
  X(VORBaseUnknown, 24)                                     \
  X(VORBaseUnknown_var, 8)                                  \
  X(VORIRshParameter_var, 8)                                \
  X(VORIRshParameterDialog_var, 8)                          \
  X(VORIRshParameterImmLayout_var, 8)                       \
  X(VORIRshParameterPrivate_var, 8)                         \
  X(VORIRshParameterPublisher_var, 8)                       \
  X(VORIRshParameterSubscriber_var, 8)                      \
  X(VORIRshShader_var, 8)                                   \
  X(VORIRshShaderEditorDialog_var, 8)                       \
  X(VORIRshShaderEditorImmLayout_var, 8)                    \
  X(VORIRshShaderLink_var, 8)                               \
  X(VORIRshShaderPrivate_var, 8)                            \
  X(VORIRshShaderPublisher_var, 8)                          \
  X(VORIRshShaderResources_var, 8)                          \
  X(VORIRshShaderSubscriber_var, 8)                         \
  X(VORIRshShaderSupport_var, 8)                            \
  X(VORIRshUIWidgetGenerator_var, 8)                        \
  X(VORListPtrVORIRshParameter, 24)                         \
  X(VORListPtrVORIRshParameterPrivate, 24)                  \
  X(VORListValVORIRshParameter_var, 32)                     \
  X(VORListValVORIRshParameterPrivate_var, 32)              \
  X(VORNotification, 24)                                    \
  X(VORRshModelNotificationParameterBoolean1Changed, 32)    \
  X(VORRshModelNotificationParameterIntegral1Changed, 32)   \
  X(VORRshModelNotificationParameterIntegral2Changed, 40)   \
  X(VORRshModelNotificationParameterIntegral3Changed, 48)   \
  X(VORRshModelNotificationParameterIntegral4Changed, 56)   \
  X(VORRshModelNotificationParameterScalar1Changed, 32)     \
  X(VORRshModelNotificationParameterScalar2Changed, 40)     \
  X(VORRshModelNotificationParameterScalar3Changed, 48)     \
  X(VORRshModelNotificationParameterScalar4Changed, 56)     \
  X(VORRshModelNotificationParameterTextChanged, 40)        \
  X(VORRshModelNotificationParameterConnectionChanged, 40)  \
  X(VORRshModelNotificationParameterPLMDocumentChanged, 40) \
  X(VORRshModelNotificationParameterShaderChanged, 40)      \
  X(VORRshModelNotificationConnectedParameterChanged, 48)   \
  X(VORRshModelNotificationShaderParameterChanged, 40)      \
  X(VORRshUINotificationForwardedRenderRequest, 32)         \
  X(VORRshReaderParameterCollectionByName, 1)               \
  X(VORRshReaderParameterCollectionByTag, 1)                \
  X(VORRshParameterValue, 36)

#endif

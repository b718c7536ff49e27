// The load benchmark's peer library: seventeen interface descriptors of the kind a module writes
// without an object model, each an identifier and a name in a function-local static made on the
// first request. It registers nothing and runs nothing when it is loaded.
#include "VORCOMTypes.h"

#if defined(_WIN32)
#  define VORBENCH_PEER_API __declspec(dllexport)
#else
#  define VORBENCH_PEER_API __attribute__((visibility("default")))
#endif

namespace vorbench_peer {

/// A descriptor: the interface's identifier and name.
struct Descriptor {
  const GUID* Identifier;
  const char* Name;
};

}  // namespace vorbench_peer

// One exported identifier and one exported descriptor accessor per interface.
#define VORBENCH_PEER_DESCRIPTOR(Itf, D1, D2, D3, B0, B1, B2, B3, B4, B5, B6, B7) \
  extern "C" VORBENCH_PEER_API GUID Peer_IID_##Itf;                               \
  GUID Peer_IID_##Itf = {D1, D2, D3, {B0, B1, B2, B3, B4, B5, B6, B7}};           \
  VORBENCH_PEER_API const vorbench_peer::Descriptor& Peer_##Itf##_Descriptor() {  \
    static const vorbench_peer::Descriptor descriptor{&Peer_IID_##Itf, #Itf};     \
    return descriptor;                                                            \
  }

VORBENCH_PEER_DESCRIPTOR(Parameter, 0x10000001, 1, 1, 1, 2, 3, 4, 5, 6, 7, 1)
VORBENCH_PEER_DESCRIPTOR(ParameterDialog, 0x10000002, 1, 1, 1, 2, 3, 4, 5, 6, 7, 2)
VORBENCH_PEER_DESCRIPTOR(ParameterImmLayout, 0x10000003, 1, 1, 1, 2, 3, 4, 5, 6, 7, 3)
VORBENCH_PEER_DESCRIPTOR(ParameterPrivate, 0x10000004, 1, 1, 1, 2, 3, 4, 5, 6, 7, 4)
VORBENCH_PEER_DESCRIPTOR(ParameterPublisher, 0x10000005, 1, 1, 1, 2, 3, 4, 5, 6, 7, 5)
VORBENCH_PEER_DESCRIPTOR(ParameterSubscriber, 0x10000006, 1, 1, 1, 2, 3, 4, 5, 6, 7, 6)
VORBENCH_PEER_DESCRIPTOR(Shader, 0x10000007, 1, 1, 1, 2, 3, 4, 5, 6, 7, 7)
VORBENCH_PEER_DESCRIPTOR(ShaderEditorDialog, 0x10000008, 1, 1, 1, 2, 3, 4, 5, 6, 7, 8)
VORBENCH_PEER_DESCRIPTOR(ShaderEditorImmLayout, 0x10000009, 1, 1, 1, 2, 3, 4, 5, 6, 7, 9)
VORBENCH_PEER_DESCRIPTOR(ShaderFactory, 0x1000000A, 1, 1, 1, 2, 3, 4, 5, 6, 7, 10)
VORBENCH_PEER_DESCRIPTOR(ShaderLink, 0x1000000B, 1, 1, 1, 2, 3, 4, 5, 6, 7, 11)
VORBENCH_PEER_DESCRIPTOR(ShaderPrivate, 0x1000000C, 1, 1, 1, 2, 3, 4, 5, 6, 7, 12)
VORBENCH_PEER_DESCRIPTOR(ShaderPublisher, 0x1000000D, 1, 1, 1, 2, 3, 4, 5, 6, 7, 13)
VORBENCH_PEER_DESCRIPTOR(ShaderResources, 0x1000000E, 1, 1, 1, 2, 3, 4, 5, 6, 7, 14)
VORBENCH_PEER_DESCRIPTOR(ShaderSubscriber, 0x1000000F, 1, 1, 1, 2, 3, 4, 5, 6, 7, 15)
VORBENCH_PEER_DESCRIPTOR(ShaderSupport, 0x10000010, 1, 1, 1, 2, 3, 4, 5, 6, 7, 16)
VORBENCH_PEER_DESCRIPTOR(UIWidgetGenerator, 0x10000011, 1, 1, 1, 2, 3, 4, 5, 6, 7, 17)

/// \file
/// The document interface of the host's document-management framework.
#ifndef VORIPLMDmtDocument_h
#define VORIPLMDmtDocument_h

#include "VORBaseUnknown.h"

/// A document of the host's document-management framework. That framework declares its
/// operations; this framework only passes documents around as pointers and references and calls
/// nothing on them, so the name and the root class are all it needs. A host build puts the
/// framework's own declaration in place of this one.
class VORIPLMDmtDocument : public VORBaseUnknown {};

#endif

/// \file
/// The interfaces of the host's other frameworks that travel as pointers.
#ifndef VOROMForeign_h
#define VOROMForeign_h

#include "VOROMObject.h"

/// A document of the document framework.
class VORIPLMDmtDocument : public VORBaseUnknown {};
/// An input of the substance-graph framework.
class VORIAlgSubstanceGraphInput : public VORBaseUnknown {};

#endif

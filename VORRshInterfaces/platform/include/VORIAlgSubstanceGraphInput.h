/// \file
/// The graph-input interface of the host's substance-graph framework.
#ifndef VORIAlgSubstanceGraphInput_h
#define VORIAlgSubstanceGraphInput_h

#include "VORBaseUnknown.h"

/// An input of a substance graph, from the host's substance-graph framework. That framework
/// declares its operations; this framework only passes graph inputs around as references and
/// calls nothing on them, so the name and the root class are all it needs. A host build puts the
/// framework's own declaration in place of this one.
class VORIAlgSubstanceGraphInput : public VORBaseUnknown {};

#endif

// The counted objects that the benchmarks put in lists. They live in a shared library of their
// own, as a host's objects live in other modules: every AddRef, Release and QueryInterface is a
// real call into another module, which neither our code nor a baseline can inline.
#ifndef VORBenchObjects_h
#define VORBenchObjects_h

#include "VORIRshParameter.h"
#include "VORIRshParameterPrivate.h"
#include "VORTestKitUnimplemented.h"

#include <vector>

#if defined(_WIN32)
#  if defined(VORBENCH_OBJECTS_BUILDING)
#    define VORBENCH_OBJECTS_API __declspec(dllexport)
#  else
#    define VORBENCH_OBJECTS_API __declspec(dllimport)
#  endif
#else
#  define VORBENCH_OBJECTS_API __attribute__((visibility("default")))
#endif

namespace vorbench {

/// The kit's bases of light parameter objects and private sides: every own operation answers
/// E_NOTIMPL.
using vortest::UnimplementedParameter;
using vortest::UnimplementedParameterPrivate;

/// How the objects count their references, chosen by the environment variable VORBENCH_COUNTING:
/// "plain" (the default), an integer of the object, the cheapest count there is, which leaves
/// every fixed cost of a handle or a list in full view; or "atomic", a locked add as the object
/// model's root and COM objects count, which is what a module's objects cost.
VORBENCH_OBJECTS_API const char* Counting();

/// `iCount` counted parameters, made once per count and kept for the whole run, scattered in
/// memory (made in a shuffled order between blocks of random sizes) and handed out in a
/// shuffled order. Each counts its references and never deletes itself; QueryInterface serves
/// CLSID_VORBaseUnknown only, with the object itself (one reference).
VORBENCH_OBJECTS_API const std::vector<VORIRshParameter*>& ScatteredParameters(int iCount);

/// A counted object, made once and kept for the whole run, that offers VORIRshParameter and
/// VORIRshParameterPrivate (each through QueryInterface, with one reference) and
/// CLSID_VORBaseUnknown; it counts its references and never deletes itself.
VORBENCH_OBJECTS_API VORIRshParameter* TwoInterfaceParameter();

}  // namespace vorbench

#endif

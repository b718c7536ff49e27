// The walk over a shader's parameter collection that both parameter readers share.
#ifndef VORRshParameterCollectionWalk_h
#define VORRshParameterCollectionWalk_h

#include "VORIRshParameter.h"
#include "VORIRshShader.h"
#include "VORRshRuntimeBinding.h"

#include <memory>

namespace VORRshDetail {

/// Gives back, when it goes out of scope, the one reference that a dynamic cast handed out.
class CastReference {
public:
  explicit CastReference(VORBaseUnknown* iCast) noexcept : _Cast(iCast) {}
  CastReference(const CastReference&) = delete;
  CastReference& operator=(const CastReference&) = delete;
  /// Releases the cast's reference.
  ~CastReference() { _Cast->Release(); }

private:
  VORBaseUnknown* _Cast;
};

/// Calls `iVisit(VORIRshParameter&)` for each element of the shader's parameter collection that
/// casts to a parameter, in collection order; other elements are skipped. The parameter is lent
/// for the call only: a visitor that keeps it takes its own reference (builds a handle from the
/// pointer, no further query). The cast's reference is given back after the call, and the
/// collection the shader handed out is deleted on every path: a failed GetParameters (which may
/// still hand one out), an empty one, and an exception from the visitor.
template <class Visitor>
void ForEachParameter(const VORIRshShader& iShader, Visitor&& iVisit) {
  VORRawCollPV* handedOut = nullptr;
  const HRESULT result = iShader.GetParameters(&handedOut);
  // The caller owns the collection whatever the result; deleting it leaves the elements alone.
  const std::unique_ptr<VORRawCollPV> collection(handedOut);
  if (result < 0 || !collection) return;
  const int count = collection->Size();
  if (count <= 0) return;
  VORMetaClass* const parameterClass = VORIRshParameter::MetaObject();
  for (int position = 1; position <= count; ++position) {
    auto* const element = static_cast<VORBaseUnknown*>((*collection)[position]);
    VORBaseUnknown* const cast = VORSysDynamicCast(parameterClass, element, "VORIRshParameter");
    if (!cast) continue;
    const CastReference castReference(cast);
    iVisit(*static_cast<VORIRshParameter*>(cast));
  }
}

}  // namespace VORRshDetail

#endif

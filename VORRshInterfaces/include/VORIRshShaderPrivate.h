/// \file
/// The private side of a shader: its document, owner and revision.
#ifndef VORIRshShaderPrivate_h
#define VORIRshShaderPrivate_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshClassPattern.h"

class VORIPLMDmtDocument;

VORRSH_DECLARE_IID(VORIRshShaderPrivate)

/// The side of a shader that the framework uses. Every operation returns a result code.
class VORRSHITF_API VORIRshShaderPrivate : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshShaderPrivate)

  /// The document the shader belongs to, with one reference for the caller, or null.
  virtual HRESULT GetDocument(VORIPLMDmtDocument*& oDocument) const = 0;
  /// Attaches the shader to a document (null detaches); no reference is taken: the document
  /// outlives what belongs to it.
  virtual HRESULT SetDocument(VORIPLMDmtDocument* iDocument) = 0;
  /// The object that owns the shader (a material, a scene), with one reference, or null.
  virtual HRESULT GetOwner(VORBaseUnknown*& oOwner) const = 0;
  /// Sets the owner; no reference is taken, the owner outlives the shader.
  virtual HRESULT SetOwner(VORBaseUnknown* iOwner) = 0;
  /// Marks every cached result derived from the shader as stale.
  virtual HRESULT Invalidate() = 0;
  /// A counter that grows with every change of the shader.
  virtual HRESULT GetRevision(int& oRevision) const = 0;
};

VORRSH_DECLARE_HANDLE(VORIRshShaderPrivate)

#endif  // VORRSH_CXX17
#endif

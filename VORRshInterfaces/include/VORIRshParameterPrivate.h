/// \file
/// The private side of a shader parameter: its tags, owner, connection and document.
#ifndef VORIRshParameterPrivate_h
#define VORIRshParameterPrivate_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshClassPattern.h"
#  include "VORRshRuntimeBinding.h"

#  include <cstdint>

class VORIRshShader;
class VORIPLMDmtDocument;

VORRSH_DECLARE_IID(VORIRshParameterPrivate)

/// The side of a parameter that its shader and the framework use: the roles it plays (tags),
/// the shader that owns it, the shader connected to it and the document it belongs to.
class VORRSHITF_API VORIRshParameterPrivate : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshParameterPrivate)

  /// A role that a parameter can play; any 32-bit value may occur, compared as signed.
  enum Tag : std::int32_t {
    TagBaseColor = 1,
    TagDiffuseColor = 2,
    TagSpecularColor = 3,
    TagSpecularExponent = 4,
    TagRoughness = 5,
    TagMetallic = 6,
    TagOpacity = 7,
    TagEmission = 8,
    TagNormalMap = 9,
    TagBumpHeight = 10,
    TagDisplacement = 11,
    TagReflectivity = 12,
    TagRefractionIndex = 13,
    TagTextureScale = 14,
    TagTextureOffset = 15,
    TagTextureRotation = 16,
    TagTextureFile = 17,
    TagMaterialName = 18,
    TagRenderQuality = 19,
    TagTextureMultiplier = 20,  ///< the texture multiplier parameter
  };

  /// The shader that owns the parameter, with one reference for the caller.
  virtual HRESULT GetOwnerShader(VORIRshShader*& oShader) const = 0;
  /// The shader connected to the parameter, with one reference for the caller, or null.
  virtual HRESULT GetConnectedShader(VORIRshShader*& oShader) const = 0;
  /// Connects a shader to the parameter (null disconnects): the parameter takes its own
  /// reference on the new shader and gives back the one on the former.
  virtual HRESULT SetConnectedShader(VORIRshShader* iShader) = 0;
  /// Non-negative when the parameter carries the tag, negative otherwise.
  virtual HRESULT MatchesTag(const Tag& iTag) const = 0;
  /// Every tag of the parameter, one int per tag, positions from 1.
  virtual VORRawCollint GetTags() const = 0;
  /// Gives the parameter one more tag.
  virtual HRESULT AddTag(const Tag& iTag) = 0;
  /// Takes a tag from the parameter; fails when it does not carry it.
  virtual HRESULT RemoveTag(const Tag& iTag) = 0;
  /// Whether editors hide the parameter.
  virtual HRESULT IsHidden(bool& oHidden) const = 0;
  /// Hides the parameter from editors, or shows it again.
  virtual HRESULT SetHidden(bool iHidden) = 0;
  /// The document the parameter belongs to, with one reference for the caller, or null.
  virtual HRESULT GetDocument(VORIPLMDmtDocument*& oDocument) const = 0;
  /// Attaches the parameter to a document (null detaches); no reference is taken: the document
  /// outlives what belongs to it.
  virtual HRESULT SetDocument(VORIPLMDmtDocument* iDocument) = 0;
};

VORRSH_DECLARE_HANDLE(VORIRshParameterPrivate)

#endif  // VORRSH_CXX17
#endif

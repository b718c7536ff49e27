/// \file
/// Immediate-mode layout of a shader's editor.
#ifndef VORIRshShaderEditorImmLayout_h
#define VORIRshShaderEditorImmLayout_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshClassPattern.h"
#  include "VORRshRuntimeBinding.h"

class VORIRshParameter;
class VORIRshShader;

VORRSH_DECLARE_IID(VORIRshShaderEditorImmLayout)

/// Lays out a shader's editor anew on every frame. Every operation returns a result code.
class VORRSHITF_API VORIRshShaderEditorImmLayout : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshShaderEditorImmLayout)

  /// Sets the shader laid out; the layout takes its own reference.
  virtual HRESULT SetShader(VORIRshShader* iShader) = 0;
  /// Starts the frame's layout.
  virtual HRESULT BeginLayout() = 0;
  /// Ends the frame's layout.
  virtual HRESULT EndLayout() = 0;
  /// Lays out the widgets of one parameter; no reference is taken on it.
  virtual HRESULT LayoutParameter(VORIRshParameter* iParameter) = 0;
  /// Lays out the widgets of every parameter of the shader, in the shader's order.
  virtual HRESULT LayoutAllParameters() = 0;
  /// Starts a collapsible section; `oExpanded` tells whether its content is shown.
  virtual HRESULT BeginSection(const VORUnicodeString& iTitle, bool& oExpanded) = 0;
  /// Ends the current section.
  virtual HRESULT EndSection() = 0;
  /// Whether any parameter changed in this frame.
  virtual HRESULT WasModified(bool& oModified) const = 0;
};

VORRSH_DECLARE_HANDLE(VORIRshShaderEditorImmLayout)

#endif  // VORRSH_CXX17
#endif

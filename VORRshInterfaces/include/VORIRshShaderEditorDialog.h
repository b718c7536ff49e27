/// \file
/// The dialog that edits a whole shader.
#ifndef VORIRshShaderEditorDialog_h
#define VORIRshShaderEditorDialog_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshClassPattern.h"

class VORIRshShader;

VORRSH_DECLARE_IID(VORIRshShaderEditorDialog)

/// A dialog that shows and edits every parameter of a shader. Every operation returns a result
/// code.
class VORRSHITF_API VORIRshShaderEditorDialog : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshShaderEditorDialog)

  /// Sets the shader the dialog edits; the dialog takes its own reference.
  virtual HRESULT SetShader(VORIRshShader* iShader) = 0;
  /// The shader the dialog edits, with one reference for the caller, or null.
  virtual HRESULT GetShader(VORIRshShader*& oShader) const = 0;
  /// Shows the dialog.
  virtual HRESULT Show() = 0;
  /// Hides the dialog without destroying it.
  virtual HRESULT Hide() = 0;
  /// Reloads every widget from the shader's current parameters.
  virtual HRESULT Refresh() = 0;
};

VORRSH_DECLARE_HANDLE(VORIRshShaderEditorDialog)

#endif  // VORRSH_CXX17
#endif

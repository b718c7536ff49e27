/// \file
/// The generator of user-interface widgets for shaders and parameters.
#ifndef VORIRshUIWidgetGenerator_h
#define VORIRshUIWidgetGenerator_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshClassPattern.h"

class VORIRshParameter;
class VORIRshParameterDialog;
class VORIRshShader;
class VORIRshShaderEditorDialog;

VORRSH_DECLARE_IID(VORIRshUIWidgetGenerator)

/// Builds the widgets that edit shaders and parameters. Every operation returns a result code;
/// every object handed out carries one reference for the caller.
class VORRSHITF_API VORIRshUIWidgetGenerator : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshUIWidgetGenerator)

  /// A widget that edits the parameter, inside `iParent`; the widget takes its own reference on
  /// the parameter, none on the parent.
  virtual HRESULT CreateParameterWidget(VORIRshParameter* iParameter, VORBaseUnknown* iParent,
                                        VORBaseUnknown*& oWidget) = 0;
  /// A dialog that edits one parameter; the dialog takes its own reference on it.
  virtual HRESULT CreateParameterDialog(VORIRshParameter* iParameter,
                                        VORIRshParameterDialog*& oDialog) = 0;
  /// A dialog that edits a whole shader, inside `iParent`; the dialog takes its own reference on
  /// the shader, none on the parent.
  virtual HRESULT CreateShaderEditor(VORIRshShader* iShader, VORBaseUnknown* iParent,
                                     VORIRshShaderEditorDialog*& oEditor) = 0;
  /// Destroys a widget made by this generator; the caller then releases the reference it
  /// received with it.
  virtual HRESULT DestroyWidget(VORBaseUnknown* iWidget) = 0;
};

VORRSH_DECLARE_HANDLE(VORIRshUIWidgetGenerator)

#endif  // VORRSH_CXX17
#endif

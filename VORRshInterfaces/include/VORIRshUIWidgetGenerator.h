// The generator of user-interface widgets for shaders and parameters.
#ifndef VORIRshUIWidgetGenerator_h
#define VORIRshUIWidgetGenerator_h

#include "VORRshClassPattern.h"

class VORIRshParameter;
class VORIRshParameterDialog;
class VORIRshShader;
class VORIRshShaderEditorDialog;

VORRSH_DECLARE_IID(VORIRshUIWidgetGenerator)

/// Builds the widgets that edit shaders and parameters. Every operation returns a result code;
/// every object handed out carries one reference for the caller.
class VORRSHITF_API VORIRshUIWidgetGenerator : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshUIWidgetGenerator)

  /// A widget that edits the parameter, inside `iParent`.
  virtual HRESULT CreateParameterWidget(VORIRshParameter* iParameter, VORBaseUnknown* iParent,
                                        VORBaseUnknown*& oWidget) = 0;
  /// A dialog that edits one parameter.
  virtual HRESULT CreateParameterDialog(VORIRshParameter* iParameter,
                                        VORIRshParameterDialog*& oDialog) = 0;
  /// A dialog that edits a whole shader, inside `iParent`.
  virtual HRESULT CreateShaderEditor(VORIRshShader* iShader, VORBaseUnknown* iParent,
                                     VORIRshShaderEditorDialog*& oEditor) = 0;
  /// Destroys a widget made by this generator.
  virtual HRESULT DestroyWidget(VORBaseUnknown* iWidget) = 0;
};

VORRSH_DECLARE_HANDLE(VORIRshUIWidgetGenerator)

#endif

/// \file
/// Immediate-mode layout of a parameter's widgets.
#ifndef VORIRshParameterImmLayout_h
#define VORIRshParameterImmLayout_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshClassPattern.h"
#  include "VORRshRuntimeBinding.h"

class VORIRshShader;

VORRSH_DECLARE_IID(VORIRshParameterImmLayout)

/// Lays out the widgets of a parameter anew on every frame. Each widget operation shows the
/// widget with the caller's value and writes the user's change back into it. Every operation
/// returns a result code.
class VORRSHITF_API VORIRshParameterImmLayout : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshParameterImmLayout)

  /// Starts a row: the following widgets stand side by side.
  virtual HRESULT BeginRow() = 0;
  /// Ends the current row.
  virtual HRESULT EndRow() = 0;
  /// Starts a titled group of widgets.
  virtual HRESULT BeginGroup(const VORUnicodeString& iTitle) = 0;
  /// Ends the current group.
  virtual HRESULT EndGroup() = 0;
  /// A text label.
  virtual HRESULT AddLabel(const VORUnicodeString& iText) = 0;
  /// A check box bound to a boolean.
  virtual HRESULT AddCheckBox(const VORUnicodeString& iLabel, bool& ioValue) = 0;
  /// Entry fields for `iCount` integers (1 to 4).
  virtual HRESULT AddIntegerFields(const VORUnicodeString& iLabel, int* ioValues, int iCount) = 0;
  /// A slider over an integer range.
  virtual HRESULT AddIntegerSlider(const VORUnicodeString& iLabel, int& ioValue, int iMinimum,
                                   int iMaximum) = 0;
  /// Entry fields for `iCount` floats (1 to 4).
  virtual HRESULT AddScalarFields(const VORUnicodeString& iLabel, float* ioValues, int iCount) = 0;
  /// A slider over a float range.
  virtual HRESULT AddScalarSlider(const VORUnicodeString& iLabel, float& ioValue, float iMinimum,
                                  float iMaximum) = 0;
  /// A color picker over `iCount` components (3 for RGB, 4 for RGBA).
  virtual HRESULT AddColorPicker(const VORUnicodeString& iLabel, float* ioComponents,
                                 int iCount) = 0;
  /// A single-line text field.
  virtual HRESULT AddTextField(const VORUnicodeString& iLabel, VORUnicodeString& ioText) = 0;
  /// A drop-down list of `iCount` items; `ioSelected` is the chosen index (from 0).
  virtual HRESULT AddComboBox(const VORUnicodeString& iLabel, const VORUnicodeString* iItems,
                              int iCount, int& ioSelected) = 0;
  /// A push button; `oPressed` tells whether it was pressed in this frame.
  virtual HRESULT AddButton(const VORUnicodeString& iLabel, bool& oPressed) = 0;
  /// A texture file chooser.
  virtual HRESULT AddTexturePicker(const VORUnicodeString& iLabel, VORUnicodeString& ioPath) = 0;
  /// A slot that accepts a shader connection; `ioShader` is not AddRef'd by the layout.
  virtual HRESULT AddShaderSlot(const VORUnicodeString& iLabel, VORIRshShader*& ioShader) = 0;
  /// A horizontal separator.
  virtual HRESULT AddSeparator() = 0;
  /// Empty space of the given height in pixels.
  virtual HRESULT AddSpacing(float iPixels) = 0;
  /// Indents the following widgets by the given width in pixels.
  virtual HRESULT SetIndent(float iPixels) = 0;
  /// Sets the width of the following widgets in pixels (0 for the layout's default).
  virtual HRESULT SetItemWidth(float iPixels) = 0;
  /// Sets the tooltip of the widget added last.
  virtual HRESULT SetTooltip(const VORUnicodeString& iText) = 0;
  /// Enables or disables the following widgets.
  virtual HRESULT SetEnabled(bool iEnabled) = 0;
  /// Whether any widget changed its value in this frame.
  virtual HRESULT WasModified(bool& oModified) const = 0;
  /// Forgets the layout state, as at the start of a frame.
  virtual HRESULT Reset() = 0;
  /// The size the widgets laid out so far take, in pixels.
  virtual HRESULT GetLayoutSize(float& oWidth, float& oHeight) const = 0;
};

VORRSH_DECLARE_HANDLE(VORIRshParameterImmLayout)

#endif  // VORRSH_CXX17
#endif

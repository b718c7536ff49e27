/// \file
/// The dialog that edits one shader parameter.
#ifndef VORIRshParameterDialog_h
#define VORIRshParameterDialog_h

#include "internal/VORRshCxx17.h"
#if VORRSH_CXX17

#  include "VORRshClassPattern.h"
#  include "VORRshRuntimeBinding.h"

class VORIRshParameter;

VORRSH_DECLARE_IID(VORIRshParameterDialog)

/// A dialog that shows and edits one parameter. Every operation returns a result code.
class VORRSHITF_API VORIRshParameterDialog : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshParameterDialog)

  /// Sets the parameter the dialog edits; the dialog takes its own reference.
  virtual HRESULT SetParameter(VORIRshParameter* iParameter) = 0;
  /// The parameter the dialog edits, with one reference for the caller, or null.
  virtual HRESULT GetParameter(VORIRshParameter*& oParameter) const = 0;
  /// Creates the dialog's widgets inside a parent frame, which outlives them; no reference is
  /// taken on it.
  virtual HRESULT Build(VORBaseUnknown* iParentFrame) = 0;
  /// Shows the dialog.
  virtual HRESULT Show() = 0;
  /// Hides the dialog without destroying it.
  virtual HRESULT Hide() = 0;
  /// Whether the dialog is shown.
  virtual HRESULT IsShown(bool& oShown) const = 0;
  /// Reloads the widgets from the parameter's current value.
  virtual HRESULT RefreshFromModel() = 0;
  /// Writes the widgets' values into the parameter.
  virtual HRESULT ApplyToModel() = 0;
  /// Allows or forbids editing.
  virtual HRESULT SetReadOnly(bool iReadOnly) = 0;
  /// Whether editing is forbidden.
  virtual HRESULT IsReadOnly(bool& oReadOnly) const = 0;
  /// Sets the dialog's title.
  virtual HRESULT SetTitle(const VORUnicodeString& iTitle) = 0;
  /// The dialog's title.
  virtual HRESULT GetTitle(VORUnicodeString& oTitle) const = 0;
  /// The number of widgets the dialog holds.
  virtual HRESULT GetWidgetCount(int& oCount) const = 0;
  /// The widget at `iIndex` (from 0), with one reference for the caller.
  virtual HRESULT GetWidget(int iIndex, VORBaseUnknown*& oWidget) const = 0;
};

VORRSH_DECLARE_HANDLE(VORIRshParameterDialog)

#endif  // VORRSH_CXX17
#endif

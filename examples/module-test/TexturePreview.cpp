/*
 * Defines the preview interface's identifier and the panel behind it, where each value update just
 * raises the counter that GetRedrawCount reports; the size stays as constructed.
 */
#include "TexturePreview.h"

#include "VORRshDefineInterface.h"

namespace texture_editor {

VORRSH_DEFINE_INTERFACE(VORIRshTexturePreview, "{5B0E4C1A-8D27-4F63-9A10-2C7E3B9D4F81}")

HRESULT PreviewPanel::GetPreviewSize(int& oWidth, int& oHeight) const {
  oWidth = _Width;
  oHeight = _Height;
  return S_OK;
}

HRESULT PreviewPanel::GetRedrawCount(int& oCount) const {
  oCount = _Redraws;
  return S_OK;
}

HRESULT PreviewPanel::OnValueUpdated(VORIRshParameter*, const VORNotification*) {
  ++_Redraws;
  return S_OK;
}

}  // namespace texture_editor

// An interface of the module's own, declared in its namespace as the framework declares its
// interfaces, and an object that implements it and one of the framework's.
#ifndef TexturePreview_h
#define TexturePreview_h

#include "TextureEditorExport.h"
#include "VORRshInterfaces.h"

namespace texture_editor {

// The identifier is the module's, exported by its DLL with the module's export macro, which the
// interface's class carries too.
VORRSH_DECLARE_IID_API(VORIRshTexturePreview, TEXTURE_EDITOR_API)

/// A small preview of a texture that an editor shows beside its parameters.
class TEXTURE_EDITOR_API VORIRshTexturePreview : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshTexturePreview)

public:
  /// The preview's size in pixels.
  virtual HRESULT GetPreviewSize(int& oWidth, int& oHeight) const = 0;
  /// How many times the preview was redrawn since it was made.
  virtual HRESULT GetRedrawCount(int& oCount) const = 0;
};

VORRSH_DECLARE_HANDLE_CLASS(VORIRshTexturePreview)

/// A preview that redraws whenever a parameter it subscribes to changes value: the module's
/// interface and the framework's subscriber, with the framework's discovery.
class TEXTURE_EDITOR_API PreviewPanel
    : public VORRshImplements<VORIRshTexturePreview, VORIRshParameterSubscriber> {
public:
  PreviewPanel(int iWidth, int iHeight) : _Width(iWidth), _Height(iHeight) {}

  HRESULT GetPreviewSize(int& oWidth, int& oHeight) const override;
  HRESULT GetRedrawCount(int& oCount) const override;
  /// Redraws.
  HRESULT OnValueUpdated(VORIRshParameter* iParameter,
                         const VORNotification* iNotification) override;
  /// Connections change nothing drawn.
  HRESULT OnConnectionUpdated(VORIRshParameter*, const VORNotification*) override { return S_OK; }

private:
  int _Width;
  int _Height;
  int _Redraws = 0;
};

}  // namespace texture_editor

// The standard library's hash and order of the module's handle, at global scope.
VORRSH_DECLARE_HANDLE_STD(texture_editor::VORIRshTexturePreview)

#endif

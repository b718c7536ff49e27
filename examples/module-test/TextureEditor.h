// A small editor function of a module: scales a shader's texture multiplier.
#ifndef TextureEditor_h
#define TextureEditor_h

#include "TextureEditorExport.h"
#include "VORRshInterfaces.h"

/// Multiplies the value of the shader's texture multiplier (the one parameter under the tag
/// TagTextureMultiplier) by `iFactor`. Fails with E_FAIL when the shader has no texture
/// multiplier, or more than one; passes on the parameter's failures.
TEXTURE_EDITOR_API HRESULT ScaleTextureMultiplier(const VORIRshShader& iShader, float iFactor);

#endif

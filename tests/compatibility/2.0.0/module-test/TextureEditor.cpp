/*
 * Scales a shader's one texture multiplier by reading it, multiplying and writing it back.
 */
#include "TextureEditor.h"

HRESULT ScaleTextureMultiplier(const VORIRshShader& iShader, float iFactor) {
  const VORRshReaderParameterCollectionByTag reader;
  const auto table = reader(iShader);
  const VORIRshParameter_var multiplier =
      reader.unique(table, VORIRshParameterPrivate::TagTextureMultiplier);
  // Null covers both no match and several, so neither shader is changed.
  if (multiplier == nullptr) return E_FAIL;
  VORRshParameterValue value{};
  const HRESULT read = multiplier->GetValue(value);
  if (read < 0) return read;
  value.Scalars[0] *= iFactor;
  return multiplier->SetValue(value);
}

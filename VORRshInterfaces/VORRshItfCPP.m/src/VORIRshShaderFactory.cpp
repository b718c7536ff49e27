/*
 * Defines a class whose descriptor is asked of the runtime by name on first request and whose
 * CreateItself returns null.
 */
#include "VORIRshShaderFactory.h"

#include "VORRshClassPatternImpl.h"

VORRSH_DEFINE_NAMED_CLASS(VORIRshShaderFactory, VORBaseUnknown)

VORIRshShaderFactory::VORIRshShaderFactory() : VORBaseUnknown() {}

VORIRshShaderFactory::VORIRshShaderFactory(const VORIRshShaderFactory&) = default;

// The named parameter is an lvalue, so the base part is copied, not moved.
VORIRshShaderFactory::VORIRshShaderFactory(VORIRshShaderFactory&& iSource)
    : VORBaseUnknown(iSource) {}

VORIRshShaderFactory::~VORIRshShaderFactory() = default;

VORIRshShaderFactory& VORIRshShaderFactory::operator=(const VORIRshShaderFactory&) = default;

VORIRshShaderFactory& VORIRshShaderFactory::operator=(VORIRshShaderFactory&& iSource) {
  VORBaseUnknown::operator=(iSource);
  return *this;
}

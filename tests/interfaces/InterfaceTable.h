// The identified interfaces as the tests expect them: name, registry text of the identifier,
// and the class-level members, in registration order.
#ifndef InterfaceTable_h
#define InterfaceTable_h

#include "VORRshInterfaces.h"

#include <cstdio>
#include <cstring>
#include <string>

struct ExpectedInterface {
  const char* Name;
  const char* IdText;
  const GUID* Id;
  const GUID& (*ClassId)();
  const char* (*ClassName)();
  VORMetaClass* (*MetaObject)();
};

#define EXPECTED_INTERFACE(Itf, Text) \
  ExpectedInterface { #Itf, Text, &IID_##Itf, &Itf::ClassId, &Itf::ClassName, &Itf::MetaObject }

// Only the identifiers' addresses are taken here, never their values, so the order of
// initialisation does not matter.
// NOLINTNEXTLINE(cppcoreguidelines-interfaces-global-init)
inline const ExpectedInterface kExpectedInterfaces[] = {
    EXPECTED_INTERFACE(VORIRshParameter, "{8BA2D114-55D6-4558-AEFD-A916E5B1E597}"),
    EXPECTED_INTERFACE(VORIRshParameterDialog, "{71D2DAC7-9B3A-49DF-B365-2FB3E6B2732E}"),
    EXPECTED_INTERFACE(VORIRshParameterImmLayout, "{DD27F69F-D4F6-4904-8AF8-1DB78D65D656}"),
    EXPECTED_INTERFACE(VORIRshParameterPrivate, "{05FEEC56-3CDC-4B22-B9CD-6F7EED201331}"),
    EXPECTED_INTERFACE(VORIRshParameterPublisher, "{622213AA-D019-4232-B651-A1218F008422}"),
    EXPECTED_INTERFACE(VORIRshParameterSubscriber, "{2FBAC146-BABB-454D-8407-E4F9BDF5CB61}"),
    EXPECTED_INTERFACE(VORIRshShader, "{8C0DEDAD-497E-45F0-80F3-2F76E751FAC5}"),
    EXPECTED_INTERFACE(VORIRshShaderEditorDialog, "{6A541AD4-B54B-4E99-B9FD-F94DF3B8FDEA}"),
    EXPECTED_INTERFACE(VORIRshShaderEditorImmLayout, "{ADA44A2B-D243-4F9E-80E9-E76CEFD2FBEE}"),
    EXPECTED_INTERFACE(VORIRshShaderLink, "{15BB5BDF-CD5C-4BC1-BF86-AB1B967F638D}"),
    EXPECTED_INTERFACE(VORIRshShaderPrivate, "{53DA403E-E0D3-4CE3-AE6D-357CA54740EC}"),
    EXPECTED_INTERFACE(VORIRshShaderPublisher, "{2E045097-9A7F-42C1-980C-2A554496F001}"),
    EXPECTED_INTERFACE(VORIRshShaderResources, "{2F9968D9-C210-45DD-98CB-1C0F07B0DA05}"),
    EXPECTED_INTERFACE(VORIRshShaderSubscriber, "{45198679-5E07-456C-8EAB-A001E9DB8AA3}"),
    EXPECTED_INTERFACE(VORIRshShaderSupport, "{5EDCF4AD-DA87-4A2F-A2C8-2C25AFF7C97F}"),
    EXPECTED_INTERFACE(VORIRshUIWidgetGenerator, "{59B7F7A1-CBA0-475B-8F8A-315DA9677EC3}"),
};

/// The 16 bytes of the standard GUID layout (little-endian fields, as on x86-64) for a registry
/// text "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}".
inline std::string GuidBytesOfText(const char* iText) {
  unsigned d1 = 0, d2 = 0, d3 = 0, b[8] = {};
  const int read = std::sscanf(iText, "{%8x-%4x-%4x-%2x%2x-%2x%2x%2x%2x%2x%2x}", &d1, &d2, &d3,
                               &b[0], &b[1], &b[2], &b[3], &b[4], &b[5], &b[6], &b[7]);
  if (read != 11) return {};
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(d1 >> (8 * i)));
  for (int i = 0; i < 2; ++i) bytes.push_back(static_cast<char>(d2 >> (8 * i)));
  for (int i = 0; i < 2; ++i) bytes.push_back(static_cast<char>(d3 >> (8 * i)));
  for (unsigned octet : b) bytes.push_back(static_cast<char>(octet));
  return bytes;
}

inline std::string BytesOf(const GUID& iId) {
  return {reinterpret_cast<const char*>(&iId), sizeof(GUID)};
}

#endif

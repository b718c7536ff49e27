// An interface a module declares in its own namespace with the installed patterns is filed in
// the dictionary on its first request exactly as the framework's interfaces were, and its
// descriptor answers as theirs do.
#include "InterfaceTable.h"
#include "VORRshDefineInterface.h"
#include "VORRshInterfaces.h"
#include "VORStandIn.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

// The module's export macro: this test is one program, which exports nothing.
#define LIGHTING_API

namespace lighting {

VORRSH_DECLARE_IID_API(VORIRshLight, LIGHTING_API)

class LIGHTING_API VORIRshLight : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshLight)

public:
  virtual HRESULT GetIntensity(float& oIntensity) const = 0;
};

VORRSH_DECLARE_HANDLE_CLASS(VORIRshLight)

VORRSH_DEFINE_INTERFACE(VORIRshLight, "{5B0E4C1A-8D27-4F63-9A10-2C7E3B9D4F82}")

// Identifiers written in lower case, as most generators write them, and in mixed case: each text
// holds every hexadecimal digit, so a digit read wrongly in either case changes a byte.
VORRSH_DECLARE_IID_API(VORIRshLowerCaseLight, LIGHTING_API)
class LIGHTING_API VORIRshLowerCaseLight : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshLowerCaseLight)
};
VORRSH_DEFINE_INTERFACE(VORIRshLowerCaseLight, "{0123abcd-4567-89ef-fedc-ba9876543210}")

VORRSH_DECLARE_IID_API(VORIRshMixedCaseLight, LIGHTING_API)
class LIGHTING_API VORIRshMixedCaseLight : public VORBaseUnknown {
  VORRSH_DECLARE_INTERFACE(VORIRshMixedCaseLight)
};
VORRSH_DEFINE_INTERFACE(VORIRshMixedCaseLight, "fEdCbA98-7654-3210-aBcD-eF0123456789")

}  // namespace lighting

VORRSH_DECLARE_HANDLE_STD(lighting::VORIRshLight)

namespace {

using VORStandIn::FilingSource;

TEST(ModuleInterface, IsFiledOnItsFirstRequestAsTheFrameworksInterfacesWere) {
  const std::size_t before = VORStandIn::DictionaryEntries().size();
  VORMetaClass* descriptor = lighting::VORIRshLight::MetaObject();
  const auto entries = VORStandIn::DictionaryEntries();
  ASSERT_EQ(entries.size(), before + 1);
  const auto& mine = entries.back();
  // Ours: the entry its descriptor's creation filed for the first interface of the table.
  const ExpectedInterface& first = kExpectedInterfaces[0];
  const auto ours = std::find_if(entries.begin(), entries.end(), [&](const auto& iEntry) {
    return iEntry.ClassName == first.Name && iEntry.Source == FilingSource::AddDictionary;
  });
  ASSERT_NE(ours, entries.end());

  EXPECT_EQ(mine.Source, ours->Source);
  EXPECT_EQ(mine.AccessorName, ours->AccessorName);
  EXPECT_EQ(BytesOf(mine.Kind), BytesOf(ours->Kind));
  EXPECT_EQ(mine.ClassName, "VORIRshLight");
  EXPECT_EQ(BytesOf(mine.ClassId), GuidBytesOfText("{5B0E4C1A-8D27-4F63-9A10-2C7E3B9D4F82}"));
  EXPECT_EQ(mine.MetaObject, descriptor);

  // Its descriptor answers as ours: identifier, name, framework name; later requests file nothing.
  EXPECT_EQ(BytesOf(lighting::VORIRshLight::ClassId()), BytesOf(lighting::IID_VORIRshLight));
  EXPECT_STREQ(lighting::VORIRshLight::ClassName(), "VORIRshLight");
  EXPECT_STREQ(VORRshRuntime::FrameworkNameOf(descriptor),
               VORRshRuntime::FrameworkNameOf(first.MetaObject()));
  EXPECT_EQ(lighting::VORIRshLight::MetaObject(), descriptor);
  EXPECT_EQ(VORStandIn::DictionaryEntries().size(), before + 1);
}

TEST(ModuleInterface, ItsIdentifierIsTheTextsDigitsInEitherCase) {
  struct Case {
    const GUID& Id;
    GUID Expected;
  };
  const Case cases[] = {
      {lighting::IID_VORIRshLowerCaseLight,
       {0x0123ABCD, 0x4567, 0x89EF, {0xFE, 0xDC, 0xBA, 0x98, 0x76, 0x54, 0x32, 0x10}}},
      {lighting::IID_VORIRshMixedCaseLight,
       {0xFEDCBA98, 0x7654, 0x3210, {0xAB, 0xCD, 0xEF, 0x01, 0x23, 0x45, 0x67, 0x89}}},
  };
  for (const Case& c : cases) EXPECT_EQ(BytesOf(c.Id), BytesOf(c.Expected));
}

// The handle of a module's interface casts by its identifier: the object that implements it gives
// its implementation, one without it an empty handle.
TEST(ModuleInterface, ItsHandleIsEmptyForAnObjectWithoutIt) {
  class Lamp : public VORRshImplements<lighting::VORIRshLight> {
  public:
    HRESULT GetIntensity(float& oIntensity) const override {
      oIntensity = 0.5f;
      return S_OK;
    }
  };
  const lighting::VORIRshLight_var lamp = VORRshMake<Lamp>();
  float intensity = 0.0f;
  ASSERT_EQ(lamp->GetIntensity(intensity), S_OK);
  EXPECT_EQ(intensity, 0.5f);
  EXPECT_EQ(lighting::VORIRshLight_var(static_cast<VORBaseUnknown*>(lamp.Get())), lamp);
  struct Plain : VORRshImplements<VORIRshShaderResources> {
    HRESULT ResolveResourcePath(const VORUnicodeString&, VORUnicodeString&) const override {
      return E_NOTIMPL;
    }
  };
  const VORIRshShaderResources_var plain = VORRshMake<Plain>();
  EXPECT_FALSE(lighting::VORIRshLight_var(static_cast<VORBaseUnknown*>(plain.Get())));
}

}  // namespace

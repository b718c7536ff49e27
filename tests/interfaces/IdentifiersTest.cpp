/*
 * Compares the identity that interfaces report at run time with a table of expected values, then
 * does the same for the shader factory, a class known by name. The table tests run once per row
 * and check the exported identifier first, then the descriptor reached through it. The factory
 * tests check the class's static functions, then the answers of a live object seen through its
 * base class.
 */
#include "InterfaceTable.h"
#include "VORStandIn.h"

#include <gtest/gtest.h>

namespace {

class IdentifiedInterface : public testing::TestWithParam<ExpectedInterface> {};

TEST_P(IdentifiedInterface, IdentifierHoldsTheBytesOfItsRegistryText) {
  const ExpectedInterface& itf = GetParam();
  // The next check compares raw memory, which only makes sense if the structure has no padding.
  // The first three fields are integers, so on a little-endian machine a text starting 5B0E4C1A is
  // stored as 1A 4C 0E 5B.
  ASSERT_EQ(sizeof(GUID), 16u);
  EXPECT_EQ(BytesOf(*itf.Id), GuidBytesOfText(itf.IdText));
}

TEST_P(IdentifiedInterface, ClassIdAndClassNameComeFromTheDescriptor) {
  const ExpectedInterface& itf = GetParam();
  // The descriptor holds the exported identifier's value, in a copy of the runtime's own that
  // outlives the library's image.
  EXPECT_TRUE(VORRshRuntime::IsEqualId(itf.ClassId(), *itf.Id));
  EXPECT_NE(&itf.ClassId(), itf.Id);
  EXPECT_STREQ(itf.ClassName(), itf.Name);
  VORMetaClass* meta = itf.MetaObject();
  ASSERT_NE(meta, nullptr);
  // The addresses are compared, not the values: the class and its descriptor must share one copy
  // of the identifier.
  EXPECT_EQ(&meta->GetClassId(), &itf.ClassId());
  EXPECT_STREQ(meta->GetName(), itf.Name);
  EXPECT_STREQ(meta->GetFWname(), "VORRshInterfaces");
  EXPECT_EQ(meta->GetTypeOfClass(), VORTypeInterface);
  EXPECT_EQ(meta->GetBase(), VORBaseUnknown::MetaObject());
  EXPECT_TRUE(meta->IsAKindOf(itf.Name));
  EXPECT_TRUE(meta->IsAKindOf("VORBaseUnknown"));
  EXPECT_FALSE(meta->IsAKindOf("VORNotification"));
  // Asking again must give the same descriptor, because descriptors are compared by address, as in
  // the GetBase check above.
  EXPECT_EQ(itf.MetaObject(), meta);
}

INSTANTIATE_TEST_SUITE_P(All, IdentifiedInterface, testing::ValuesIn(kExpectedInterfaces),
                         [](const testing::TestParamInfo<ExpectedInterface>& tested) {
                           // The row's name becomes part of the test's name, so it must be unique
                           // and hold only letters, digits and underscores.
                           return std::string(tested.param.Name);
                         });

TEST(ShaderFactory, IsKnownByNameWithoutIdentifier) {
  EXPECT_STREQ(VORIRshShaderFactory::ClassName(), "VORIRshShaderFactory");
  VORMetaClass* meta = VORIRshShaderFactory::MetaObject();
  // The lookup by name succeeds even though the dictionary entries walked below do not contain the
  // factory.
  EXPECT_EQ(VORStandIn::FindMetaObject("VORIRshShaderFactory"), meta);
  EXPECT_EQ(&VORIRshShaderFactory::ClassId(), &meta->GetClassId());
  EXPECT_STREQ(meta->GetFWname(), "VORRshInterfaces");
  EXPECT_EQ(meta->GetTypeOfClass(), VORTypeImplementation);
  EXPECT_EQ(meta->GetBase(), VORBaseUnknown::MetaObject());
  EXPECT_EQ(VORIRshShaderFactory::CreateItself(), nullptr);
  // The factory's descriptor is never filed in the dictionary.
  for (const auto& entry : VORStandIn::DictionaryEntries())
    EXPECT_NE(entry.ClassName, "VORIRshShaderFactory");
}

}  // namespace

namespace {

// The smallest concrete factory: only its class identity is under test.
class SampleFactory : public VORIRshShaderFactory {
public:
  HRESULT CreateShader(const char*, VORIRshShader*&) override { return E_NOTIMPL; }
  HRESULT GetShaderTypeCount(int&) const override { return E_NOTIMPL; }
  HRESULT GetShaderTypeName(int, VORString&) const override { return E_NOTIMPL; }
  HRESULT CanCreate(const char*) const override { return E_NOTIMPL; }
  HRESULT CreateParameter(const char*, VORRshParameterValueType, VORIRshParameter*&) override {
    return E_NOTIMPL;
  }
  HRESULT CloneShader(const VORIRshShader&, VORIRshShader*&) override { return E_NOTIMPL; }
};

TEST(ShaderFactory, ObjectsAnswerWithTheFactoryDescriptor) {
  SampleFactory factory;
  // Going through the base reference exercises the virtual functions. SampleFactory declares no
  // descriptor of its own, so the answers name VORIRshShaderFactory.
  const VORBaseUnknown& object = factory;
  EXPECT_EQ(object.GetMetaObject(), VORIRshShaderFactory::MetaObject());
  EXPECT_STREQ(object.IsA(), "VORIRshShaderFactory");
  EXPECT_TRUE(object.IsAKindOf("VORIRshShaderFactory"));
  EXPECT_TRUE(object.IsAKindOf("VORBaseUnknown"));
  EXPECT_FALSE(object.IsAKindOf("VORIRshShader"));
  // A null name must be answered with false, not read as a string.
  EXPECT_FALSE(object.IsAKindOf(nullptr));
}

}  // namespace

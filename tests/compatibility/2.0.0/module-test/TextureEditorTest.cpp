// The editor function tested with the framework's test kit: mocks where the calls matter, fakes
// where a shader's parameters only need to be there. Every test ends with every reference given
// back.
#include "TextureEditor.h"
#include "VORTestKit.h"
#include "VORTestKitMocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::_;
using testing::DoAll;
using testing::Field;
using testing::Return;
using testing::SetArgReferee;

using vortest::ReturnName;
using vortest::ReturnParameters;

// A failure code of the parameter's own.
constexpr HRESULT kLocked = static_cast<HRESULT>(0x80040201);

TEST(ScaleTextureMultiplier, MultipliesTheValueOfTheShadersMultiplier) {
  testing::StrictMock<vortest::MockVORIRshShader> shader;
  testing::StrictMock<vortest::MockVORIRshParameter> multiplier;
  VORRshParameterValue current{};
  current.Type = VORRshValueScalar1;
  current.Scalars[0] = 1.5f;

  EXPECT_CALL(shader, GetParameters(_)).WillOnce(ReturnParameters(multiplier));
  EXPECT_CALL(multiplier, GetName(_)).WillOnce(ReturnName("texture_multiplier"));
  EXPECT_CALL(multiplier, GetValue(_)).WillOnce(DoAll(SetArgReferee<0>(current), Return(S_OK)));
  EXPECT_CALL(multiplier, SetValue(Field(&VORRshParameterValue::Scalars,
                                         testing::ElementsAre(3.0f, 0.0f, 0.0f, 0.0f))))
      .WillOnce(Return(S_OK));

  EXPECT_EQ(ScaleTextureMultiplier(shader, 2.0f), S_OK);
  EXPECT_EQ(multiplier.Refs(), 0);
  EXPECT_EQ(shader.Refs(), 0);
}

TEST(ScaleTextureMultiplier, PassesOnTheParametersFailure) {
  testing::NiceMock<vortest::MockVORIRshShader> shader;
  testing::NiceMock<vortest::MockVORIRshParameter> multiplier;
  ON_CALL(shader, GetParameters(_)).WillByDefault(ReturnParameters(multiplier));
  ON_CALL(multiplier, GetName(_)).WillByDefault(ReturnName("texture_multiplier"));
  EXPECT_CALL(multiplier, GetValue(_)).WillOnce(Return(kLocked));
  EXPECT_CALL(multiplier, SetValue(_)).Times(0);

  EXPECT_EQ(ScaleTextureMultiplier(shader, 2.0f), kLocked);
  EXPECT_EQ(multiplier.Refs(), 0);
}

// Shaders without exactly one texture multiplier: nothing is changed, and the collections the
// shaders handed out are deleted. The shaders hold their parameters, so either may be declared
// first.
TEST(ScaleTextureMultiplier, FailsWithoutExactlyOneMultiplier) {
  auto gloss = vortest::MakeParameter("gloss", {3});
  auto none = vortest::MakeShader({gloss.get()});
  auto first = vortest::MakeParameter("texture_multiplier", {}, false);
  auto second = vortest::MakeParameter("texture_multiplier", {20});
  auto two = vortest::MakeShader({first.get(), second.get(), gloss.get()});

  EXPECT_EQ(ScaleTextureMultiplier(*none->As<VORIRshShader>(), 2.0f), E_FAIL);
  EXPECT_EQ(ScaleTextureMultiplier(*two->As<VORIRshShader>(), 2.0f), E_FAIL);

  for (const auto* shader : {none.get(), two.get()}) {
    EXPECT_EQ(shader->Find<VORIRshShader>()->CollectionsDeleted, 1);
    EXPECT_EQ(shader->Refs(), 0);
  }
  for (const auto* parameter : {gloss.get(), first.get(), second.get()})
    EXPECT_EQ(parameter->CallCount(&VORIRshParameter::SetValue), 0);
  EXPECT_EQ(gloss->Refs(), 2);  // one per shader holding it
  none.reset();
  two.reset();
  for (const auto* parameter : {gloss.get(), first.get(), second.get()})
    EXPECT_EQ(parameter->Refs(), 0);
}

}  // namespace

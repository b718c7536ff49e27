// The API reference's main page shows this file's two parts, a module's function and its test,
// and the suites build and run it, so that the page shows code that compiles and passes.
#include "VORRshInterfaces.h"
#include "VORTestKit.h"

#include <gtest/gtest.h>

//! [module]
// A module's function: when the shader's parameter "gloss" carries the tag `iTag`, marks the
// shader modified and answers true.
bool MarkGlossyShader(const VORIRshShader_var& iShader, int iTag) {
  if (!iShader) return false;
  const VORRshReaderParameterCollectionByName reader;
  const VORRshParameterNameTable byName = reader(*iShader);  // one reference per parameter
  // A cast to the parameter's private side: empty when the parameter has none.
  const VORIRshParameterPrivate_var gloss(reader(byName, "gloss"));
  if (!gloss || gloss->MatchesTag(static_cast<VORIRshParameterPrivate::Tag>(iTag)) < 0)
    return false;
  iShader->SetModified(true);
  return true;
}
//! [module]

//! [test]
TEST(MainPageExample, MarksTheShaderWhoseGlossCarriesTheTag) {
  auto gloss = vortest::MakeParameter("gloss", {7});
  auto tint = vortest::MakeParameter("tint", {3});
  auto plainGloss = vortest::MakeParameter("gloss", {}, /*iWithPrivate=*/false);
  auto shader = vortest::MakeShader({gloss.get(), tint.get()});
  auto plainShader = vortest::MakeShader({plainGloss.get()});

  EXPECT_TRUE(MarkGlossyShader(shader->As<VORIRshShader>(), 7));
  EXPECT_FALSE(MarkGlossyShader(shader->As<VORIRshShader>(), 3));       // tint's tag
  EXPECT_FALSE(MarkGlossyShader(plainShader->As<VORIRshShader>(), 7));  // no private side
  EXPECT_EQ(shader->CallCount(&VORIRshShader::SetModified), 1);
  EXPECT_EQ(plainShader->CallCount(&VORIRshShader::SetModified), 0);

  shader.reset();  // gives back the shader's references on its parameters
  plainShader.reset();
  EXPECT_EQ(gloss->Refs(), 0);
  EXPECT_EQ(tint->Refs(), 0);
  EXPECT_EQ(plainGloss->Refs(), 0);
}
//! [test]

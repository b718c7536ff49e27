// A fake shader over counted fake parameters, shared by the reader suites.
#ifndef ReaderFixture_h
#define ReaderFixture_h

#include "VORRshReaderParameterCollectionByName.h"
#include "VORRshReaderParameterCollectionByTag.h"
#include "VORTestKit.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace readertest {

using vortest::Fake;
using vortest::FakeObject;
using Tag = VORIRshParameterPrivate::Tag;

/// A fake shader whose collection lists the objects added, in order. Every test ends by checking
/// that each reference taken on the shader and its objects was given back and that every
/// collection the shader handed out was deleted; tables and results are locals of the test body,
/// gone by then.
class ReaderTest : public testing::Test {
protected:
  ReaderTest() : _Shader(_ShaderObject.Serve<VORIRshShader>()) {}

  void TearDown() override {
    for (std::size_t i = 0; i < _Objects.size(); ++i)
      EXPECT_EQ(_Objects[i]->Refs(), 0) << "references left on element " << i + 1;
    EXPECT_EQ(_ShaderObject.Refs(), 0);
    EXPECT_EQ(_Shader.CollectionsDeleted, _Shader.CollectionsHandedOut);
  }

  /// Appends a parameter named `iName` to the shader's collection; it offers the private side
  /// with `iTags` when `iWithPrivate` is true.
  FakeObject& AddParameter(const std::string& iName, std::vector<int> iTags = {},
                           bool iWithPrivate = true) {
    return Add(vortest::MakeParameter(iName, std::move(iTags), iWithPrivate));
  }
  /// Appends an object that offers the private side but is not a parameter.
  FakeObject& AddNonParameter() {
    auto object = std::make_unique<FakeObject>();
    object->Serve<VORIRshParameterPrivate>().Tags = {1};
    return Add(std::move(object));
  }
  FakeObject& Add(std::unique_ptr<FakeObject> iObject) {
    _Shader.Parameters.push_back(iObject.get());
    _Objects.push_back(std::move(iObject));
    return *_Objects.back();
  }

  const VORIRshShader& Shader() const { return _Shader; }
  Fake<VORIRshShader>& ShaderFake() { return _Shader; }
  FakeObject& Object(std::size_t iIndex) { return *_Objects[iIndex]; }
  std::size_t ObjectCount() const { return _Objects.size(); }

  static VORIRshParameter* ParameterOf(const FakeObject& iObject) {
    return iObject.As<VORIRshParameter>();
  }
  static Fake<VORIRshParameter>& NameSide(FakeObject& iObject) {
    return *iObject.Find<VORIRshParameter>();
  }
  static Fake<VORIRshParameterPrivate>& PrivateSide(FakeObject& iObject) {
    return *iObject.Find<VORIRshParameterPrivate>();
  }

  /// How many times `iOperation` was called on all the shader's objects.
  int CallsOnObjects(const std::string& iOperation) const {
    int calls = 0;
    for (const auto& object : _Objects) calls += object->CallCount(iOperation);
    return calls;
  }
  /// How many calls were made on all the shader's objects.
  std::size_t AllCallsOnObjects() const {
    std::size_t calls = 0;
    for (const auto& object : _Objects) calls += object->Calls().size();
    return calls;
  }

  VORRshReaderParameterCollectionByName _ByName;
  VORRshReaderParameterCollectionByTag _ByTag;

private:
  FakeObject _ShaderObject;
  Fake<VORIRshShader>& _Shader;
  std::vector<std::unique_ptr<FakeObject>> _Objects;
};

/// The parameters standing under `iTag` in a tag table, in table order.
inline std::vector<VORIRshParameter*> Under(const VORRshParameterTagTable& iTable, int iTag) {
  std::vector<VORIRshParameter*> found;
  const auto [first, last] = iTable.equal_range(static_cast<Tag>(iTag));
  for (auto entry = first; entry != last; ++entry) found.push_back(entry->second.Get());
  return found;
}

}  // namespace readertest

#endif

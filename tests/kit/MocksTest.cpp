// The kit's mocks: one per interface of the table, each counting and answering discovery without
// any expectation, and usable wherever the library takes the interface.
#include "VORRshInterfaceTable.h"
#include "VORTestKitMocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

using testing::_;
using testing::Return;

#define VORTEST_NAMED_MOCK(Itf) vortest::Mock<Itf>
#define VORTEST_IDENTIFIED_MOCK(Itf, IdText) , vortest::Mock<Itf>
using EveryMockType = testing::Types<VORRSH_NAMED_INTERFACES(VORTEST_NAMED_MOCK)
                                         VORRSH_IDENTIFIED_INTERFACES(VORTEST_IDENTIFIED_MOCK)>;
#undef VORTEST_NAMED_MOCK
#undef VORTEST_IDENTIFIED_MOCK

template <class MockType>
class EveryMock : public testing::Test {};
TYPED_TEST_SUITE(EveryMock, EveryMockType);

// A strict mock (every mocked operation unexpected) still takes and gives back references and
// answers its interface, its identity and IUnknown; other interfaces are refused.
TYPED_TEST(EveryMock, CountsAndAnswersDiscoveryWithoutExpectations) {
  using Itf = typename TypeParam::Interface;
  testing::StrictMock<TypeParam> mock;
  Itf* itf = &mock;
  void* out = nullptr;
  ASSERT_GE(itf->QueryInterface(Itf::ClassId(), &out), 0);
  EXPECT_EQ(out, static_cast<void*>(itf));
  EXPECT_EQ(mock.Refs(), 1);
  out = nullptr;
  ASSERT_GE(itf->QueryInterface(CLSID_VORBaseUnknown, &out), 0);
  EXPECT_EQ(out, static_cast<void*>(static_cast<VORBaseUnknown*>(itf)));
  EXPECT_EQ(mock.Refs(), 2);
  constexpr GUID kForeign = {0x0BADF00D, 0x1234, 0x5678, {1, 2, 3, 4, 5, 6, 7, 8}};
  out = &mock;
  EXPECT_LT(itf->QueryInterface(kForeign, &out), 0);
  EXPECT_EQ(out, nullptr);
  EXPECT_EQ(itf->Release(), 2u);
  EXPECT_EQ(itf->Release(), 1u);
  EXPECT_EQ(mock.Refs(), 0);
  EXPECT_EQ(mock.AddRefCount(), 2);
  EXPECT_EQ(mock.QueryCount(), 3);
}

// A mock shader read by the readers: the collection it hands out is the test's, the readers
// delete it, and every reference taken on the mock parameters comes back.
TEST(MockShader, FeedsTheReadersAndGetsEveryReferenceBack) {
  testing::StrictMock<vortest::MockVORIRshShader> shader;
  testing::StrictMock<vortest::MockVORIRshParameter> brightness;
  testing::StrictMock<vortest::MockVORIRshParameter> unnamed;
  EXPECT_CALL(brightness, GetName(_)).WillOnce(vortest::ReturnName("brightness"));
  EXPECT_CALL(unnamed, GetName(_)).WillOnce(Return(E_FAIL));
  EXPECT_CALL(shader, GetParameters(_)).WillOnce(vortest::ReturnParameters(brightness, &unnamed));
  {
    const VORRshParameterNameTable table = VORRshReaderParameterCollectionByName()(shader);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table.at("brightness").Get(), &brightness);
    EXPECT_EQ(brightness.Refs(), 1);
    EXPECT_EQ(unnamed.Refs(), 0);
  }
  EXPECT_EQ(brightness.Refs(), 0);
  EXPECT_EQ(shader.Refs(), 0);
}

// ReturnParameters hands out a new collection on every call, holding the given objects in order
// and taking no reference on them.
TEST(ReturnParameters, HandsOutAFreshCollectionEachCall) {
  testing::StrictMock<vortest::MockVORIRshShader> shader;
  testing::StrictMock<vortest::MockVORIRshParameter> first;
  testing::StrictMock<vortest::MockVORIRshParameterPrivate> second;
  EXPECT_CALL(shader, GetParameters(_))
      .Times(2)
      .WillRepeatedly(vortest::ReturnParameters(first, &second, first));
  VORRawCollPV* collections[2] = {nullptr, nullptr};
  for (VORRawCollPV*& collection : collections) {
    ASSERT_EQ(static_cast<const VORIRshShader&>(shader).GetParameters(&collection), S_OK);
    ASSERT_NE(collection, nullptr);
    ASSERT_EQ(collection->Size(), 3);
    EXPECT_EQ((*collection)[1], static_cast<VORBaseUnknown*>(&first));
    EXPECT_EQ((*collection)[2], static_cast<VORBaseUnknown*>(&second));
    EXPECT_EQ((*collection)[3], static_cast<VORBaseUnknown*>(&first));
  }
  EXPECT_NE(collections[0], collections[1]);
  for (VORRawCollPV* collection : collections) delete collection;
  EXPECT_EQ(first.Refs(), 0);
  EXPECT_EQ(shader.Refs(), 0);
}

// Handles on a mock hold and give back one reference, and cast to the mock's interface only.
TEST(MockShader, HandlesHoldOneReference) {
  testing::StrictMock<vortest::MockVORIRshShader> shader;
  {
    VORIRshShader_var handle(static_cast<VORBaseUnknown*>(&shader));
    EXPECT_EQ(handle.Get(), &shader);
    EXPECT_EQ(shader.Refs(), 1);
    VORIRshParameter_var notAParameter(handle);
    EXPECT_TRUE(notAParameter == nullptr);
    EXPECT_EQ(shader.Refs(), 1);
  }
  EXPECT_EQ(shader.Refs(), 0);
}

// One mock object serving a shader and its publisher: expectations on either interface, one
// count and one identity for both parts, and each part found from the other.
TEST(MockOfSeveral, ServesEachInterfaceWithOneCountAndOneIdentity) {
  vortest::Mock<VORIRshShader, VORIRshShaderPublisher> shader;
  VORBaseUnknown* const events = &shader.Part<VORIRshShader>();  // what GetEventPublisher gives
  EXPECT_CALL(shader, SetModified(true)).WillOnce(Return(S_OK));
  EXPECT_CALL(shader, GetEventPublisher()).WillOnce(Return(events));
  {
    const VORIRshShader_var asShader(static_cast<VORIRshShader*>(&shader));
    const VORIRshShaderPublisher_var asPublisher(asShader);  // a query across the parts
    ASSERT_TRUE(asPublisher);
    EXPECT_EQ(asPublisher.Get(), static_cast<VORIRshShaderPublisher*>(&shader));
    EXPECT_TRUE(VORRshIsSameObject(asShader, asPublisher));
    EXPECT_EQ(shader.Refs(), 2);
    EXPECT_EQ(VORIRshShader_var(asPublisher), asShader);  // and back
    EXPECT_EQ(asShader->SetModified(true), S_OK);
    EXPECT_EQ(asPublisher->GetEventPublisher(), events);
    EXPECT_FALSE(VORIRshParameter_var(asShader));  // an interface it does not mock
    // Every part reports the object's one count.
    EXPECT_EQ(shader.Part<VORIRshShaderPublisher>().Refs(), 2);
    EXPECT_EQ(shader.Part<VORIRshShader>().Refs(), 2);
    // By name too.
    void* byName = nullptr;
    ASSERT_EQ(asShader->QueryInterface(VORIRshShaderPublisher::ClassName(), &byName), S_OK);
    EXPECT_EQ(byName, static_cast<void*>(asPublisher.Get()));
    EXPECT_EQ(shader.Part<VORIRshShaderPublisher>().Refs(), 3);
    asPublisher->Release();
  }
  EXPECT_EQ(shader.Refs(), 0);
}

// StrictMock makes every part of a mock of several interfaces strict: an unexpected call on the
// second part fails the test as one on the first does.
TEST(MockOfSeveral, IsStrictInEveryPart) {
  testing::StrictMock<vortest::Mock<VORIRshShader, VORIRshShaderPublisher>> shader;
  testing::TestPartResultArray failures;
  {
    const testing::ScopedFakeTestPartResultReporter reporter(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
    static_cast<VORIRshShaderPublisher&>(shader).GetEventPublisher();
    static_cast<VORIRshShader&>(shader).SetModified(true);
  }
  ASSERT_EQ(failures.size(), 2);
  EXPECT_THAT(failures.GetTestPartResult(0).message(),
              testing::HasSubstr("Uninteresting mock function call"));
  EXPECT_THAT(failures.GetTestPartResult(0).message(), testing::HasSubstr("GetEventPublisher"));
  EXPECT_THAT(failures.GetTestPartResult(1).message(), testing::HasSubstr("SetModified"));
  // NiceMock likewise allows uninteresting calls on every part.
  testing::NiceMock<vortest::Mock<VORIRshShader, VORIRshShaderPublisher>> nice;
  EXPECT_EQ(static_cast<VORIRshShaderPublisher&>(nice).GetEventPublisher(), nullptr);
  EXPECT_EQ(nice.Part<VORIRshShaderPublisher>().Refs(), 0);
}

}  // namespace

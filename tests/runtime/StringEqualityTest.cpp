// Comparing 8-bit strings: equal exactly when every byte and the length agree, a difference in
// the last byte included.
#include "VORString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Comparison {
  const char* Content;
  const char* Text;
  bool Equal;
};

class StringEquality : public testing::TestWithParam<Comparison> {};

// Each pair is compared in both directions, so every row also covers its mirror image: "ab" with
// "a" tests a text that ends early, and "a" with "ab" one that runs on past the string.
TEST_P(StringEquality, WithText) {
  const Comparison& c = GetParam();
  EXPECT_EQ(VORString(c.Content) == c.Text, c.Equal);
  EXPECT_EQ(VORString(c.Text) == c.Content, c.Equal);
}

TEST_P(StringEquality, WithAnotherString) {
  const Comparison& c = GetParam();
  EXPECT_EQ(VORString(c.Content) == VORString(c.Text), c.Equal);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, StringEquality,
    testing::Values(Comparison{"", "", true}, Comparison{"a", "a", true},
                    Comparison{"a", "b", false}, Comparison{"ab", "aX", false},
                    Comparison{"ab", "Xb", false}, Comparison{"ab", "a", false},
                    Comparison{"", "a", false},
                    Comparison{"texture_multiplier", "texture_multiplier", true},
                    Comparison{"texture_multiplier", "texture_multipliex", false},
                    Comparison{"texture_multiplier", "texture_multiplie", false}),
    [](const testing::TestParamInfo<Comparison>& tested) {
      // Test names must be unique and hold only letters, digits and underscores; the contents
      // repeat and may be empty, so the index names the case.
      return "Case" + std::to_string(tested.index);
    });

TEST(StringEquality, NullTextIsTheEmptyText) {
  // The cast selects the comparison with text; a bare nullptr has no character type of its own.
  // The second check shows that null equals only the empty string.
  EXPECT_TRUE(VORString() == static_cast<const char*>(nullptr));
  EXPECT_FALSE(VORString("a") == static_cast<const char*>(nullptr));
}

}  // namespace

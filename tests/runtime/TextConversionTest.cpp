// The stand-in's text conversions: well-formed text both ways at the edges of each encoded
// length; each maximal ill-formed subpart of 8-bit input becomes one U+FFFD with nothing after
// it lost; lone surrogates become U+FFFD on the way back to 8 bits.
#include "VORString.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

struct Conversion {
  const char* What;
  std::string Bytes;
  std::u16string Units;
};

// Failures name the case.
void PrintTo(const Conversion& iCase, std::ostream* oStream) { *oStream << iCase.What; }

std::u16string UnitsOf(const VORUnicodeString& iText) { return iText.ConvertToChar16(); }

std::string BytesOf(const VORString& iText) {
  return {iText.ConvertToChar(), static_cast<std::size_t>(iText.GetLengthInByte())};
}

class FromEightBit : public testing::TestWithParam<Conversion> {};

TEST_P(FromEightBit, GivesTheUnits) {
  EXPECT_EQ(UnitsOf(VORUnicodeString(GetParam().Bytes.c_str())), GetParam().Units);
}

// Well-formed text goes back to the very bytes it came from.
class WellFormed : public testing::TestWithParam<Conversion> {};

TEST_P(WellFormed, GoesBothWays) {
  const Conversion& c = GetParam();
  EXPECT_EQ(UnitsOf(VORUnicodeString(c.Bytes.c_str())), c.Units);
  EXPECT_EQ(BytesOf(VORUnicodeString(c.Units.c_str()).ConvertToUTF8()), c.Bytes);
}

class ToEightBit : public testing::TestWithParam<Conversion> {};

TEST_P(ToEightBit, GivesTheBytes) {
  EXPECT_EQ(BytesOf(VORUnicodeString(GetParam().Units.c_str()).ConvertToUTF8()), GetParam().Bytes);
}

std::string Name(const testing::TestParamInfo<Conversion>& iInfo) { return iInfo.param.What; }

INSTANTIATE_TEST_SUITE_P(
    Edges, WellFormed,
    testing::Values(Conversion{"Ascii", "A\x7F", u"A\u007F"},
                    Conversion{"TwoBytesFirst", "\xC2\x80", u"\u0080"},
                    Conversion{"TwoBytesLast", "\xDF\xBF", u"\u07FF"},
                    Conversion{"ThreeBytesFirst", "\xE0\xA0\x80", u"\u0800"},
                    Conversion{"BelowSurrogates", "\xED\x9F\xBF", u"\uD7FF"},
                    Conversion{"AboveSurrogates", "\xEE\x80\x80", u"\uE000"},
                    Conversion{"ThreeBytesLast", "\xEF\xBF\xBF", u"\uFFFF"},
                    Conversion{"FourBytesFirst", "\xF0\x90\x80\x80", u"\U00010000"},
                    Conversion{"FourBytesLast", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
                    Conversion{"Mixed", "caf\xC3\xA9 \xF0\x9F\x8E\xA8", u"caf\u00E9 \U0001F3A8"}),
    Name);

INSTANTIATE_TEST_SUITE_P(
    IllFormed, FromEightBit,
    testing::Values(
        // Overlong forms: a lead byte that starts no sequence, then each lone follower.
        Conversion{"OverlongTwoBytes", "\xC0\x80\x41", u"\uFFFD\uFFFD\u0041"},
        Conversion{"OverlongC1", "\xC1\xBF", u"\uFFFD\uFFFD"},
        Conversion{"OverlongThreeBytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        Conversion{"OverlongFourBytes", "\xF0\x8F\xBF\xBF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        // Surrogates and code points above U+10FFFF.
        Conversion{"Surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        Conversion{"LastSurrogate", "\xED\xBF\xBF", u"\uFFFD\uFFFD\uFFFD"},
        Conversion{"AboveLastCodePoint", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        Conversion{"LeadF5", "\xF5\x80\x41", u"\uFFFD\uFFFD\u0041"},
        Conversion{"LeadFF", "\xFF\x41", u"\uFFFD\u0041"},
        // Sequences broken off: their longest well-formed start is one U+FFFD, and the byte that
        // broke them off is read again.
        Conversion{"LoneFollower", "\x80", u"\uFFFD"},
        Conversion{"TwoOfThreeAtEnd", "\xE2\x82", u"\uFFFD"},
        Conversion{"TwoOfThreeThenAscii", "\xE2\x82\x41", u"\uFFFD\u0041"},
        Conversion{"ThreeOfFourThenAscii", "\xF0\x9F\x8E\x41", u"\uFFFD\u0041"},
        Conversion{"ThreeOfFourThenLead", "\xF0\x9F\x8E\xC3\xA9", u"\uFFFD\u00E9"},
        Conversion{"LeadThenLead", "\xC3\xC3\xA9", u"\uFFFD\u00E9"},
        Conversion{"OneOfTwoAtEnd", "a\xC3", u"a\uFFFD"},
        // The example the Unicode standard gives for its recommended practice.
        Conversion{"StandardExample", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
                   u"\u0061\uFFFD\uFFFD\uFFFD\u0062\uFFFD\u0063\uFFFD\uFFFD\u0064"}),
    Name);

INSTANTIATE_TEST_SUITE_P(
    LoneSurrogates, ToEightBit,
    testing::Values(Conversion{"High", "\xEF\xBF\xBD", u"\xD800"},
                    Conversion{"Low", "\xEF\xBF\xBD", u"\xDC00"},
                    Conversion{"HighThenAscii", "\xEF\xBF\xBD\x41", u"\xD800\x41"},
                    Conversion{"AsciiThenHigh", "\x41\xEF\xBF\xBD", u"\x41\xDBFF"},
                    Conversion{"LowThenHigh", "\xEF\xBF\xBD\xEF\xBF\xBD", u"\xDFFF\xD800"},
                    Conversion{"HighHighLow", "\xEF\xBF\xBD\xF0\x90\x80\x80",
                               u"\xD800\xD800\xDC00"},
                    Conversion{"Pair", "\xF0\x9F\x8E\xA8", u"\xD83C\xDFA8"},
                    // At the edges of the low surrogates: U+E000 just above them ends no pair,
                    // U+D7FF just below the high ones starts none.
                    Conversion{"HighThenAboveLows", "\xEF\xBF\xBD\xEE\x80\x80", u"\xD800\xE000"},
                    Conversion{"HighThenLastLow", "\xF0\x90\x8F\xBF", u"\xD800\xDFFF"},
                    Conversion{"LastHighThenLow", "\xF4\x8F\xB0\x80", u"\xDBFF\xDC00"},
                    Conversion{"BelowHighsThenLow", "\xED\x9F\xBF\xEF\xBF\xBD", u"\xD7FF\xDC00"}),
    Name);

}  // namespace

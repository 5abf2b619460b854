// Number texts: the masks and forms every figure is written with, the general
// form, banker's rounding, and the grammar of the number readers.
#include "platform/numbers.h"
#include "platform/errors.h"

#include <gtest/gtest.h>
#include <QString>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

using platform::ConversionError;

// The special values are built from numeric_limits so the format tests meet a real infinity and a
// quiet NaN, whatever mask or width is asked for.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Doubles the program meets, computed the way its calculations compute them.
const double sum15 = 2.7 - 1.2;                                   // 1.5000000000000002
// The product lies a hair below 50.04 in binary. It checks that "###0.0" and formatF still show
// "50.0" from the stored double.
const double product5004 = 0.9 * 55.6;                            // 50.039999999999999
// This quotient has no short exact decimal form. The tests use it to see one-place rounding give
// 8747.7 and floatToStr stop at fifteen significant digits, 8747.73135135797.
const double ratedCurrent = 100 / (std::sqrt(3.0) * 6.6) * 1000;  // 8747.7313513579666

// Converts to std::string (UTF-8) so that EXPECT_EQ compares against plain literals, including the
// Japanese messages, and failures print readable text.
std::string str(const QString& text) { return text.toStdString(); }

struct MaskCase {
    const char* mask;
    double value;
    const char* expected;
};

// The cases pin down the mask grammar. A '#' place shows nothing when its digit is a leading zero,
// so "###" gives "" for 0 and "###.00" gives ".50" for 0.5. A '0' place always shows a digit, and
// a ',' in the integer part groups by threes. Halves round away from zero on the decimal value, so
// 1.005 gives "1.01". A negative that rounds to zero drops its minus sign, as with -0.004 giving
// ".00".
TEST(FormatFloat, MasksOfTheProgram) {
    // In the fraction, places up to the last '0' are always written and trailing '#' places are
    // trimmed. So "##0.0##" gives "2.0" for 2, and "##0.##0" gives "0.500" for 0.5.
    const MaskCase cases[] = {
        {"###.00", 0.5, ".50"},
        {"###.00", 12.345, "12.35"},
        {"###.00", 0, ".00"},
        {"###.00", -0.004, ".00"},
        {"###.00", -3.1, "-3.10"},
        {"###.00", 1234.5, "1234.50"},
        {"###.0", 12.25, "12.3"},
        {"###.0", 0.05, ".1"},
        {"###.0", -0.04, ".0"},
        {"###0.0", 12.25, "12.3"},
        {"###0.0", -12.25, "-12.3"},
        {"###0.0", product5004, "50.0"},
        {"###0.0", ratedCurrent, "8747.7"},
        {"###0.0", 99.96, "100.0"},
        {"###0.0", 0, "0.0"},
        {"##0.0", -0.04, "0.0"},
        {"##0.0", 1.15, "1.2"},
        {"##0.0", sum15, "1.5"},
        {"##0.0", 123456.78, "123456.8"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0.00", 0.975, "0.98"},
        {"#,##0.00", 1.005, "1.01"},
        {"#,##0.00", 999.995, "1,000.00"},
        {"#,##0.00", 999999.995, "1,000,000.00"},
        {"#,##0.00", -1234.5, "-1,234.50"},
        {"#,##0.00", 100, "100.00"},
        {"#,##0.00", 123456, "123,456.00"},
        {"#,##0.00", 0, "0.00"},
        {"#,##0.0", ratedCurrent, "8,747.7"},
        {"#,##0.0", 1000000, "1,000,000.0"},
        {"#,##0.0", -0.04, "0.0"},
        {"#,##0", 1234567, "1,234,567"},
        {"#,##0", 999.5, "1,000"},
        {"#,##0", -2.5, "-3"},
        {"#,##0", 0.4, "0"},
        {"#,##0", 0, "0"},
        {"#,##0.###", 1234.5, "1,234.5"},
        {"#,##0.###", 1.23456, "1.235"},
        {"#,##0.###", 2, "2"},
        {"#,##0.###", 0.0004, "0"},
        {"#,##0.###", 0.0005, "0.001"},
        {"##0.###", 2, "2"},
        {"##0.###", 1.5, "1.5"},
        {"##0.###", 0.125, "0.125"},
        {"##0.###", 0.1 + 0.2, "0.3"},
        {"##0.##", 0.975, "0.98"},
        {"##0.##", 2.999, "3"},
        {"##0.##", 0.004, "0"},
        {"##0.#", 0.05, "0.1"},
        {"##0.#", 0.04, "0"},
        {"##0.#", 10.96, "11"},
        {"##0", 2.5, "3"},
        {"##0", -2.5, "-3"},
        {"##0", 0.49, "0"},
        {"##0", -0.4, "0"},
        {"##0", 123456, "123456"},
        {"###0", 12345.5, "12346"},
        {"###0", 0, "0"},
        {"###", 0, ""},
        {"###", 0.4, ""},
        {"###", -0.4, ""},
        {"###", 0.5, "1"},
        {"###", -5, "-5"},
        {"###", 1234, "1234"},
        {"##0.0##", 2, "2.0"},
        {"##0.0##", 1.23456, "1.235"},
        {"##0.0##", 1.2345, "1.235"},
        {"##0.0##", 0.1, "0.1"},
        {"##0.##0", 0.5, "0.500"},
        {"##0.##0", 1.23456, "1.235"},
        {"##0.##0", 0, "0.000"},
        {"#.0", 0.5, ".5"},
        {"#.0", 0.96, "1.0"},
        {"#.0", 3, "3.0"},
        {"#.0", 0, ".0"},
        {"0.0", 0.25, "0.3"},
        {"0.0", 1.15, "1.2"},
        {"0.0", -0.05, "-0.1"},
        {"0.0", -0.0, "0.0"},
        {"0.00", 0.125, "0.13"},
        {"0.00", 0.975, "0.98"},
        {"0.00", 1.005, "1.01"},
        {"0.00", 2.675, "2.68"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 0.5, "1"},
        {"0", 0, "0"},
        {"0", -0.0, "0"},
        {"00", 5, "05"},
        {"00", 123, "123"},
        {"00", 0, "00"},
        {"0.", 5, "5"},
        {"0.", 5.5, "6"},
        {"0.", 0, "0"},
        {".0", 0.5, ".5"},
        {".0", 5, "5.0"},
        {".0", 0, ".0"},
        {"#,###", 0, ""},
        {"#,###", 0.5, "1"},
        {"#,###", 999, "999"},
        {"#,###", 1234, "1,234"},
        {"#,###.0", 0, ".0"},
        {"#,###.0", 1234.56, "1,234.6"},
        {"#,###.#", 0, ""},
        {"#,###.#", 0.04, ""},
        {"#,###.#", 1234, "1,234"},
        {"#,###.#", 1234.5, "1,234.5"},
        {"#,###.##", 0, ""},
        {"#,###.##", 0.5, ".5"},
        {"#,###.##", 1234.567, "1,234.57"},
        {"#,##0.##", 0, "0"},
        {"#,##0.##", 1234.5, "1,234.5"},
        {"##0.00", 12.345, "12.35"},
        {"##0.00", -0.001, "0.00"},
        {"#,##0.000", 1234.5675, "1,234.568"},
        {"#,##0.000", 0.0005, "0.001"},
    };
    // The message names both mask and value, since several masks share one value.
    for (const MaskCase& c : cases)
        EXPECT_EQ(str(platform::formatFloat(QString::fromLatin1(c.mask), c.value)), c.expected)
            << "mask \"" << c.mask << "\", value " << c.value;
}

// The mask is ignored for infinities and NaN. inf - inf yields a NaN computed at run time, beside
// the constant one.
TEST(FormatFloat, InfinityAndNaNWhateverTheMask) {
    for (const char* mask : {"###0.0", "#,##0.00", "###", "0"}) {
        const QString m = QString::fromLatin1(mask);
        EXPECT_EQ(str(platform::formatFloat(m, inf)), "INF") << mask;
        EXPECT_EQ(str(platform::formatFloat(m, -inf)), "-INF") << mask;
        EXPECT_EQ(str(platform::formatFloat(m, nan)), "NAN") << mask;
        EXPECT_EQ(str(platform::formatFloat(m, inf - inf)), "NAN") << mask;
    }
}

// From 1e18 up the mask gives way to floatToStr's exponent form. Below that the mask is kept, but
// digits past the fifteenth significant one are written as zeros, so 123456789012345678 shows as
// 123,456,789,012,346,000.
TEST(FormatFloat, HugeValuesFallBackToTheGeneralForm) {
    EXPECT_EQ(str(platform::formatFloat("#,##0.00", 1e18)), "1E18");
    EXPECT_EQ(str(platform::formatFloat("##0", -2.5e20)), "-2.5E20");
    EXPECT_EQ(str(platform::formatFloat("#,##0", 123456789012345678.0)), "123,456,789,012,346,000");  // 15 digits
}

// A malformed mask throws std::invalid_argument, not ConversionError, which the tests below keep
// for bad number texts.
TEST(FormatFloat, MaskOutsideTheGrammarIsAProgrammingError) {
    EXPECT_THROW(platform::formatFloat("0.0.0", 1), std::invalid_argument);
    EXPECT_THROW(platform::formatFloat("0.0%", 1), std::invalid_argument);
}

// Width and decimals mirror a printf-style "%w.d" spec, which the failure message prints back.
struct FormCase {
    double value;
    int width;
    int decimals;
    const char* expected;
};

TEST(FormatN, SeparatorsDecimalsAndAlignment) {
    const FormCase cases[] = {
        {5, 10, 2, "      5.00"},
        {1234.5, 10, 2, "  1,234.50"},
        {1234567890.125, 10, 2, "1,234,567,890.13"},  // longer than the width: not cut
        {0, 10, 2, "      0.00"},
        {-0.004, 10, 2, "      0.00"},
        {0.975, 10, 2, "      0.98"},
        {-1234.5, 10, 0, "    -1,235"},
        {0.5, 10, 0, "         1"},
        {999.5, 5, 0, "1,000"},
        {1234, 5, 0, "1,234"},
        {12, 5, 0, "   12"},
        {inf, 10, 2, "       INF"},
        {-inf, 10, 2, "      -INF"},
        {nan, 10, 2, "       NAN"},
    };
    for (const FormCase& c : cases)
        EXPECT_EQ(str(platform::formatN(c.value, c.width, c.decimals)), c.expected)
            << "value " << c.value << " %" << c.width << "." << c.decimals << "n";
}

// printf rounds the binary value and sends exact ties to even: 6.5 becomes "6", and 1.15, stored a
// little under, becomes "1.1". formatF rounds the decimal value half away from zero, giving "7"
// and "1.2".
TEST(FormatF, PlainFixedFormRoundsHalfAwayNotLikePrintf) {
    const FormCase cases[] = {
        {6.5, 5, 0, "    7"},         // printf: "    6"
        {0.25, 10, 1, "       0.3"},  // printf: "0.2"
        {1.15, 5, 1, "  1.2"},        // printf: "1.1"
        {2.5, 10, 0, "         3"},     {-2.5, 10, 0, "        -3"},
        {1234.5, 10, 2, "   1234.50"},  {ratedCurrent, 10, 1, "    8747.7"},
        {product5004, 5, 1, " 50.0"},   {0.975, 5, 2, " 0.98"},
        {-0.04, 5, 1, "  0.0"},         {-0.0, 10, 2, "      0.00"},
        {123456.789, 5, 1, "123456.8"}, {inf, 5, 1, "  INF"},
        {nan, 5, 2, "  NAN"},
    };
    for (const FormCase& c : cases)
        EXPECT_EQ(str(platform::formatF(c.value, c.width, c.decimals)), c.expected)
            << "value " << c.value << " %" << c.width << "." << c.decimals << "f";
}

// At most fifteen significant digits are written and trailing zeros are dropped. The plain form
// covers 0.0001 up to just under 1E15, and outside that an exponent with a bare 'E' is used, like
// 1E-5 or 1.5E-7. 999999999999999.9 rounds to sixteen digits, 1000000000000000, and so crosses
// into "1E15".
TEST(FloatToStr, ShortestTextOfFifteenDigits) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {1.5, "1.5"},
        {2, "2"},
        {-1.25, "-1.25"},
        {0, "0"},
        {-0.0, "0"},
        {sum15, "1.5"},
        {0.1 + 0.2, "0.3"},
        {ratedCurrent, "8747.73135135797"},
        {1234567.125, "1234567.125"},
        {0.0001, "0.0001"},
        {0.000123, "0.000123"},
        {0.00001, "1E-5"},
        {1.5e-7, "1.5E-7"},
        {100000000000000.0, "100000000000000"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {999999999999999.9, "1E15"},  // rounding to 15 digits carries into the exponent form
        {-2e20, "-2E20"},
        {1.7976931348623157e308, "1.79769313486232E308"},
        {inf, "INF"},
        {-inf, "-INF"},
        {nan, "NAN"},
    };
    for (const auto& c : cases) EXPECT_EQ(str(platform::floatToStr(c.value)), c.expected) << "value " << c.value;
}

// Only exact halves are ties; 2.4999999 and 2.5000001 round normally. Values beyond int saturate
// at its limits, and NaN gives 0.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    const struct {
        double value;
        int expected;
    } cases[] = {
        {2.5, 2},
        {3.5, 4},
        {-2.5, -2},
        {-3.5, -4},
        {0.5, 0},
        {1.5, 2},
        {-0.5, 0},
        {2.4999999, 2},
        {2.5000001, 3},
        {-0.4, 0},
        {8107.5, 8108},
        {8106.5, 8106},
        {1e12, std::numeric_limits<int>::max()},
        {-1e12, std::numeric_limits<int>::min()},
        {nan, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::roundHalfEven(c.value), c.expected) << "value " << c.value;
}

// ASCII spaces around the number are allowed. A sign, digits on either side of the dot and an
// exponent are accepted. The result is correctly rounded: 9007199254740993 is 2^53 + 1, exactly
// between two doubles, and goes to the even one, 2^53. A value too small for a double comes back
// as zero.
TEST(ToFloat, AcceptsDecimalTexts) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"0", 0},
        {"12", 12},
        {" 12 ", 12},
        {"   -3.25", -3.25},
        {"1e5", 1e5},
        {"1E+2", 100},
        {"1.5e-3", 1.5e-3},
        {"-.5", -0.5},
        {"+5.", 5},
        {".5", 0.5},
        {"007", 7},
        {"0.1", 0.1},
        {"50.04", 50.04},
        {"0.30000000000000004", 0.1 + 0.2},        // correctly rounded, not 0.3
        {"9007199254740993", 9007199254740992.0},  // an exact tie goes to even
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"1e-400", 0},  // an underflow is zero, not an error
    };
    for (const auto& c : cases) {
        // The value starts at -1, which no case expects, so a throwing call also fails the
        // equality check below.
        double value = -1;
        EXPECT_NO_THROW(value = platform::toFloat(QString::fromLatin1(c.text))) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
    // -0 compares equal to 0, so EXPECT_EQ cannot see the sign and std::signbit checks it.
    EXPECT_TRUE(std::signbit(platform::toFloat("-0")));
}

// These texts are refused: full-width digits, the ideographic space, tabs, inf and nan names, hex,
// thousands commas, bare signs or dots, incomplete exponents and overflow such as 1e999. Each one
// throws ConversionError. Its message quotes the text in single quotes and adds a fixed Japanese
// phrase meaning "is not a floating-point number".
TEST(ToFloat, RefusesEverythingElseWithTheRuntimeMessage) {
    // UTF-16 literals let texts outside Latin-1, such as the full-width digits, reach toFloat
    // unchanged.
    const char16_t* refused[] = {
        u"",    u" ",     u"1,000",  u"１２", u"　1", u"inf",   u"INF",    u"nan", u"0x1A",
        u".",   u"e5",    u"1e",     u"1e+",  u"+",   u"-",     u"--1",    u"+-1", u"- 1",
        u"1 2", u"1.2.3", u"1.5abc", u"\t1",  u"1\t", u"1e999", u"-1e999",
    };
    for (const char16_t* text : refused) {
        const QString t = QString::fromUtf16(text);
        try {
            platform::toFloat(t);
            ADD_FAILURE() << "accepted '" << str(t) << "'";
        } catch (const ConversionError& e) {
            // The expected message is built from the same text, so any trimming or change in the
            // quoted part fails.
            EXPECT_EQ(str(e.message()), "'" + str(t) + "' は浮動小数点数ではありません");
        }
    }
}

// The quote keeps the text exactly, empty or with spaces around it, and what() returns the same
// UTF-8 message.
TEST(ToFloat, MessageQuotesTheTextAsGiven) {
    try {
        platform::toFloat("");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_EQ(str(e.message()), "'' は浮動小数点数ではありません");
        EXPECT_STREQ(e.what(), "'' は浮動小数点数ではありません");
    }
    try {
        platform::toFloat(" 1,000 ");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_EQ(str(e.message()), "' 1,000 ' は浮動小数点数ではありません");
    }
}

// The full int range is read, including -2147483648. Signs, leading zeros and surrounding spaces
// are allowed, and "-0" is plain 0.
TEST(ToInt, AcceptsWholeNumbersInRange) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"0", 0},
        {" 12 ", 12},
        {"-5", -5},
        {"+7", 7},
        {"007", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
    };
    for (const auto& c : cases) {
        int value = -1;
        EXPECT_NO_THROW(value = platform::toInt(QString::fromLatin1(c.text))) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
    }
}

// A dot or an exponent is refused even when the value is whole, as in "1.0" and "1e3". So are
// values one past either int limit. The message ends in a different phrase, meaning "is not an
// integer".
TEST(ToInt, RefusesEverythingElseWithTheRuntimeMessage) {
    const char16_t* refused[] = {
        u"",      u" ",    u"1.0",  u"1.", u"1e3", u"2147483648", u"-2147483649", u"99999999999999999999",
        u"1,000", u"１２", u"0x1A", u"+",  u"-",   u"12a",        u"+-1",         u"1 2",
    };
    for (const char16_t* text : refused) {
        const QString t = QString::fromUtf16(text);
        try {
            platform::toInt(t);
            ADD_FAILURE() << "accepted '" << str(t) << "'";
        } catch (const ConversionError& e) {
            EXPECT_EQ(str(e.message()), "'" + str(t) + "' は整数ではありません");
        }
    }
    try {
        platform::toInt("");
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_EQ(str(e.message()), "'' は整数ではありません");
    }
}

// Only commas are removed; the leading spaces from formatN stay, and toFloat trims them. Together
// they read formatter output back: 1234567.891 written with "#,##0.00" returns 1234567.89.
TEST(RemoveThousands, ReadsBackWhatTheFormattersWrote) {
    EXPECT_EQ(str(platform::removeThousands("1,234,567.89")), "1234567.89");
    EXPECT_EQ(str(platform::removeThousands("  1,234.50")), "  1234.50");
    EXPECT_EQ(str(platform::removeThousands("")), "");
    EXPECT_EQ(platform::toFloat(platform::removeThousands(platform::formatN(1234.5, 10, 2))), 1234.5);
    EXPECT_EQ(platform::toFloat(platform::removeThousands(platform::formatFloat("#,##0.00", 1234567.891))), 1234567.89);
}

}  // namespace

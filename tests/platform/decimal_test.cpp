// The four-place fixed-point number: exact decimal texts, products rounded to
// four places and Round to a whole number, both half-way to even.
#include "platform/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <utility>

namespace {

using platform::Decimal;

Decimal dec(const char* text) { return Decimal(text); }

// Products that land exactly half-way between two dots are where a double goes
// wrong: 5750 × 1.41 is 8107.499999… in binary.
TEST(Decimal, ScaledPositionsRoundHalfToEven) {
    struct Case {
        int position;
        const char* scale;
        int dot;
    };
    const Case cases[] = {
        {5750, "1.41", 8108},  // 8107.5
        {150, "0.23", 34},     // 34.5
        {150, "0.19", 28},     // 28.5
        {270, "0.19", 51},     // 51.3
        {1930, "0.19", 367},   // 366.7
        {950, "0.23", 218},    // 218.5
        {695, "0.5", 348},     // 347.5
        {697, "0.5", 348},     // 348.5
        {695, "0.705", 490},   // 489.975
        {1350, "1.15", 1552},  // 1552.5
        {-150, "0.23", -34},   // -34.5
        {-5, "0.7", -4},       // -3.5
    };
    for (const Case& c : cases) {
        EXPECT_EQ((c.position * dec(c.scale)).round(), c.dot) << c.position << " x " << c.scale;
    }
    EXPECT_EQ(static_cast<int>(std::nearbyint(5750 * 1.41)), 8107);  // the double misses the tie
}

TEST(Decimal, ChainedFactorsRoundEachProductToFourPlaces) {
    const Decimal a4 = 1, a3 = dec("1.41");
    EXPECT_EQ((7 * a4 * dec("0.8")).round(), 6);
    EXPECT_EQ((7 * a3 * dec("0.8")).round(), 8);
    EXPECT_EQ((6 * a4 * dec("0.916")).round(), 5);
    EXPECT_EQ((6 * a3 * dec("0.916")).round(), 8);
    EXPECT_EQ(6 * a3 * dec("0.916"), dec("7.7494"));  // 7.749360 rounded to four places
    // Sizes and pen widths of an A3 page.
    const std::pair<int, int> sizes[] = {{6, 8}, {7, 10}, {9, 13}, {11, 16}, {1, 1}, {10, 14}};
    for (auto [size, a3size] : sizes) {
        EXPECT_EQ((size * a3).round(), a3size) << size;
    }
    // A product's fifth decimal decides by half to even, not by truncation.
    EXPECT_EQ(dec("0.0003") * dec("0.5"), dec("0.0002"));
    EXPECT_EQ(dec("0.0001") * dec("0.5"), dec("0"));
    EXPECT_EQ(dec("-0.0003") * dec("0.5"), dec("-0.0002"));
    EXPECT_EQ(dec("0.0007") * dec("0.5"), dec("0.0004"));
}

TEST(Decimal, ScaleOfAPrinterResolution) {
    // dpi / 600 × 1.41 rounded once to four places.
    EXPECT_EQ(Decimal(600) * dec("1.41") / 600, dec("1.41"));
    EXPECT_EQ(Decimal(300) * dec("1.41") / 600, dec("0.705"));
    EXPECT_EQ(Decimal(1200) * dec("1.41") / 600, dec("2.82"));
    EXPECT_EQ(Decimal(360) * dec("1.41") / 600, dec("0.846"));
    EXPECT_EQ(Decimal(400) * dec("1.41") / 600, dec("0.94"));
    EXPECT_EQ(Decimal(1) / 3, dec("0.3333"));
    EXPECT_EQ(Decimal(2) / 3, dec("0.6667"));
    // Halving in place, twice: 0.17625 goes to the even 0.1762.
    Decimal xs = dec("0.705");
    xs /= 2;
    EXPECT_EQ(xs, dec("0.3525"));
    xs /= 2;
    EXPECT_EQ(xs, dec("0.1762"));
    EXPECT_EQ(dec("1") / -8, dec("-0.125"));
    EXPECT_THROW(dec("1") / 0, std::domain_error);
}

TEST(Decimal, RoundAndTexts) {
    const std::pair<const char*, int> rounds[] = {{"2.5", 2},    {"3.5", 4},    {"-2.5", -2}, {"-3.5", -4},
                                                  {"2.5001", 3}, {"0.4999", 0}, {"-0.5", 0},  {"7", 7}};
    for (auto [text, whole] : rounds) EXPECT_EQ(dec(text).round(), whole) << text;

    const std::pair<const char*, const char*> texts[] = {{"1.41", "1.41"}, {"+8108", "8108"}, {"-0.0005", "-0.0005"},
                                                         {"0.50", "0.5"},  {".5", "0.5"},     {"5.", "5"},
                                                         {"-0", "0"}};
    for (auto [text, shown] : texts) EXPECT_EQ(dec(text).toString(), shown) << text;
    EXPECT_EQ(dec("1.41").units(), 14100);
    EXPECT_DOUBLE_EQ(dec("0.916").toDouble(), 0.916);
    EXPECT_LT(dec("0.19"), dec("0.2"));

    for (const char* bad : {"", "-", ".", "1.41234", "1,41", "1e3", " 1", "1.4x", "--1"}) {
        EXPECT_THROW(dec(bad), std::invalid_argument) << bad;
    }
    static_assert(Decimal("0.23").units() == 2300, "texts are read at compile time");
}

}  // namespace

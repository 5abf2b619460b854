// The scale arithmetic of a print job: positions, font sizes and pen widths on
// A4 and A3, with the ties that a binary 1.41 would misround.
#include "printing/page_scale.h"

#include <gtest/gtest.h>

using platform::Decimal;
using printing::JobScale;
using printing::scaledSize;
using printing::scaleForJob;

namespace {

// scaleForJob may rewrite the paper code passed by reference: A5 becomes A4 and A2 becomes A3.
// Code 1 is kept as it is. The factor fs is 1 for the A4 class and 1.41 for the A3 class.
TEST(PageScale, PaperClassesAndPaperReplacement) {
    struct Case {
        int paperIn;
        int paperOut;
        const char* size;
        const char* fs;
    };
    const Case cases[] = {
        {platform::PaperA5, platform::PaperA4, "A4", "1"},
        {platform::PaperA4, platform::PaperA4, "A4", "1"},
        {platform::PaperA3, platform::PaperA3, "A3", "1.41"},
        {platform::PaperA2, platform::PaperA3, "A3", "1.41"},  // enlarged once, not twice
        {1, 1, "A4", "1"},                                     // letter: its size kept, A4 factors
    };
    for (const Case& c : cases) {
        int paper = c.paperIn;
        const printing::PageScale s = scaleForJob(600, 600, paper);
        EXPECT_EQ(paper, c.paperOut) << c.paperIn;
        EXPECT_EQ(s.p_size, QString::fromLatin1(c.size)) << c.paperIn;
        EXPECT_EQ(s.fs, Decimal(std::string_view(c.fs))) << c.paperIn;
    }
    int a2 = platform::PaperA2;
    // A2 gets the A3 scale 1.41 once, not 1.41 twice.
    EXPECT_EQ(scaleForJob(600, 600, a2).xs, JobScale(Decimal(std::string_view("1.41"))));
}

// At 300 dpi on A4 the scale is binary 0.5, and ties go to even: 695 maps to 347.5 and then 348,
// and 697 maps to 348.5 and then 348 as well.
TEST(PageScale, PositionsRoundHalfToEvenInTheirOwnKind) {
    int a4 = platform::PaperA4;
    const printing::PageScale a4at300 = scaleForJob(300, 300, a4);
    EXPECT_FALSE(a4at300.ys.isDecimal());
    EXPECT_EQ(a4at300.ys.map(695), 348);  // 347.5
    EXPECT_EQ(a4at300.ys.map(697), 348);  // 348.5
    int a3 = platform::PaperA3;
    const printing::PageScale a3at600 = scaleForJob(600, 600, a3);
    EXPECT_TRUE(a3at600.xs.isDecimal());
    EXPECT_EQ(a3at600.xs.map(5750), 8108);  // 8107.5 exactly; a double gives 8107.49…
    EXPECT_EQ(static_cast<int>(std::nearbyint(5750 * 1.41)), 8107);
    int a3at300paper = platform::PaperA3;
    // At 300 dpi on A3 the scale is 1.41 halved, 0.705, still decimal.
    EXPECT_EQ(scaleForJob(300, 300, a3at300paper).xs, JobScale(Decimal(std::string_view("0.705"))));
    // An exact decimal position: 1.15 × 1450 = 1667.5 goes to the even 1668 on A4 at 600 dpi.
    EXPECT_EQ(JobScale(1.0).map(Decimal(std::string_view("1.15")) * Decimal(1450)), 1668);
}

TEST(PageScale, SizesAndPens) {
    const Decimal a4(1);
    const Decimal a3(std::string_view("1.41"));
    const std::pair<int, std::pair<int, int>> sizes[] = {{6, {6, 8}},    {7, {7, 10}}, {9, {9, 13}},
                                                         {11, {11, 16}}, {1, {1, 1}},  {10, {10, 14}}};
    for (const auto& [n, expected] : sizes) {
        EXPECT_EQ(scaledSize(a4, n), expected.first) << n;
        EXPECT_EQ(scaledSize(a3, n), expected.second) << n;
    }
    const Decimal k08(std::string_view("0.8"));
    const Decimal k0916(std::string_view("0.916"));
    EXPECT_EQ(scaledSize(a4, 7, k08), 6);
    EXPECT_EQ(scaledSize(a3, 7, k08), 8);
    EXPECT_EQ(scaledSize(a4, 6, k0916), 5);
    EXPECT_EQ(scaledSize(a3, 6, k0916), 8);
}

TEST(PageScale, HalvingKeepsTheKind) {
    // Halving keeps a binary scale binary and a decimal one decimal, and an unset scale stays
    // unset.
    EXPECT_EQ(JobScale(1.0).halved(), JobScale(0.5));
    EXPECT_EQ(JobScale(Decimal(std::string_view("1.41"))).halved(), JobScale(Decimal(std::string_view("0.705"))));
    EXPECT_FALSE(JobScale().halved().isSet());
}

}  // namespace

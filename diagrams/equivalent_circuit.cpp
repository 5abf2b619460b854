// The equivalent circuit that the 5th harmonic sees in the premises, in its
// two forms: pattern A (system impedance, the transformer impedance on the
// low-voltage side, the bus, the source and the capacitor branches) and
// pattern B (three parallel branches between two wires: the source, the
// system-side impedance, and the reactor in series with the capacitor).
#include "diagrams/design.h"
#include "diagrams/diagrams.h"

#include "platform/colours.h"
#include "platform/fonts.h"

namespace diagrams {

using platform::Canvas;
using platform::Decimal;

namespace {

constexpr unsigned kAll = kEveryConfiguration;
constexpr unsigned kWithRightReactor = kHvL1C1 | kHvL2C2 | kLvL1C1;
constexpr bool kScaled = false;
constexpr bool kFixed = true;

// Pattern A, design units: the system lead at x 700 from y 100; the bus at
// y 493 (620 on the low-voltage side, where the transformer's coil follows the
// system's in series); the source hangs at x 450; the capacitor branches at
// x 950 and, with two branches, x 800.
constexpr Element kPatternALines[] = {
    line(700, 100, 700, 150),    // system lead
    coil(700, 150, 8, kHv),      // Zs, to y 443
    coil(700, 150, 4, kLvL1C1),  // Zs, to y 335
    line(700, 443, 700, 493, kHv),
    line(700, 335, 700, 385, kLvL1C1),  // ZT5
    coil(700, 385, 4, kLvL1C1),
    line(700, 570, 700, 620, kLvL1C1),
    line(450, 493, 950, 493, kHv),  // bus
    line(450, 620, 950, 620, kLvL1C1),
    line(450, 493, 450, 700, kHv),  // source lead
    line(450, 620, 450, 700, kLvL1C1),
    line(950, 493, 950, 650, kHv),  // right branch riser
    line(950, 620, 950, 650, kLvL1C1),
    line(950, 650, 950, 670, kWithRightReactor),  // right branch reactor
    coil(950, 670, 4, kWithRightReactor),
    line(950, 855, 950, 905, kWithRightReactor),
    line(950, 493, 950, 905, kHvL1C2),  // right branch without reactor
    line(900, 905, 1000, 905),          // right capacitor, its tail open
    line(900, 955, 1000, 955),
    line(950, 955, 950, 985),
    line(800, 493, 800, 650, kTwoBranches),  // No.1 branch
    line(800, 650, 800, 670, kTwoBranches),
    coil(800, 670, 4, kTwoBranches),
    line(800, 855, 800, 905, kTwoBranches),
    line(750, 905, 850, 905, kTwoBranches),
    line(750, 955, 850, 955, kTwoBranches),
    line(800, 955, 800, 985, kTwoBranches),
};

// The source of pattern A hangs from its lead, with no lead below it.
constexpr Element kPatternASource[] = {circle(350, 700, 550, 900)};

// Screen captions of pattern A, at their pixels and sizes.
constexpr Caption kPatternAScreenTexts[] = {
    {8, 12, 10, Ink::Navy, "(第５次高調波ｲﾝﾋﾟｰﾀﾞﾝｽ)"},
    {185, 57, 10, Ink::Navy, "系統側ｲﾝﾋﾟｰﾀﾞﾝｽ", kHv},
    {185, 42, 10, Ink::Navy, "系統側ｲﾝﾋﾟｰﾀﾞﾝｽ", kLvL1C1},
    {185, 96, 10, Ink::Navy, "動力変圧器ｲﾝﾋﾟｰﾀﾞﾝｽ", kLvL1C1},
    {185, 109, 12, Ink::Red, "Ｚ", kLvL1C1},
    {196, 115, 8, Ink::Red, "T5", kLvL1C1},
    {10, 164, 10, Ink::Navy, "高調波電流"},
    {35, 180, 12, Ink::Red, "In"},
    {240, 164, 10, Ink::Navy, "進相ｺﾝﾃﾞﾝｻ設備"},
    {240, 179, 10, Ink::Navy, "ｲﾝﾋﾟｰﾀﾞﾝｽ"},
    {240, 192, 12, Ink::Red, "Ｚ"},
    {251, 198, 8, Ink::Red, "LC5"},
    {185, 69, 12, Ink::Red, "Ｚs", kHv},
    {185, 54, 12, Ink::Red, "Ｚs", kLvL1C1},
    {175, 230, 8, Ink::Teal, "No.1 　No.2", kTwoBranches},
};

// Paper captions of pattern A, in paper design units (× 1.15 to page units),
// at their sizes on A4 and A3 alike but for the branch caption (8 × fs).
constexpr Caption kPatternAPaperTexts[] = {
    {590, 2760, 9, Ink::Navy, "(第５次高調波ｲﾝﾋﾟｰﾀﾞﾝｽ)", kAll, kEitherPattern, kFixed},
    {1430, 2930, 9, Ink::Navy, "系統側ｲﾝﾋﾟｰﾀﾞﾝｽ", kHv, kEitherPattern, kFixed},
    {1430, 2880, 9, Ink::Navy, "系統側ｲﾝﾋﾟｰﾀﾞﾝｽ", kLvL1C1, kEitherPattern, kFixed},
    {1430, 3000, 10, Ink::Red, "Ｚs", kHv, kEitherPattern, kFixed},
    {1430, 2950, 10, Ink::Red, "Ｚs", kLvL1C1, kEitherPattern, kFixed},
    {1430, 3110, 9, Ink::Navy, "動力変圧器ｲﾝﾋﾟｰﾀﾞﾝｽ", kLvL1C1, kEitherPattern, kFixed},
    {1430, 3180, 10, Ink::Red, "Ｚ", kLvL1C1, kEitherPattern, kFixed},
    {1430, 3194, 8, Ink::Red, "   T5", kLvL1C1, kEitherPattern, kFixed},
    {1690, 3400, 9, Ink::Navy, "進相ｺﾝﾃﾞﾝｻ設備", kAll, kEitherPattern, kFixed},
    {1690, 3470, 9, Ink::Navy, "ｲﾝﾋﾟｰﾀﾞﾝｽ", kAll, kEitherPattern, kFixed},
    {1690, 3540, 10, Ink::Red, "Ｚ", kAll, kEitherPattern, kFixed},
    {1690, 3554, 8, Ink::Red, "   LC5", kAll, kEitherPattern, kFixed},
    {610, 3400, 9, Ink::Navy, "高調波電流", kAll, kEitherPattern, kFixed},
    {610, 3470, 10, Ink::Red, "   Ｉn", kAll, kEitherPattern, kFixed},
    {1390, 3700, 8, Ink::Teal, "No.1 　No.2", kTwoBranches, kEitherPattern, kScaled},
};

// Pattern B, design units: the top wire at y 260 and the bottom wire at 869;
// the source at x 150, ZS at x 700, XLH with PCH at x 1400.
// clang-format off
constexpr Element kPatternBLines[] = {
    line(150, 260, 1400, 260),   // top wire
    line(150, 260, 150, 449),    // source riser
    line(1400, 260, 1400, 360),  // reactor riser
    coil(1400, 360, 3),          // XLH, to y 518
    line(1400, 518, 1400, 638),
    line(1320, 638, 1480, 638),  // PCH
    line(1320, 718, 1480, 718),
    line(1400, 718, 1400, 868),  // one unit short of the bottom wire
    line(700, 260, 700, 410),    // ZS riser
    coil(700, 410, 6),           // ZS, to y 649
    line(700, 649, 700, 869),
    line(150, 649, 150, 869),    // source lead down
    circle(50, 449, 250, 649),
    line(150, 869, 1400, 869),   // bottom wire
    line(150, 489, 150, 609),    // the source's arrow, pointing up
    line(150, 489, 140, 519),
    line(150, 489, 160, 519),
};
// clang-format on

// Screen captions of pattern B, in design units (× 0.21), sizes × 1.1.
constexpr Caption kPatternBScreenTexts[] = {
    {20, 80, 10, Ink::Navy, "(等価回路)"},
    {210, 330, 10, Ink::Navy, "高調波"},
    {210, 410, 10, Ink::Navy, " 発生機器"},
    {780, 330, 9, Ink::Navy, "系統側"},
    {780, 410, 9, Ink::Navy, "ｲﾝﾋﾟｰﾀﾞﾝｽ"},
    {780, 485, 12, Ink::Red, "Ｚ"},
    {838, 510, 8, Ink::Red, "S"},
    {1510, 330, 9, Ink::Navy, "直列ﾘｱｸﾄﾙ"},
    {1510, 405, 12, Ink::Red, "Ｘ"},
    {1570, 430, 8, Ink::Red, "LH"},
    {1510, 537, 9, Ink::Navy, "力率改善用"},
    {1510, 617, 9, Ink::Navy, "　ｺﾝﾃﾞﾝｻ"},
    {1510, 692, 12, Ink::Red, "Ｐ"},
    {1562, 715, 8, Ink::Red, "CH"},
};

// Paper captions of pattern B, in page units, sizes × fs; they stand under
// the single-line diagram's last caption.
constexpr Caption kPatternBPaperTexts[] = {
    {787, 3399, 8, Ink::Navy, "高調波"},     {787, 3479, 8, Ink::Navy, " 発生機器"},
    {1367, 3399, 8, Ink::Navy, "系統側"},    {1367, 3479, 8, Ink::Navy, "ｲﾝﾋﾟｰﾀﾞﾝｽ"},
    {1367, 3554, 9, Ink::Red, "Ｚ"},         {1437, 3561, 8, Ink::Red, "S"},
    {2117, 3399, 8, Ink::Navy, "直列ﾘｱｸﾄﾙ"}, {2117, 3474, 9, Ink::Red, "Ｘ"},
    {2187, 3481, 8, Ink::Red, "LH"},         {2117, 3606, 8, Ink::Navy, "力率改善用"},
    {2117, 3686, 8, Ink::Navy, "　ｺﾝﾃﾞﾝｻ"},  {2117, 3761, 9, Ink::Red, "Ｐ"},
    {2187, 3768, 8, Ink::Red, "CH"},
};

constexpr Decimal kPatternAScreenScale(std::string_view("0.23"));
constexpr Decimal kPatternAPaperScale(std::string_view("1.15"));
constexpr Decimal kPatternBScreenScale(std::string_view("0.21"));
constexpr Decimal kPatternBFontScale(std::string_view("1.1"));
// Pattern A on paper: design units shifted by (650, 2700), then × 1.15.
constexpr int kPatternAPaperDx = 650;
constexpr int kPatternAPaperDy = 2700;
// The source's arrow of pattern A: on screen in design units, on paper in
// paper design units.
constexpr int kArrowScreenX = 389, kArrowScreenY = 739;
constexpr int kArrowPaperX = 1017, kArrowPaperY = 3417;
constexpr int kArrowPoints = 22;

// The source circle of pattern A and its arrow "↑", 22 points black bold,
// the style back to regular afterwards.
void drawPatternASource(Canvas& canvas, unsigned config, unsigned medium, const DesignMap& lines,
                        const DesignMap& arrow, int arrowX, int arrowY) {
    drawElements(canvas, kPatternASource, config, medium, lines);
    canvas.setFontSize(kArrowPoints);
    canvas.setFontColour(platform::colours::kBlack);
    canvas.setFontBold(true);
    canvas.textOut(arrow.x(arrowX), arrow.y(arrowY), QStringLiteral("↑"));
    canvas.setFontBold(false);
}

}  // namespace

void drawPatternAScreen(Canvas& canvas, Configuration configuration) {
    const unsigned config = configBit(configuration);
    canvas.setFontFace(platform::kPMincho);
    drawCaptions(canvas, kPatternAScreenTexts, config, kA, DesignMap::screen(1), 1);
    const DesignMap map = DesignMap::screen(kPatternAScreenScale);
    drawElements(canvas, kPatternALines, config, kScreen, map);
    drawPatternASource(canvas, config, kScreen, map, map, kArrowScreenX, kArrowScreenY);
}

void drawPatternBScreen(Canvas& canvas) {
    const DesignMap map = DesignMap::screen(kPatternBScreenScale);
    drawCaptions(canvas, kPatternBScreenTexts, kEveryConfiguration, kB, map, kPatternBFontScale);
    drawElements(canvas, kPatternBLines, kEveryConfiguration, kScreen, map);
}

void drawPatternAPaper(Canvas& canvas, Configuration configuration, const PaperScale& scale) {
    const unsigned config = configBit(configuration);
    const DesignMap captions = DesignMap::paper(scale, 0, 0, kPatternAPaperScale);
    const DesignMap lines = DesignMap::paper(scale, kPatternAPaperDx, kPatternAPaperDy, kPatternAPaperScale);
    canvas.setFontFace(platform::kPMincho);
    drawCaptions(canvas, kPatternAPaperTexts, config, kA, captions, scale.fs);
    drawElements(canvas, kPatternALines, config, kPaper, lines);
    drawPatternASource(canvas, config, kPaper, lines, captions, kArrowPaperX, kArrowPaperY);
}

void drawPatternBPaperLines(Canvas& canvas, int xx3, int yy4, const PaperScale& scale) {
    // The form stands left of and under the point where the single-line diagram ended.
    const DesignMap map = DesignMap::paper(scale, xx3 - 1300, yy4 + 240);
    drawElements(canvas, kPatternBLines, kEveryConfiguration, kPaper, map);
}

void drawPatternBPaperTexts(Canvas& canvas, const PaperScale& scale) {
    drawCaptions(canvas, kPatternBPaperTexts, kEveryConfiguration, kB, DesignMap::paper(scale), scale.fs);
}

}  // namespace diagrams

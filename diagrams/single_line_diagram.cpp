// The single-line diagram of the premises: incoming line, breaker and switch,
// the high-voltage bus with both transformers, the capacitor branches of the
// configuration, the low-voltage bus with its appliances and loads, and the
// symbols of the currents and impedances of the detailed calculation.
#include "diagrams/design.h"
#include "diagrams/diagrams.h"

#include "platform/colours.h"
#include "platform/fonts.h"

namespace diagrams {

using platform::Canvas;
using platform::Decimal;

namespace {

// The lines in design units (x right, y down; the incoming line stands at
// x 980 from y 50), in the order of drawing. A capacitor branch at x b is a
// riser from y 740 up to the bus, the reactor coil from 740 to 898 (a straight
// line to 900 for the second branch of HvL1C2), a lead to the plates at 1110
// and 1170 and an open lower lead to 1250.
// clang-format off
constexpr Element kLines[] = {
    line(980, 50, 980, 150),    // incoming line
    box(945, 150, 1015, 270),   // breaker
    line(980, 270, 980, 370),
    line(1030, 390, 980, 490),  // switch, open blade
    line(980, 490, 980, 540),
    line(230, 540, 980, 540),   // high-voltage bus
    line(980, 540, 980, 640),
    line(230, 540, 230, 640),
    // Two circles of diameter 200 per transformer, overlapping by 50.
    circle(130, 640, 330, 840),
    circle(880, 640, 1080, 840),
    circle(130, 790, 330, 990),
    circle(880, 790, 1080, 990),

    // How the branches hang on the bus: the high-voltage bus runs on to the
    // branches, or (low-voltage side) the branch hangs from a stub that joins
    // the low-voltage bus and the high-voltage bus ends at x 980.
    line(980, 540, 1730, 540, kHv),
    line(1730, 540, 1930, 540, kTwoBranches),
    line(1560, 540, 1730, 540, kLvL1C1),
    // Branch No.1 at x 1730.
    line(1730, 740, 1730, 540),
    line(1560, 540, 1560, 1090, kLvL1C1),
    line(980, 1090, 1560, 1090, kLvL1C1),
    coil(1730, 740, 3),
    line(1730, 898, 1730, 1110),
    line(1670, 1110, 1790, 1110),
    line(1670, 1170, 1790, 1170),
    line(1730, 1170, 1730, 1250),
    // Branch No.2 at x 1930.
    line(1930, 740, 1930, 540, kTwoBranches),
    coil(1930, 740, 3, kHvL2C2),
    line(1930, 740, 1930, 900, kHvL1C2),
    line(1930, 898, 1930, 1110, kTwoBranches),
    line(1870, 1110, 1990, 1110, kTwoBranches),
    line(1870, 1170, 1990, 1170, kTwoBranches),
    line(1930, 1170, 1930, 1250, kTwoBranches),

    line(980, 990, 980, 1240),    // right transformer's secondary
    line(580, 1090, 1380, 1090),  // low-voltage bus
    line(780, 1090, 780, 1240),
    line(580, 1090, 580, 1240),
    line(1180, 1090, 1180, 1240),
    line(1380, 1090, 1380, 1240),
    line(230, 990, 230, 1240),    // left transformer's secondary
    // The general load under the left transformer is a little narrower on screen.
    box(193, 1240, 269, 1440, kEveryConfiguration, kScreen),
    box(190, 1240, 270, 1440, kEveryConfiguration, kPaper),
    // The four harmonic-generating appliances, each with its rectifier.
    box(540, 1240, 620, 1440),
    rectifier(580),
    box(740, 1240, 820, 1440),
    rectifier(780),
    box(940, 1240, 1020, 1440),
    rectifier(980),
    box(1140, 1240, 1220, 1440),
    rectifier(1180),
    box(1340, 1240, 1420, 1440),  // general load on the low-voltage bus
};
// clang-format on

constexpr unsigned kAll = kEveryConfiguration;
constexpr bool kScaled = false;
constexpr bool kFixed = true;
constexpr bool kShifted = true;
constexpr Follow kAfterCaption = Follow::Caption;
constexpr Follow kAfterSymbol = Follow::Symbol;
constexpr Follow kFollowsNothing = Follow::None;

// The texts on screen, at design positions × 0.19, sizes × 1.3 (the branch
// caption at its own 8 points). The symbols that paper's wider blanks carry
// right after their caption stand there by measure: Ｉs, Ｚs or Ｚa, and Ｉ5'
// with its index right after the Ｉ.
constexpr Caption kScreenTexts[] = {
    {520, 120, 8, Ink::Navy, "流出電流　↑"},
    {520, 200, 9, Ink::Red, "   Ｉn'"},
    // Ｉs stands in line with Ｚs, which follows the longer caption below.
    {1130, 50, 8, Ink::Navy, "遮断容量ｋＡ", kAll, kEitherPattern, kScaled, false, kFollowsNothing, "系統ｲﾝﾋﾟｰﾀﾞﾝｽ"},
    {1130, 50, 9, Ink::Red, "                  Ｉs", kAll, kEitherPattern, kScaled, false, kAfterCaption},
    {1130, 130, 8, Ink::Navy, "系統ｲﾝﾋﾟｰﾀﾞﾝｽ"},
    {1130, 125, 9, Ink::Red, "                  Ｚs", kAll, kA, kScaled, false, kAfterCaption},
    {1130, 125, 9, Ink::Red, "                  Ｚa", kAll, kB, kScaled, false, kAfterCaption},
    {1130, 210, 8, Ink::Navy, "(10MVAﾍﾞｰｽ)"},
    {1150, 460, 8, Ink::Navy, "→　流入電流", kAll, kEitherPattern, kScaled, kShifted},
    {1150, 450, 9, Ink::Red, "                Ｉ  '", kAll, kEitherPattern, kScaled, kShifted, kAfterCaption},
    {1150, 466, 8, Ink::Red, "                      5", kAll, kEitherPattern, kScaled, kShifted, kAfterSymbol},
    {520, 660, 8, Ink::Navy, "発生電流 ↑"},
    {520, 740, 9, Ink::Red, "   Ｉn"},
    {1130, 660, 8, Ink::Navy, "動力変圧器", kAll, kA},
    {1150, 660, 8, Ink::Navy, "受電用変圧器", kAll, kB},
    {1130, 740, 9, Ink::Red, "    kVA", kAll, kB},
    {1130, 740, 9, Ink::Red, "Ｚ", kLvL1C1, kA},
    {1118, 760, 7, Ink::Red, "   T5", kLvL1C1, kA},
    {1770, 675, 9, Ink::Red, "％Ｌ", kAll, kA},
    {1770, 675, 9, Ink::Red, "Ｘ", kAll, kB},
    {1840, 690, 7, Ink::Red, "LH", kAll, kB},
    {1770, 1182, 9, Ink::Red, "Ｑ", kAll, kA},
    {1770, 1182, 9, Ink::Red, "Ｐ", kAll, kB},
    {1840, 1197, 7, Ink::Red, "C", kAll, kA},
    {1828, 1197, 7, Ink::Red, "CH", kAll, kB},
    // Left of the branch leads, clear of both.
    {1558, 1039, 8, Ink::Teal, "No.1   　No.2", kTwoBranches, kEitherPattern, kFixed},
    {1582, 1289, 8, Ink::Navy, "力率改善用"},
    {1582, 1369, 8, Ink::Navy, "  ｺﾝﾃﾞﾝｻ"},
    {127, 1469, 7, Ink::Navy, "一般負荷"},
    {437, 1469, 7, Ink::Navy, "空調機 空調機 ｴﾚﾍﾞｰﾀｰ ﾎﾟﾝﾌﾟ"},
    {1307, 1469, 7, Ink::Navy, "一般負荷"},
    {657, 1569, 7, Ink::Black, "高調波発生機器"},
};

// The texts on paper, at their own page-unit positions, sizes × fs.
constexpr Caption kPaperTexts[] = {
    {1010, 1510, 8, Ink::Navy, "流出電流 ↑"},
    {1010, 1590, 9, Ink::Red, "   In'"},
    {1650, 1440, 8, Ink::Navy, "遮断容量ｋＡ"},
    {2110, 1438, 9, Ink::Red, "Ｉ"},
    {1650, 1455, 8, Ink::Red, "                s"},
    {1650, 1520, 8, Ink::Navy, "系統ｲﾝﾋﾟｰﾀﾞﾝｽ"},
    {1650, 1511, 10, Ink::Red, "           Ｚ"},
    {1650, 1528, 8, Ink::Red, "                s", kAll, kA},
    {1650, 1528, 8, Ink::Red, "                a", kAll, kB},
    {1650, 1600, 8, Ink::Navy, "(10MVAﾍﾞｰｽ)"},
    {1650, 1850, 8, Ink::Navy, "→　流入電流", kAll, kEitherPattern, kScaled, kShifted},
    {1650, 1840, 10, Ink::Red, "          Ｉ '", kAll, kEitherPattern, kScaled, kShifted},
    {1645, 1856, 8, Ink::Red, "               5", kAll, kEitherPattern, kScaled, kShifted},
    {1010, 2050, 8, Ink::Navy, "発生電流 ↑"},
    {1010, 2130, 10, Ink::Red, "   In"},
    {1650, 2050, 8, Ink::Navy, "動力変圧器", kAll, kA},
    {1650, 2050, 8, Ink::Navy, "受電用変圧器", kAll, kB},
    {1650, 2130, 9, Ink::Red, "    kVA", kAll, kB},
    {1650, 2130, 10, Ink::Red, "Ｚ", kLvL1C1, kA},
    {1652, 2146, 8, Ink::Red, "  T5", kLvL1C1, kA},
    {2275, 2065, 9, Ink::Red, "％Ｌ", kAll, kA},
    {2270, 2065, 9, Ink::Red, "Ｘ", kAll, kB},
    {2340, 2072, 8, Ink::Red, "LH", kAll, kB},
    {2275, 2582, 9, Ink::Red, "Ｑ", kAll, kA},
    {2270, 2582, 9, Ink::Red, "Ｐ", kAll, kB},
    {2345, 2597, 8, Ink::Red, "C", kAll, kA},
    {2328, 2597, 8, Ink::Red, "CH", kAll, kB},
    {2100, 2429, 8, Ink::Teal, "No.1  No.2", kTwoBranches},
    {2082, 2679, 8, Ink::Navy, "力率改善用"},
    {2082, 2759, 8, Ink::Navy, "  ｺﾝﾃﾞﾝｻ"},
    {627, 2859, 7, Ink::Navy, "一般負荷"},
    {997, 2859, 7, Ink::Navy, "空調機 空調機 ｴﾚﾍﾞｰﾀｰ ﾎﾟﾝﾌﾟ"},
    {1787, 2859, 7, Ink::Navy, "一般負荷"},
    {1267, 2949, 7, Ink::Black, "高調波発生機器"},
};

constexpr Decimal kScreenScale(std::string_view("0.19"));
constexpr Decimal kScreenFontScale(std::string_view("1.3"));
// The line shift from design units into the diagram pane of page 2.
constexpr int kPaperDx = 520;
constexpr int kPaperDy = 1400;
// The inflow-current texts stand this much further right when the branch
// hangs on the low-voltage side.
constexpr int kLowVoltageShift = 300;

}  // namespace

void drawSingleLineScreen(Canvas& canvas, Configuration configuration, Pattern pattern) {
    canvas.setFontFace(platform::kPMincho);
    canvas.setFontBold(false);
    canvas.setFontItalic(false);
    canvas.setFontSize(10);
    canvas.setFontColour(platform::colours::kNavy);
    const DesignMap map = DesignMap::screen(kScreenScale);
    const unsigned config = configBit(configuration);
    drawElements(canvas, kLines, config, kScreen, map);
    const int shift = configuration == Configuration::LvL1C1 ? kLowVoltageShift : 0;
    drawCaptions(canvas, kScreenTexts, config, patternBit(pattern), map, kScreenFontScale, shift);
}

void drawSingleLinePaperLines(Canvas& canvas, Configuration configuration, const PaperScale& scale) {
    drawElements(canvas, kLines, configBit(configuration), kPaper, DesignMap::paper(scale, kPaperDx, kPaperDy));
}

void drawSingleLinePaperTexts(Canvas& canvas, Configuration configuration, Pattern pattern, int w3,
                              const PaperScale& scale) {
    drawCaptions(canvas, kPaperTexts, configBit(configuration), patternBit(pattern), DesignMap::paper(scale), scale.fs,
                 w3);
}

}  // namespace diagrams

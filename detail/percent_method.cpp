// The percent-method sections of the detailed page of pattern A, on the 10 MVA
// base: the supply-side, transformer and capacitor-branch %impedances, the
// share of the outflow current that stays in the supply system and the current
// after shunting, then the current that the supply's harmonic voltage drives
// into the capacitor. Each formula is built from fixed pieces, bars and
// brackets with the main window's ready-formatted texts placed into it. The
// screen sets most rows as one blank-padded text in the fixed pitch, paper as
// separate pieces, so the piece and stroke tables come in one form per medium.
#include "detail/detail_page_a.h"

#include "detail/page_colours.h"

#include <span>

namespace detail {

namespace {

// Running shifts by a value's byte length (0 to 8 bytes, then 9 or more),
// each stepped to the room its value has in the padded rows.
constexpr ShiftTable kShiftA{{0, 0, 4, 7, 11, 11, 11, 11, 11, 11}};
constexpr ShiftTable kShiftA2 = kUsualShift;
constexpr ShiftTable kShiftN{{keeps, 0, 4, keeps, keeps, keeps, keeps, keeps, keeps, keeps}};
// The transformer's %X and capacity: a one-byte value moves right, and one of
// 8 bytes or more is not shifted at all.
constexpr ShiftTable kShiftX{{0, -1, 0, 2, 7, 14, 17, 20, 0, 0}};
constexpr ShiftTable kShiftP{{0, -6, 0, 2, 7, 10, 13, 16, 0, 0}};
constexpr ShiftTable kShiftQ{{keeps, -7, -4, 0, 4, 7, 10, 13, 16, 19}};
constexpr ShiftTable kShiftR{{keeps, 0, 0, 2, 2, 2, 2, 2, 2, 2}};
constexpr ShiftTable kShiftR2{{keeps, 0, 2, 5, 8, 8, 8, 8, 8, 8}};
// A value placed by the running shift as the value before it left it.
constexpr ShiftTable kRunningShift{{keeps, keeps, keeps, keeps, keeps, keeps, keeps, keeps, keeps, keeps}};

enum class Slant { Upright, Italic };
// A piece may end in the harmonic order (the subscripts of α and of Ｉ).
enum class FollowedBy { Nothing, Order };

// A fixed text of a formula, black, at (dx, dy) from X0 and the cursor. The
// blank runs (U+0020 and U+3000) belong to the texts: on screen they line the
// glyphs up with the values and strokes at 6 pixels a byte.
struct Piece {
    double dx;
    double dy;
    int points;
    Slant slant;
    const char16_t* text;
    FollowedBy followedBy = FollowedBy::Nothing;
};

// ％Ｚs5 = j (100 P_N / P_S) × n = j 100×10×10³ / (√3 × Vs × Is × 10³) × n, the supply
// side seen from the receiving point.
constexpr Piece kBlock1Screen[] = {
    {6, -16, 9, Slant::Upright, u"                     \u3000\u3000    \u3000    3"},
    {0, -10, 9, Slant::Upright, u"         100Ｐ           100×10×10"},
    {0, -8, 8, Slant::Upright, u"              N"},
    {0, 0, 9, Slant::Upright, u"％Ｚ  =        ×ｎ =                    ×   ="},
    {0, 2, 8, Slant::Upright, u"    S5"},
    {3, 0, 8, Slant::Italic, u"      ｊ            ｊ                         ｊ"},
    {0, 10, 9, Slant::Upright, u"          Ｐ            3×   ×    ×10"},
    {0, 12, 8, Slant::Upright, u"            S"},
    {0, 8, 8, Slant::Upright, u"                       √"},
    // The exponent of the denominator's 10³: at the upper right of its "0",
    // below the bar's row and clear of the "×" that follows the fraction.
    {7, 5, 8, Slant::Upright, u"                     \u3000\u3000\u3000\u3000\u3000        3"},
};
constexpr Piece kBlock1Paper[] = {
    {52, -8, 9, Slant::Upright, u"100Ｐ"},
    {83, -7, 8, Slant::Upright, u"N"},
    {211, -16, 9, Slant::Upright, u" 3"},
    {150, -8, 9, Slant::Upright, u"100×10×10"},
    {0, 0, 9, Slant::Upright, u"％Ｚ  =        ×ｎ ="},
    {250, 0, 9, Slant::Upright, u"×"},
    {276, 0, 9, Slant::Upright, u"="},
    {23, 2, 8, Slant::Upright, u"S5"},
    {41, 0, 8, Slant::Italic, u"ｊ"},
    {127, 0, 8, Slant::Italic, u"ｊ"},
    {285, 0, 8, Slant::Italic, u"ｊ"},
    {61, 8, 9, Slant::Upright, u"Ｐ"},
    {144, 8, 9, Slant::Upright, u"3×"},
    {180, 8, 9, Slant::Upright, u"×"},
    {217, 8, 9, Slant::Upright, u"×10"},
    {73, 10, 8, Slant::Upright, u"S"},
    {137, 7, 8, Slant::Upright, u"√"},
    // The denominator's exponent, as on screen: one dot clear of its "0" and
    // of the bar's row on A4 (more on A3, whose face is relatively smaller).
    {241, 5.2, 8, Slant::Upright, u"3"},
};
// ％ＺT5 = j (%X P_N / P_T) × n = j (%X × 10 × 10³ / P_T) × n, the power transformer.
constexpr Piece kBlock2Screen[] = {
    {6, -16, 9, Slant::Upright, u"                     \u3000\u3000      \u3000  3"},
    {0, -10, 9, Slant::Upright, u"        ％ＸＰ              ×10×10"},
    {0, -8, 8, Slant::Upright, u"              N"},
    {0, 0, 9, Slant::Upright, u"％Ｚ  =        ×ｎ =                    ×   ="},
    {0, 2, 8, Slant::Upright, u"    T5"},
    {3, 0, 8, Slant::Italic, u"      ｊ            ｊ                         ｊ"},
    {0, 10, 9, Slant::Upright, u"          Ｐ"},
    {0, 12, 8, Slant::Upright, u"            T"},
};
constexpr Piece kBlock2Paper[] = {
    // "×10×10" ends further right than block 1's "100×10×10": the exponent
    // follows it to stay one dot clear of the last "0" on A4.
    {212.4, -16, 9, Slant::Upright, u" 3"},
    {50, -8, 9, Slant::Upright, u"％ＸＰ"},
    {170, -8, 9, Slant::Upright, u"×10×10"},
    {86, -7, 8, Slant::Upright, u"N"},
    {0, 0, 9, Slant::Upright, u"％Ｚ  =        ×ｎ ="},
    {250, 0, 9, Slant::Upright, u"×"},
    {276, 0, 9, Slant::Upright, u"="},
    {23, 2, 8, Slant::Upright, u"T5"},
    {41, 0, 8, Slant::Italic, u"ｊ"},
    {127, 0, 8, Slant::Italic, u"ｊ"},
    {285, 0, 8, Slant::Italic, u"ｊ"},
    {0, 8, 9, Slant::Upright, u"          Ｐ"},
    {8, 9, 8, Slant::Upright, u"            T"},
};
// ％ＺST5 = ％Ｚs5 + ％ＺT5, the supply side seen from the transformer's low-voltage side.
constexpr Piece kBlock3Screen[] = {
    {0, 0, 9, Slant::Upright, u"％Ｚ   = ％Ｚ  ＋ ％Ｚ   =\u3000\u3000\u3000\u3000＋\u3000\u3000\u3000  \u3000="},
    {0, 2, 8, Slant::Upright, u"    ST5      S5       T5"},
    {3, 0, 8, Slant::Italic,
     u" \u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000   ｊ        ｊ         ｊ"},
};
constexpr Piece kBlock3Paper[] = {
    {0, 0, 9, Slant::Upright, u"％Ｚ   = ％Ｚ  ＋ ％Ｚ   ="},
    {200, 0, 9, Slant::Upright, u"＋"},
    {276, 0, 9, Slant::Upright, u"="},
    {23, 2, 8, Slant::Upright, u"ST5"},
    {79, 2, 8, Slant::Upright, u"S5"},
    {135, 2, 8, Slant::Upright, u"T5"},
    {160, 0, 8, Slant::Italic, u"ｊ"},
    {219, 0, 8, Slant::Italic, u"ｊ"},
    {285, 0, 8, Slant::Italic, u"ｊ"},
};
// ％ＺLC5 = j (100 P_N / Q_C) × (100 / (100 − %L))² × (%L / 100 × n − 1 / n), the
// capacitor with its reactor, first in symbols, then on a second line in numbers.
constexpr Piece kBlock4Line1Screen[] = {
    {4, -16, 9, Slant::Upright, u"                     \u3000\u3000     2"},
    {0, -10, 9, Slant::Upright, u"          100Ｐ        100         ％Ｌ"},
    {276, -10, 9, Slant::Upright, u"1"},
    {0, -8, 8, Slant::Upright, u"               N"},
    {0, 0, 9, Slant::Upright, u"％Ｚ   =        ×             ×      ×ｎ－"},
    {0, 2, 8, Slant::Upright, u"    LC5"},
    {3, 0, 8, Slant::Italic, u" \u3000\u3000\u3000ｊ"},
    {0, 10, 9, Slant::Upright, u"           Ｑ       100－％Ｌ      100"},
    {273, 10, 9, Slant::Upright, u"ｎ"},
    {0, 12, 8, Slant::Upright, u"             C"},
};
constexpr Piece kBlock4Line1Paper[] = {
    {185, -16, 9, Slant::Upright, u"2"},    {58, -8, 9, Slant::Upright, u"100Ｐ"},
    {138, -8, 9, Slant::Upright, u"100"},   {207, -8, 9, Slant::Upright, u"％Ｌ"},
    {278, -8, 9, Slant::Upright, u"1"},     {88, -7, 8, Slant::Upright, u"N"},
    {0, 0, 9, Slant::Upright, u"％Ｚ   ="}, {96, 0, 9, Slant::Upright, u"×"},
    {185, 0, 9, Slant::Upright, u"×"},      {235, 0, 9, Slant::Upright, u"×ｎ－"},
    {24, 2, 8, Slant::Upright, u"LC5"},     {47, 0, 8, Slant::Italic, u"ｊ"},
    {67, 8, 9, Slant::Upright, u"Ｑ"},      {120, 8, 9, Slant::Upright, u"100－％Ｌ"},
    {208, 8, 9, Slant::Upright, u"100"},    {275, 8, 9, Slant::Upright, u"ｎ"},
    {80, 9, 8, Slant::Upright, u"C"},
};
constexpr Piece kBlock4Line2Screen[] = {
    {4, -16, 9, Slant::Upright, u"                     \u3000\u3000         2"},
    {6, -16, 9, Slant::Upright, u"                    3"},
    {0, -10, 9, Slant::Upright, u"          100×10×10       100"},
    {300, -10, 9, Slant::Upright, u"1"},
    {0, 0, 9, Slant::Upright, u"       =              ×           ×      ×  －     ="},
    {3, 0, 8, Slant::Italic, u" \u3000\u3000\u3000ｊ                                              ｊ"},
    {0, 10, 9, Slant::Upright, u"                          100－        100"},
};
constexpr Piece kBlock4Line2Paper[] = {
    {209, -16, 9, Slant::Upright, u"2"},       {127, -16, 9, Slant::Upright, u"3"},
    {58, -8, 9, Slant::Upright, u"100×10×10"}, {166, -8, 9, Slant::Upright, u"100"},
    {300, -8, 9, Slant::Upright, u"1"},        {0, 0, 9, Slant::Upright, u"       ="},
    {131, 0, 9, Slant::Upright, u"×"},         {209, 0, 9, Slant::Upright, u"×"},
    {257, 0, 9, Slant::Upright, u"×"},         {282, 0, 9, Slant::Upright, u"－"},
    {323, 0, 9, Slant::Upright, u"="},         {47, 0, 8, Slant::Italic, u"ｊ"},
    {330, 0, 8, Slant::Italic, u"ｊ"},         {156, 8, 9, Slant::Upright, u"100－"},
    {233, 8, 9, Slant::Upright, u"100"},
};
// α5 = ％ＺLC5 / (％ＺST5 + ％ＺLC5), the share of the outflow current that stays in
// the supply system.
constexpr Piece kBlock5Screen[] = {
    {0, -8, 8, Slant::Upright, u"               LC5"},
    {0, -10, 9, Slant::Upright, u"           ％Ｚ        "},
    {0, 0, 9, Slant::Upright, u"α  =    \u3000      \u3000\u3000\u3000 =       \u3000\u3000\u3000            ="},
    {0, 2, 8, Slant::Upright, u"  ", FollowedBy::Order},
    {0, -10, 9, Slant::Italic, u"                             ｊ"},
    {-2, 10, 9, Slant::Italic, u"                           ｊ        ｊ"},
    {0, 10, 9, Slant::Upright, u"      ％Ｚ   ＋％Ｚ                ＋"},
    {0, 12, 8, Slant::Upright, u"          ST5      LC5"},
};
constexpr Piece kBlock5Paper[] = {
    {87, -7, 8, Slant::Upright, u"LC5"},
    {63, -8, 9, Slant::Upright, u"％Ｚ"},
    {-3, -3, 12, Slant::Upright, u"α"},
    {21, 0, 9, Slant::Upright, u"="},
    {142, 0, 9, Slant::Upright, u"="},
    {299, 0, 9, Slant::Upright, u"="},
    {10, 2, 8, Slant::Upright, u"", FollowedBy::Order},
    {184, -8, 9, Slant::Italic, u"ｊ"},
    {170, 8, 9, Slant::Italic, u"ｊ"},
    {224, 8, 9, Slant::Italic, u"ｊ"},
    {36, 8, 9, Slant::Upright, u"％Ｚ"},
    {78, 8, 9, Slant::Upright, u"＋％Ｚ"},
    {214, 8, 9, Slant::Upright, u"＋"},
    {60, 9, 8, Slant::Upright, u"ST5"},
    {113, 9, 8, Slant::Upright, u"LC5"},
};
// I5 = In × α5, the outflow current after shunting.
constexpr Piece kBlock6Screen[] = {
    {0, 0, 9, Slant::Upright, u"Ｉ  = Ｉn × α  =          ×\u3000\u3000        ="},
    {0, 2, 8, Slant::Upright, u"               ", FollowedBy::Order},
    {0, 2, 8, Slant::Upright, u"  ", FollowedBy::Order},
};
constexpr Piece kBlock6Paper[] = {
    {0, 0, 9, Slant::Upright, u"Ｉ  = Ｉn ×"},
    {80, -3, 12, Slant::Upright, u"α"},
    {110, 0, 9, Slant::Upright, u"=        ×\u3000\u3000    ="},
    {93, 2, 8, Slant::Upright, u"", FollowedBy::Order},
    {0, 2, 8, Slant::Upright, u"  ", FollowedBy::Order},
};
// ％ＺTLC5 = ％ＺT5 + ％ＺLC5, the transformer and the capacitor branch in series.
constexpr Piece kBlock7Screen[] = {
    {0, 0, 9, Slant::Upright, u"％Ｚ     = ％Ｚ   ＋ ％Ｚ    =\u3000\u3000\u3000\u3000 ＋\u3000\u3000\u3000  \u3000="},
    {0, 2, 8, Slant::Upright, u"    TLC5       T5        LC5"},
    {3, 0, 8, Slant::Italic,
     u" \u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000       ｊ         ｊ         ｊ"},
};
constexpr Piece kBlock7Paper[] = {
    {0, 0, 9, Slant::Upright, u"％Ｚ     = ％Ｚ   ＋ ％Ｚ    =\u3000\u3000\u3000\u3000＋\u3000\u3000\u3000  \u3000="},
    {24, 3, 8, Slant::Upright, u"TLC5"},
    {91, 3, 8, Slant::Upright, u"T5"},
    {155, 3, 8, Slant::Upright, u"LC5"},
    {188, 0, 8, Slant::Italic, u"ｊ"},
    {253, 0, 8, Slant::Italic, u"ｊ"},
    {319, 0, 8, Slant::Italic, u"ｊ"},
};
// I'5 = P_N × %V5 / (√3 × V_S × ％ＺTLC5) × 1000, the current the supply's harmonic
// voltage drives into the capacitor.
constexpr Piece kBlock8Screen[] = {
    {6, -16, 9, Slant::Upright, u"                     \u3000\u3000         3"},
    {0, -10, 9, Slant::Upright, u"           Ｐ ×％Ｖ         10×10 ×"},
    {0, -8, 8, Slant::Upright, u"             N      5"},
    {0, 0, 9, Slant::Upright, u"Ｉ ' =                   =                 ×1000 ="},
    {0, 2, 8, Slant::Upright, u"  5"},
    {0, 10, 9, Slant::Upright, u"        3×Ｖ ×％Ｚ         3×   ×"},
    {0, 12, 8, Slant::Upright, u"             S      TLC5"},
    {0, 8, 8, Slant::Upright, u"       √                   √"},
};
constexpr Piece kBlock8Paper[] = {
    {214, -16, 9, Slant::Upright, u"3"},
    {0, -8, 9, Slant::Upright, u"           Ｐ ×％Ｖ"},
    {177, -8, 9, Slant::Upright, u"10×10 ×"},
    {80, -7, 8, Slant::Upright, u"N"},
    {122, -7, 8, Slant::Upright, u"5"},
    {0, 0, 9, Slant::Upright, u"Ｉ ' =                   =                 ×1000 ="},
    {0, 2, 8, Slant::Upright, u"  5"},
    {0, 8, 9, Slant::Upright, u"        3×Ｖ ×％Ｚ"},
    {175, 8, 9, Slant::Upright, u"3×   ×"},
    {80, 10, 8, Slant::Upright, u"S"},
    {122, 10, 8, Slant::Upright, u"TLC5"},
    {42, 8, 8, Slant::Upright, u"√"},
    {168, 8, 8, Slant::Upright, u"√"},
};

// Fraction bars and bracket strokes, on the bar row of the medium.
enum class StrokeKind { Bar, Open, Close };
struct Stroke {
    StrokeKind kind;
    double from;    // a bar's start, a bracket's dx
    double to = 0;  // a bar's end
};

constexpr Stroke kImpedanceBarsScreen[] = {{StrokeKind::Bar, 52, 89}, {StrokeKind::Bar, 136, 234}};
constexpr Stroke kImpedanceBarsPaper[] = {{StrokeKind::Bar, 52, 91}, {StrokeKind::Bar, 139, 237}};
constexpr Stroke kBlock4Line1StrokesScreen[] = {
    {StrokeKind::Bar, 58, 95}, {StrokeKind::Open, 110},     {StrokeKind::Bar, 118, 176}, {StrokeKind::Close, 182},
    {StrokeKind::Open, 200},   {StrokeKind::Bar, 207, 231}, {StrokeKind::Bar, 272, 284}, {StrokeKind::Close, 290},
};
constexpr Stroke kBlock4Line1StrokesPaper[] = {
    {StrokeKind::Bar, 58, 95}, {StrokeKind::Open, 110},     {StrokeKind::Bar, 118, 176}, {StrokeKind::Close, 182},
    {StrokeKind::Open, 200},   {StrokeKind::Bar, 207, 231}, {StrokeKind::Bar, 275, 287}, {StrokeKind::Close, 294},
};
constexpr Stroke kBlock4Line2StrokesScreen[] = {
    {StrokeKind::Bar, 58, 128}, {StrokeKind::Open, 146},     {StrokeKind::Bar, 153, 201}, {StrokeKind::Close, 206},
    {StrokeKind::Open, 224},    {StrokeKind::Bar, 230, 254}, {StrokeKind::Bar, 296, 308}, {StrokeKind::Close, 313},
};
constexpr Stroke kBlock4Line2StrokesPaper[] = {
    {StrokeKind::Bar, 58, 128}, {StrokeKind::Open, 146},     {StrokeKind::Bar, 153, 201}, {StrokeKind::Close, 206},
    {StrokeKind::Open, 224},    {StrokeKind::Bar, 230, 254}, {StrokeKind::Bar, 297, 309}, {StrokeKind::Close, 313},
};
constexpr Stroke kBlock5Bars[] = {{StrokeKind::Bar, 36, 136}, {StrokeKind::Bar, 156, 291}};
constexpr Stroke kBlock8Bars[] = {{StrokeKind::Bar, 41, 143}, {StrokeKind::Bar, 166, 258}};

// An inserted value: red, or in the order colour for the harmonic order.
enum class Ink { Value, Order };
// A capacity text of exactly "0.001" reads as 0 in the formula, still placed
// by the length of the text.
enum class Shown { AsIs, MinimumCapacityAsZero };
struct Spot {
    double dx;
    double dy;
};
struct ValueSpot {
    QString PatternAWorkings::*text;
    Spot screen;
    Spot paper;
    // The shift table per medium; none: the value stands at its base.
    const ShiftTable* screenShift;
    const ShiftTable* paperShift;
    Ink ink = Ink::Value;
    Shown shown = Shown::AsIs;
};
// A unit after a value: black, on the value's row, 6 units a byte of the value
// after its own base (not after where the shift put the value).
struct UnitSpot {
    QString PatternAWorkings::*after;
    double screenDx;
    double paperDx;
    const char16_t* text;
};

constexpr ValueSpot kBlock1Values[] = {
    {&PatternAWorkings::st_vs, {170, 10}, {170, 8}, &kShiftA, &kShiftA},
    {&PatternAWorkings::st_Is, {192, 10}, {192, 8}, nullptr, nullptr},
    {&PatternAWorkings::st_n, {260, 0}, {265, 0}, &kShiftN, nullptr, Ink::Order},
    {&PatternAWorkings::st_pctZs5, {296, 0}, {296, 0}, nullptr, nullptr},
};
constexpr UnitSpot kBlock1Units[] = {{&PatternAWorkings::st_pctZs5, 296, 296, u" [％]"}};

constexpr ValueSpot kBlock2Values[] = {
    {&PatternAWorkings::st_pctX, {150, -10}, {150, -8}, &kShiftX, &kShiftX},
    {&PatternAWorkings::st_PT, {176, 10}, {176, 8}, &kShiftP, &kShiftP},
    {&PatternAWorkings::st_n, {260, 0}, {265, 0}, &kShiftN, nullptr, Ink::Order},
    {&PatternAWorkings::st_pctZT5, {296, 0}, {296, 0}, nullptr, nullptr},
};
constexpr UnitSpot kBlock2Units[] = {{&PatternAWorkings::st_pctZT5, 296, 296, u" [％]"}};

constexpr ValueSpot kBlock3Values[] = {
    {&PatternAWorkings::st_pctZs5, {170, 0}, {171, 0}, nullptr, nullptr},
    {&PatternAWorkings::st_pctZT5, {230, 0}, {230, 0}, nullptr, nullptr},
    {&PatternAWorkings::st_pctZST5, {296, 0}, {296, 0}, nullptr, nullptr},
};
constexpr UnitSpot kBlock3Units[] = {{&PatternAWorkings::st_pctZST5, 296, 296, u" [％]"}};

constexpr ValueSpot kBlock4Values[] = {
    {&PatternAWorkings::st_Qc1, {86, 10}, {86, 8}, &kShiftQ, &kShiftQ, Ink::Value, Shown::MinimumCapacityAsZero},
    {&PatternAWorkings::st_pctL1, {187, 10}, {190, 8}, &kShiftR, &kShiftR},      // after "100－"
    {&PatternAWorkings::st_pctL1, {239, -10}, {239, -8}, &kShiftR2, &kShiftR2},  // over the bar
    {&PatternAWorkings::st_n, {273, 0}, {273, 0}, &kShiftA2, &kShiftA2, Ink::Order},
    {&PatternAWorkings::st_n, {300, 10}, {300, 8}, &kShiftA2, &kShiftA2, Ink::Order},
    {&PatternAWorkings::st_pctZLC5, {344, 0}, {340, 0}, nullptr, nullptr},
};
constexpr UnitSpot kBlock4Units[] = {{&PatternAWorkings::st_pctZLC5, 344, 340, u" [％]"}};

constexpr ValueSpot kBlock5Values[] = {
    {&PatternAWorkings::st_pctZLC5, {187, -10}, {195, -8}, nullptr, nullptr},
    {&PatternAWorkings::st_pctZST5, {172, 10}, {182, 8}, nullptr, nullptr},
    {&PatternAWorkings::st_pctZLC5, {232, 10}, {235, 8}, nullptr, nullptr},
    {&PatternAWorkings::st_pctα, {314, 0}, {312, 0}, nullptr, nullptr},
};

constexpr ValueSpot kBlock6Values[] = {
    {&PatternAWorkings::st_In, {134, 0}, {134, 0}, &kShiftA2, &kShiftA2},
    {&PatternAWorkings::st_pctα, {198, 0}, {198, 0}, &kShiftA2, &kShiftA2},
    {&PatternAWorkings::st_pctI5, {270, 0}, {250, 0}, nullptr, nullptr},
};
constexpr UnitSpot kBlock6Units[] = {{&PatternAWorkings::st_pctI5, 270, 250, u" [ mA ]"}};

constexpr ValueSpot kBlock7Values[] = {
    {&PatternAWorkings::st_pctZT5, {195, 0}, {198, 0}, nullptr, nullptr},
    {&PatternAWorkings::st_pctZLC5, {260, 0}, {263, 0}, nullptr, nullptr},
    {&PatternAWorkings::st_pctZTLC5, {326, 0}, {330, 0}, nullptr, nullptr},
};
// The unit keeps the screen's base on paper too.
constexpr UnitSpot kBlock7Units[] = {{&PatternAWorkings::st_pctZTLC5, 326, 326, u" [％]"}};

// One shift, set by the receiving voltage, serves the four values; the unit
// follows the current without it.
constexpr ValueSpot kBlock8Values[] = {
    {&PatternAWorkings::st_vs, {198, 10}, {200, 8}, &kShiftA2, &kShiftA2},
    {&PatternAWorkings::st_pctZTLC5, {230, 10}, {232, 8}, &kRunningShift, &kRunningShift},
    {&PatternAWorkings::st_pctV5, {238, -10}, {240, -8}, &kRunningShift, &kRunningShift},
    {&PatternAWorkings::st_pctII5, {316, 0}, {336, 0}, &kRunningShift, &kRunningShift},
};
constexpr UnitSpot kBlock8Units[] = {{&PatternAWorkings::st_pctII5, 316, 336, u" [ mA ]"}};

// One formula row: its pieces, then its strokes, then its values and units.
struct FormulaRow {
    std::span<const Piece> screenPieces;
    std::span<const Piece> paperPieces;
    std::span<const Stroke> screenStrokes;
    std::span<const Stroke> paperStrokes;
    std::span<const ValueSpot> values;
    std::span<const UnitSpot> units;
};

constexpr FormulaRow kSourceImpedance{kBlock1Screen,       kBlock1Paper,  kImpedanceBarsScreen,
                                      kImpedanceBarsPaper, kBlock1Values, kBlock1Units};
constexpr FormulaRow kTransformer{kBlock2Screen,       kBlock2Paper,  kImpedanceBarsScreen,
                                  kImpedanceBarsPaper, kBlock2Values, kBlock2Units};
constexpr FormulaRow kSum{kBlock3Screen, kBlock3Paper, {}, {}, kBlock3Values, kBlock3Units};
constexpr FormulaRow kBranchLine1{
    kBlock4Line1Screen, kBlock4Line1Paper, kBlock4Line1StrokesScreen, kBlock4Line1StrokesPaper, {}, {}};
constexpr FormulaRow kBranchLine2{kBlock4Line2Screen,       kBlock4Line2Paper, kBlock4Line2StrokesScreen,
                                  kBlock4Line2StrokesPaper, kBlock4Values,     kBlock4Units};
constexpr FormulaRow kShare{kBlock5Screen, kBlock5Paper, kBlock5Bars, kBlock5Bars, kBlock5Values, {}};
constexpr FormulaRow kAfterShunt{kBlock6Screen, kBlock6Paper, {}, {}, kBlock6Values, kBlock6Units};
constexpr FormulaRow kTransformerAndBranch{kBlock7Screen, kBlock7Paper, {}, {}, kBlock7Values, kBlock7Units};
constexpr FormulaRow kInflowCurrent{kBlock8Screen, kBlock8Paper, kBlock8Bars, kBlock8Bars, kBlock8Values, kBlock8Units};

// One step of a section: the cursor moves by `before`, the sub-heading (if
// any) stands at `headingDy`, the cursor moves by `toRow`, the row is drawn and
// the cursor moves by `after`.
struct Block {
    int before;
    const char16_t* heading;
    int headingDy;
    int toRow;
    const FormulaRow* row;
    int after;
};

constexpr Block kSourceImpedanceBlock{1, nullptr, 0, 0, &kSourceImpedance, 69};
constexpr Block kAbsorptionBlocks[] = {
    {-15, u"　　動力変圧器の第５次高調波インピーダンス", -27, 2, &kTransformer, 55},
    {0, u"　　動力変圧器の低圧側から見た電力系統側の第５次高調波インピーダンス", -27, -12, &kSum, 55},
    {0, u"　　直列リアクトル付進相コンデンサの第５次高調波インピーダンス", -36, -8, &kBranchLine1, 40},
    {0, nullptr, 0, 0, &kBranchLine2, 64},
    {0, u"　　直列リアクトル付進相コンデンサへの分流によるの第５次高調波流出電流の低減率", -36, -12, &kShare, 66},
    {0, u"　　直列リアクトル付進相コンデンサへの分流を加味した第５次高調波流出電流", -36, -22, &kAfterShunt, 77},
};

const QString kInflowHeading = QStringLiteral("２、電力系統からの進相コンデンサへの流入");
// Two lines of explanation, then the sub-heading of the first formula. The
// explanation names the guideline's content rates; the formula of the current
// shows the rate in use.
constexpr const char16_t* kInflowExplanation[] = {
    u"　　高圧系統の高調波電圧含有率(5次=2%,7次=1%)より％Ｖ5を2％とし、電力系統から",
    u"　　直列リアクトル付進相コンデンサへの流入を加味した第５次高調波電流を求める。",
    u"　　動力変圧器と直列リアクトル付進相コンデンサの第５次高調波インピーダンス",
};
constexpr int kInflowExplanationDy[] = {-42, -29, -16};
constexpr Block kInflowBlocks[] = {
    {0, nullptr, 0, -1, &kTransformerAndBranch, 63},
    {0, u"　　電力系統から直列リアクトル付進相コンデンサに流入する第５次高調波電流", -42, -14, &kInflowCurrent, 0},
};

const TextStyle kFormula{9, colours::kBlack};
const TextStyle kSubHeading{9, colours::kSubHeading};

void drawRow(DetailDrawing& d, const PatternAWorkings& w, const FormulaRow& row) {
    for (const Piece& p : d.onPaper() ? row.paperPieces : row.screenPieces) {
        QString text = QString::fromUtf16(p.text);
        if (p.followedBy == FollowedBy::Order) text += w.st_n;
        d.text(p.dx, p.dy, text, {p.points, colours::kBlack, false, p.slant == Slant::Italic});
    }
    const double barRow = d.pick(5, 6);
    for (const Stroke& s : d.onPaper() ? row.paperStrokes : row.screenStrokes) {
        switch (s.kind) {
            case StrokeKind::Bar:
                d.bar(s.from, s.to, barRow);
                break;
            case StrokeKind::Open:
                d.bracket(s.from, Bracket::Open);
                break;
            case StrokeKind::Close:
                d.bracket(s.from, Bracket::Close);
                break;
        }
    }
    for (const ValueSpot& v : row.values) {
        const QString& text = w.*v.text;
        const QString shown = v.shown == Shown::MinimumCapacityAsZero ? shownCapacity(text) : text;
        const TextStyle style{9, v.ink == Ink::Order ? colours::kOrder : colours::kRed};
        const Spot at = d.pick(v.screen, v.paper);
        const ShiftTable* table = d.pick(v.screenShift, v.paperShift);
        // The shift is taken from the text as it stands, whatever is shown.
        const double shift = table ? d.applyShift(text, *table) : 0;
        d.text(at.dx - shift, at.dy, shown, style);
    }
    for (const UnitSpot& u : row.units) {
        d.text(after(d.pick(u.screenDx, u.paperDx), w.*u.after), 0, QString::fromUtf16(u.text), kFormula);
    }
}

void drawBlock(DetailDrawing& d, const PatternAWorkings& w, const Block& b) {
    d.moveCursor(b.before);
    if (b.heading) d.text(-27, b.headingDy, QString::fromUtf16(b.heading), kSubHeading);
    d.moveCursor(b.toRow);
    drawRow(d, w, *b.row);
    d.moveCursor(b.after);
}

}  // namespace

void drawPercentSourceImpedance(DetailDrawing& d, const PatternAWorkings& w) { drawBlock(d, w, kSourceImpedanceBlock); }

void drawPercentAbsorptionAndInflow(DetailDrawing& d, const PatternAWorkings& w) {
    for (const Block& b : kAbsorptionBlocks) drawBlock(d, w, b);

    // The inflow section: its rule and heading at the cursor the absorption
    // section leaves, then the explanation above its first formula.
    d.rule(-58);
    d.text(-27, -54, kInflowHeading, kFormula);
    d.moveCursor(2);
    for (int i = 0; i < 3; ++i)
        d.text(-27, kInflowExplanationDy[i], QString::fromUtf16(kInflowExplanation[i]), kSubHeading);
    for (const Block& b : kInflowBlocks) drawBlock(d, w, b);
}

}  // namespace detail

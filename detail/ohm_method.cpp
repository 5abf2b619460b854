// The ohm-method sections of the detailed page of pattern A: the supply-side
// impedance, the capacitor branches and their combination, the shunt ratio,
// the current left after shunting, and the current that the supply's 5th
// harmonic voltage drives into the capacitors. Every formula is a table of
// pieces per medium (the screen draws padded rows in the fixed pitch, paper
// draws separate pieces) and a table of the values inserted into it.
#include "detail/detail_page_a.h"

#include "detail/page_colours.h"

#include <QStringView>

#include <array>
#include <span>

namespace detail {

namespace {

// --- the pieces a formula is built of --------------------------------------

// A black formula text at (dx, dy). With `order` the harmonic order st_n
// follows the text, and `tail` follows the order, all in one text.
struct Piece {
    QStringView text;
    int points;
    double dx, dy;
    bool italic = false;
    bool order = false;
    QStringView tail = {};
};
// The imaginary unit and the texts that carry it are italic.
constexpr Piece italic(QStringView text, int points, double dx, double dy) { return {text, points, dx, dy, true}; }
// A subscript made of a lead-in, the order and an optional tail.
constexpr Piece withOrder(QStringView lead, int points, double dx, double dy, QStringView tail = {}) {
    return {lead, points, dx, dy, false, true, tail};
}

// A fraction bar from dx `from` to dx `to` at dy.
struct Bar {
    double from, to, dy;
};
// A bracket over the medium's formula rows.
struct BracketAt {
    double at;
    Bracket side;
};

// The fixed part of a formula on one medium.
struct Layout {
    std::span<const Piece> pieces;
    std::span<const Bar> bars = {};
    std::span<const BracketAt> brackets = {};
};

// The colour of an inserted text.
enum class Ink { Value, Order, Formula };

struct Place {
    double dx, dy;
};
// A st_ text inserted into a formula at 9 points. With a shift table the text
// stands at its base less the running shift (the table applied first);
// without one it stands at its base and leaves the shift alone. A unit
// follows at the base plus 6 units a byte of the text.
struct Value {
    QString PatternAWorkings::*text;
    Ink ink;
    const ShiftTable* table;
    Place screen, paper;
    QStringView unit = {};
    bool capacity = false;  // a capacity of "0.001" reads "0" (placed as read)
};

// A formula: its fixed parts on both media and its values, in drawing order
// (the order matters to the running shift).
struct Formula {
    Layout screen, paper;
    std::span<const Value> values = {};
};

// --- shift tables ------------------------------------------------------------

// Receiving voltage, the order in the branch formulas, In and α in I5.
constexpr const ShiftTable& kT1 = kUsualShift;
// Capacities: short texts move to the right.
constexpr ShiftTable kT2{{keeps, -7, -4, 0, 4, 7, 10, 13, 16, 19}};
// Reactors: a three-byte text such as "6.5" is not shifted.
constexpr ShiftTable kT3{{keeps, 0, 4, 0, 11, 11, 11, 11, 11, 11}};
// The order in the supply impedance: from three bytes on it keeps the shift
// that the receiving voltage before it set.
constexpr ShiftTable kT4{{keeps, 0, 4, keeps, keeps, keeps, keeps, keeps, keeps, keeps}};

constexpr QStringView kOhm = u" [Ω]";
constexpr QStringView kMilliampere = u" [ mA ]";
constexpr QStringView kVolt = u" [ V ]";

// --- supply-side impedance: Z_S = X_S = Vs / (√3 · Is) × n --------------------

constexpr Piece kSourceScreenPieces[] = {
    {u"                Ｖs ", 9, 0, -10},
    {u"Ｚ  =  Ｘ  =         ×ｎ =             ×   =", 9, 0, 0},
    {u"S      S", 8, 12, 2},
    italic(u"     ｊ     ｊ             ｊ                 ｊ", 8, 0, 0),
    {u"                3Ｉs           3×", 8, 0, 10},
    {u"               √             √", 8, 0, 8},
};
constexpr Piece kSourcePaperPieces[] = {
    {u"Ｖs", 9, 95, -8},      {u"Ｚ  =  Ｘ  =         ×ｎ =             ×   =", 9, 0, 0},
    {u"S", 8, 11, 2},         {u"S", 8, 54, 2},
    italic(u"ｊ", 8, 34, 0),  italic(u"ｊ", 8, 74, 0),
    italic(u"ｊ", 8, 164, 0), italic(u"ｊ", 8, 288, 0),
    {u"3Ｉs", 8, 95, 8},      {u"3×", 8, 185, 8},
    {u"√", 8, 88, 7},         {u"√", 8, 178, 7},
};
constexpr Bar kSourceBars[] = {{86, 123, 5}, {176, 236, 5}};
constexpr Value kSourceValues[] = {
    {&PatternAWorkings::st_vs, Ink::Value, &kT1, {205, -10}, {203, -8}},
    {&PatternAWorkings::st_Is, Ink::Value, nullptr, {204, 8}, {204, 7}},
    {&PatternAWorkings::st_n, Ink::Order, &kT4, {256, 0}, {264, 0}},
    {&PatternAWorkings::st_Zs, Ink::Value, nullptr, {288, 0}, {298, 0}, kOhm},
};
constexpr Formula kSourceImpedance{
    {kSourceScreenPieces, kSourceBars}, {kSourcePaperPieces, kSourceBars}, kSourceValues};

// --- a capacitor with its series reactor: 10³Vc² / Qc × (%L / 100 × n − 1 / n) --

constexpr Piece kBranchScreenPieces[] = {
    {u"                  3  2                      3     2", 9, 3, -22},
    {u"                 10Ｖc   ％Ｌ       １     10×                  ", 9, 0, -10},
    {u"Ｚ    = Ｘ    =       ×      ×ｎ－    =          ×      ×  －    =", 9, 0, 0},
    italic(u"           ｊ      ｊ                        ｊ                           ｊ", 9, -27, 0),
    {u"                  Ｑ      100       ｎ                 100", 9, 0, 10},
    {u"                　  c", 9, 0, 8},
    {u"１", 9, 391, -10},
};
constexpr Bar kBranchScreenBars[] = {{100, 132, 5}, {150, 178, 5}, {216, 228, 5},
                                     {256, 306, 5}, {326, 352, 5}, {391, 403, 5}};
constexpr BracketAt kBranchScreenBrackets[] = {
    {144, Bracket::Open}, {235, Bracket::Close}, {320, Bracket::Open}, {410, Bracket::Close}};
constexpr Piece kBranchPaperPieces[] = {
    {u"                  3  2", 9, 3, -18},
    {u"3     2", 9, 275, -18},
    {u"                 10Ｖc", 9, 0, -8},
    {u"％Ｌ", 9, 157, -8},
    {u"１", 9, 224, -8},
    {u"10×                  ", 9, 265, -8},
    {u"Ｚ    =", 9, 0, 0},
    {u"Ｘ    =", 9, 52, 0},
    {u"×      ×ｎ－", 9, 135, 0},
    {u"=", 9, 246, 0},
    {u"×", 9, 317, 0},
    {u"×", 9, 365, 0},
    {u"－", 9, 384, 0},
    {u"=", 9, 425, 0},
    italic(u"ｊ", 9, 31 + 10.8, 0),
    italic(u"ｊ", 9, 82 + 10.8, 0),
    italic(u"ｊ", 9, 240 + 10.8, 0),
    italic(u"ｊ", 9, 419 + 10.8, 0),
    {u"                  Ｑ", 9, 0, 8},
    {u"100", 9, 160, 8},
    {u"ｎ", 9, 224, 8},
    {u"100", 9, 341, 8},
    {u"                　  c", 9, 0, 8},
    {u"１", 9, 399, -8},
};
constexpr Bar kBranchPaperBars[] = {{105, 134, 6}, {155, 183, 6}, {224, 236, 6},
                                    {265, 315, 6}, {338, 364, 6}, {399, 411, 6}};
constexpr BracketAt kBranchPaperBrackets[] = {
    {149, Bracket::Open}, {242, Bracket::Close}, {332, Bracket::Open}, {417, Bracket::Close}};

// The values of one capacitor branch.
struct BranchTexts {
    QString PatternAWorkings::*vc;
    QString PatternAWorkings::*qc;
    QString PatternAWorkings::*pctL;
    QString PatternAWorkings::*z;
};
constexpr std::array<Value, 6> branchValues(BranchTexts b) {
    return {{
        {b.vc, Ink::Value, nullptr, {281, -10}, {289, -8}},
        {b.qc, Ink::Value, &kT2, {272, 10}, {282, 8}, {}, true},
        {b.pctL, Ink::Value, &kT3, {336, -10}, {348, -8}},
        {&PatternAWorkings::st_n, Ink::Order, &kT1, {368, 0}, {377, 0}},
        {&PatternAWorkings::st_n, Ink::Order, &kT1, {394, 10}, {402, 8}},
        {b.z, Ink::Value, nullptr, {428, 0}, {440, 0}, kOhm},
    }};
}
constexpr auto kBranch1Values = branchValues(
    {&PatternAWorkings::st_Vc1, &PatternAWorkings::st_Qc1, &PatternAWorkings::st_pctL1, &PatternAWorkings::st_ZLC51});
constexpr auto kBranch2Values = branchValues(
    {&PatternAWorkings::st_Vc2, &PatternAWorkings::st_Qc2, &PatternAWorkings::st_pctL2, &PatternAWorkings::st_ZLC52});
constexpr Layout kBranchScreen{kBranchScreenPieces, kBranchScreenBars, kBranchScreenBrackets};
constexpr Layout kBranchPaper{kBranchPaperPieces, kBranchPaperBars, kBranchPaperBrackets};
constexpr Formula kBranchNo1{kBranchScreen, kBranchPaper, kBranch1Values};
constexpr Formula kBranchNo2{kBranchScreen, kBranchPaper, kBranch2Values};

// The branch's label under Z and X.
constexpr Piece kLabelLC5Screen[] = {{u"LC5     LC5", 8, 12, 2}};
constexpr Piece kLabelLC5Paper[] = {{u"LC5", 8, 12, 1}, {u"LC5", 8, 64, 1}};
constexpr Piece kLabelLC51Screen[] = {{u"LC51    LC51", 8, 12, 2}};
constexpr Piece kLabelLC51Paper[] = {{u"LC51", 8, 12, 1}, {u"LC51", 8, 64, 1}};
constexpr Piece kLabelLC52Screen[] = {{u"LC52    LC52", 8, 12, 2}};
constexpr Piece kLabelLC52Paper[] = {{u"LC52", 8, 12, 1}, {u"LC52", 8, 64, 1}};
constexpr Formula kLabelLC5{{kLabelLC5Screen}, {kLabelLC5Paper}};
constexpr Formula kLabelLC51{{kLabelLC51Screen}, {kLabelLC51Paper}};
constexpr Formula kLabelLC52{{kLabelLC52Screen}, {kLabelLC52Paper}};

// --- a capacitor without reactor: −10³Vc² / Qc × 1 / n -------------------------

constexpr Piece kCapacitorScreenPieces[] = {
    {u"                   3  2           3     2", 9, 3, -22},
    {u"                  10Ｖc  １      10×                  ", 9, 0, -10},
    {u"Ｚ    = Ｘ   =－       ×   =－          ×   =", 9, 0, 0},
    {u"C52     C52", 8, 12, 2},
    italic(u"           ｊ       ｊ             ｊ              ｊ", 9, -27, 0),
    {u"                   Ｑ    ｎ", 9, 0, 10},
    {u"                     c", 9, 0, 8},
    {u"１", 9, 259, -10},
};
constexpr Bar kCapacitorScreenBars[] = {{106, 138, 5}, {149, 161, 5}, {196, 246, 5}, {258, 270, 5}};
constexpr Piece kCapacitorPaperPieces[] = {
    {u"3  2", 9, 127, -18},
    {u"3     2", 9, 225, -18},
    {u"10Ｖc", 9, 119, -8},
    {u"１", 9, 163, -8},
    {u"10×", 9, 214, -8},
    {u"Ｚ    =", 9, 0, 0},
    {u"Ｘ    =", 9, 52, 0},
    {u"－", 9, 98, 0},
    {u"×", 9, 149, 0},
    {u"=", 9, 182, 0},
    {u"－", 9, 192, 0},
    {u"×", 9, 266, 0},
    {u"=", 9, 298, 0},
    {u"C52", 8, 12, 1},
    {u"C52", 8, 64, 1},
    italic(u"ｊ", 9, 31 + 10.8, 0),
    italic(u"ｊ", 9, 96 + 10.8, 0),
    italic(u"ｊ", 9, 190 + 10.8, 0),
    italic(u"ｊ", 9, 295 + 10.8, 0),
    {u"Ｑc", 9, 126, 8},
    {u"ｎ", 9, 163, 8},
    {u"１", 9, 279, -8},
};
constexpr Bar kCapacitorPaperBars[] = {{119, 148, 6}, {162, 175, 6}, {214, 264, 6}, {279, 291, 6}};
constexpr Value kCapacitorValues[] = {
    {&PatternAWorkings::st_Vc2, Ink::Value, nullptr, {221, -10}, {238, -8}},
    {&PatternAWorkings::st_Qc2, Ink::Value, &kT2, {222, 10}, {232, 8}, {}, true},
    {&PatternAWorkings::st_n, Ink::Order, &kT1, {262, 10}, {282, 8}},
    {&PatternAWorkings::st_ZLC52, Ink::Value, nullptr, {291, 0}, {318, 0}, kOhm},
};
constexpr Formula kCapacitorNo2{
    {kCapacitorScreenPieces, kCapacitorScreenBars}, {kCapacitorPaperPieces, kCapacitorPaperBars}, kCapacitorValues};

// --- the two branches combined: Z_LC51 × Z_LC52 / (Z_LC51 + Z_LC52) --------------

constexpr Piece kCombinationScreenPieces[] = {
    {u"        Ｚ    × Ｚ", 9, 0, -10},
    italic(u"           ｊ       ｊ", 9, -27, -10),
    {u"Ｚ    = 　        　    =", 9, 0, 0},
    {u"LC5", 8, 12, 2},
    italic(u"                              ｊ", 8, -27, 0),
    {u"        Ｚ    ＋ Ｚ", 8, 0, 10},
    italic(u"           ｊ       ｊ", 9, -27, 10),
};
constexpr Bar kCombinationScreenBars[] = {{45, 135, 5}};
constexpr Piece kCombinationPaperPieces[] = {
    {u"Ｚ", 9, 54, -8},
    {u"×", 9, 85, -8},
    {u"Ｚ", 9, 101, -8},
    italic(u"ｊ", 9, 33 + 10.8, -8),
    italic(u"ｊ", 9, 81 + 10.8, -8),
    {u"Ｚ    = 　        　   =", 9, 0, 0},
    {u"LC5", 8, 12, 1},
    italic(u"ｊ", 8, 142 + 10.8, 0),
    {u"Ｚ", 9, 54, 8},
    {u"＋", 9, 85, 8},
    {u"Ｚ", 9, 101, 8},
    italic(u"ｊ", 9, 33 + 10.8, 8),
    italic(u"ｊ", 9, 81 + 10.8, 8),
};
constexpr Bar kCombinationPaperBars[] = {{48, 133, 6}};
constexpr Value kCombinationValues[] = {
    {&PatternAWorkings::st_ZLC, Ink::Value, nullptr, {165, 0}, {164, 0}, kOhm},
};
constexpr Formula kCombination{{kCombinationScreenPieces, kCombinationScreenBars},
                               {kCombinationPaperPieces, kCombinationPaperBars},
                               kCombinationValues};

// The labels of the combined branches in numerator and denominator: the
// second branch is C52 when it has no reactor.
constexpr Piece kPairLC52Screen[] = {{u"        LC51     LC52", 8, 12, -8}, {u"        LC51     LC52", 8, 12, 12}};
constexpr Piece kPairLC52Paper[] = {
    {u"LC51", 8, 65, -7}, {u"LC52", 8, 112, -7}, {u"LC51", 8, 65, 9}, {u"LC52", 8, 112, 9}};
constexpr Piece kPairC52Screen[] = {{u"        LC51     C52", 8, 12, -8}, {u"        LC51     C52", 8, 12, 12}};
constexpr Piece kPairC52Paper[] = {
    {u"LC51", 8, 65, -7}, {u"C52", 8, 112, -7}, {u"LC51", 8, 65, 9}, {u"C52", 8, 112, 9}};
constexpr Formula kPairLC52{{kPairLC52Screen}, {kPairLC52Paper}};
constexpr Formula kPairC52{{kPairC52Screen}, {kPairC52Paper}};

// --- the shunt ratio: α = Z_LC5 / (Z_S + Z_LC5) -------------------------------------

constexpr Piece kShuntScreenPieces[] = {
    {u"          LC5", 8, 0, -8},
    {u"        Ｚ        ", 9, 0, -10},
    {u"α  =  　       =       　　　            =", 9, 0, 0},
    withOrder(u"  ", 8, 0, 2),
    italic(u"                      ｊ", 9, 0, -10),
    italic(u"                  ｊ         ｊ", 9, -2, 10),
    {u"      Ｚ +Ｚ               +", 9, 0, 10},
    {u"        S   LC5", 8, 0, 12},
};
constexpr Bar kShuntScreenBars[] = {{36, 92, 5}, {106, 241, 5}};
constexpr Piece kShuntPaperPieces[] = {
    {u"LC5", 8, 60, -8},      {u"Ｚ", 9, 49, -9},       {u"α", 12, -1, -3},       {u"=", 9, 25, 0},
    {u"=", 9, 97, 0},         {u"=", 9, 250, 0},        withOrder(u"", 8, 12, 1), italic(u"ｊ", 9, 138, -8),
    italic(u"ｊ", 9, 111, 8), italic(u"ｊ", 9, 178, 8), {u"Ｚ", 9, 37, 8},        {u"+", 9, 56, 8},
    {u"Ｚ", 9, 63, 8},        {u"+", 9, 163, 8},        {u"S", 8, 48, 9},         {u"LC5", 8, 74, 9},
};
constexpr Bar kShuntPaperBars[] = {{36, 92, 6}, {106, 241, 6}};
constexpr Value kShuntValues[] = {
    {&PatternAWorkings::st_ZLC, Ink::Value, nullptr, {146, -10}, {150, -8}},
    {&PatternAWorkings::st_Zs, Ink::Value, nullptr, {119, 10}, {123, 8}},
    {&PatternAWorkings::st_ZLC, Ink::Value, nullptr, {185, 10}, {190, 8}},
    {&PatternAWorkings::st_α, Ink::Value, nullptr, {264, 0}, {264, 0}},
};
constexpr Formula kShuntRatio{
    {kShuntScreenPieces, kShuntScreenBars}, {kShuntPaperPieces, kShuntPaperBars}, kShuntValues};

// --- the current left after shunting: I5 = In × α5 ------------------------------

constexpr Piece kShuntedScreenPieces[] = {
    {u"Ｉ  = Ｉn × α  =          ×　　        =", 9, 0, 0},
    withOrder(u"               ", 8, 0, 2),
    withOrder(u"  ", 8, 0, 2),
};
constexpr Piece kShuntedPaperPieces[] = {
    {u"Ｉ  = Ｉn ×     =", 9, 0, 0}, {u"×", 9, 171, 0},        {u"=", 9, 250, 0}, {u"α", 12, 78, -3},
    withOrder(u"", 8, 12, 2),        withOrder(u"", 8, 91, 2),
};
constexpr Value kShuntedValues[] = {
    {&PatternAWorkings::st_In, Ink::Value, &kT1, {134, 0}, {134, 0}},
    {&PatternAWorkings::st_α, Ink::Value, &kT1, {198, 0}, {208, 0}},
    {&PatternAWorkings::st_I5, Ink::Value, nullptr, {270, 0}, {264, 0}, kMilliampere},
};
constexpr Formula kShuntedCurrent{{kShuntedScreenPieces}, {kShuntedPaperPieces}, kShuntedValues};

// --- inflow: V5 = Vs × %V5 / 100 ---------------------------------------------------

constexpr Piece kVoltageScreenPieces[] = {
    {u"               S", 8, 0, -8},         {u"                            3", 8, 3, -10},
    {u"           ％Ｖ        ", 9, 0, -10}, {u"Ｖ  = Ｖ ×　     = (    ×10 )×        =", 9, 0, 0},
    withOrder(u"  ", 8, 0, 2, u"     s"),    {u"            100                   100", 9, 0, 10},
};
constexpr Bar kVoltageScreenBars[] = {{65, 99, 5}, {200, 227, 5}};
constexpr Piece kVoltagePaperPieces[] = {
    {u"S", 8, 95, -7},
    {u"3", 8, 178, -8},
    {u"％Ｖ", 9, 72, -8},
    {u"Ｖ  = Ｖ ×　     = ", 9, 0, 0},
    {u" (    ×10 )×", 9, 117, 0},
    {u"=", 9, 250, 0},
    withOrder(u"", 8, 12, 2),
    {u"s", 8, 47, 2},
    {u"100", 9, 78, 8},
    {u"100", 9, 211, 8},
};
constexpr Bar kVoltagePaperBars[] = {{70, 104, 6}, {207, 234, 6}};
// The voltage and the content keep the running shift where they are empty.
constexpr Value kVoltageValues[] = {
    {&PatternAWorkings::st_vs, Ink::Value, &kUsualShift, {135, 0}, {138, 0}},
    {&PatternAWorkings::st_pctV5, Ink::Formula, &kUsualShift, {210, -10}, {219, -8}},
    {&PatternAWorkings::st_V5, Ink::Value, nullptr, {264, 0}, {264, 0}, kVolt},
};
constexpr Formula kHarmonicVoltage{
    {kVoltageScreenPieces, kVoltageScreenBars}, {kVoltagePaperPieces, kVoltagePaperBars}, kVoltageValues};

// --- inflow: Z_LC --------------------------------------------------------------------

constexpr Piece kBranchLineScreenPieces[] = {
    {u"Ｚ  =　　      　", 9, 0, 0},
    {u"LC", 8, 12, 2},
    italic(u"     ｊ", 8, 0, 0),
};
constexpr Piece kBranchLinePaperPieces[] = {
    {u"Ｚ  =　　      　", 9, 0, 0},
    {u"LC", 8, 12, 1},
    italic(u"ｊ", 8, 31, 0),
};
constexpr Value kBranchLineValues[] = {
    {&PatternAWorkings::st_ZLC, Ink::Value, nullptr, {42, 0}, {42, 0}, kOhm},
};
constexpr Formula kBranchLine{{kBranchLineScreenPieces}, {kBranchLinePaperPieces}, kBranchLineValues};

// --- inflow: I'5 = V5 / (√3 · Z_LC) ------------------------------------------------------

constexpr Piece kInflowScreenPieces[] = {
    {u"         Ｖs ", 9, 3, -10},
    {u"Ｉ ' =          =                =", 9, 0, 0},
    {u"         3Ｚ        3×", 9, 0, 10},
    {u"        √         √", 9, 0, 8},
    withOrder(u"", 8, 12, 2),
    {u"          LC", 8, 12, 12},
};
constexpr Piece kInflowPaperPieces[] = {
    {u"         Ｖs ", 9, 3, -8},
    {u"Ｉ ' =", 9, 0, 0},
    {u"=", 9, 97, 0},
    {u"=", 9, 200, 0},
    {u"         3Ｚ        3×", 9, 0, 8},
    {u"        √         √", 9, -1, 7},
    withOrder(u"", 8, 12, 2),
    {u" LC", 8, 67, 9},
};
constexpr Bar kInflowBars[] = {{44, 87, 5}, {112, 187, 5}};
// The voltage keeps the running shift where it is empty.
constexpr Value kInflowValues[] = {
    {&PatternAWorkings::st_V5, Ink::Value, &kUsualShift, {141, -10}, {146, -8}},
    {&PatternAWorkings::st_ZLC, Ink::Value, nullptr, {138, 10}, {143, 8}},
    {&PatternAWorkings::st_II5, Ink::Value, nullptr, {215, 0}, {218, 0}, kMilliampere},
};
constexpr Formula kInflowCurrent{{kInflowScreenPieces, kInflowBars}, {kInflowPaperPieces, kInflowBars}, kInflowValues};

// --- headings --------------------------------------------------------------------------

constexpr QStringView kBranchSubHeading = u"　　進相コンデンサと直列リアクトルの第５次高調波合計インピーダンス";
constexpr QStringView kShuntSubHeading = u"　　進相コンデンサへの吸収による第５次高調波電流の低減率";
constexpr QStringView kShuntedSubHeading = u"　　第５次高調波流出電流";
constexpr QStringView kInflowHeading = u"２、配電系統から進相コンデンサへの流入効果";
constexpr QStringView kVoltageSubHeading = u"　　配電系統の第５次高調波電圧";
constexpr QStringView kImpedanceSubHeading = u"　　進相コンデンサの第５次高調波インピーダンス";
constexpr QStringView kInflowSubHeading = u"　　配電系統から進相コンデンサに流入する第５次高調波電流";

// --- drawing ---------------------------------------------------------------------------

QColor colourOf(Ink ink) {
    switch (ink) {
        case Ink::Value:
            return colours::kRed;
        case Ink::Order:
            return colours::kOrder;
        case Ink::Formula:
            break;
    }
    return colours::kBlack;
}

void drawLayout(DetailDrawing& d, const PatternAWorkings& w, const Layout& layout) {
    for (const Piece& p : layout.pieces) {
        QString text = p.text.toString();
        if (p.order) text += w.st_n + p.tail.toString();
        d.text(p.dx, p.dy, text, {p.points, colours::kBlack, false, p.italic});
    }
    for (const Bar& b : layout.bars) d.bar(b.from, b.to, b.dy);
    for (const BracketAt& b : layout.brackets) d.bracket(b.at, b.side);
}

void drawValue(DetailDrawing& d, const PatternAWorkings& w, const Value& v) {
    const QString& text = w.*v.text;
    const Place base = d.pick(v.screen, v.paper);
    double dx = base.dx;
    if (v.table) dx -= d.applyShift(text, *v.table);
    const QString shown = v.capacity ? shownCapacity(text) : text;
    d.text(dx, base.dy, shown, {9, colourOf(v.ink)});
    if (!v.unit.isEmpty()) d.text(after(base.dx, text), base.dy, v.unit.toString(), {9, colours::kBlack});
}

void drawFormula(DetailDrawing& d, const PatternAWorkings& w, const Formula& formula) {
    drawLayout(d, w, d.pick(formula.screen, formula.paper));
    for (const Value& v : formula.values) drawValue(d, w, v);
}

void subHeading(DetailDrawing& d, double dy, QStringView text) {
    d.text(-27, dy, text.toString(), {9, colours::kSubHeading});
}

// Section 2: the supply's 5th harmonic voltage, the branch impedance and the
// current the voltage drives into the capacitors.
void drawInflowSection(DetailDrawing& d, const PatternAWorkings& w) {
    d.rule(-5);
    d.text(-27, 0, kInflowHeading.toString(), {9, colours::kBlack});
    d.moveCursor(15);
    subHeading(d, 0, kVoltageSubHeading);
    d.moveCursor(23);
    drawFormula(d, w, kHarmonicVoltage);
    d.moveCursor(26);
    subHeading(d, 0, kImpedanceSubHeading);
    d.moveCursor(14);
    drawFormula(d, w, kBranchLine);
    d.moveCursor(24);
    subHeading(d, 0, kInflowSubHeading);
    d.moveCursor(24);
    drawFormula(d, w, kInflowCurrent);
}

}  // namespace

void drawOhmSourceImpedance(DetailDrawing& d, const PatternAWorkings& w) {
    if (w.percentMethod()) return;
    d.moveCursor(-4);
    drawFormula(d, w, kSourceImpedance);
    d.moveCursor(70);
}

void drawOhmBranchesAndInflow(DetailDrawing& d, const PatternAWorkings& w) {
    if (w.percentMethod()) return;
    // One branch (LC5), or two: No.1 is then LC51 and the second branch is
    // drawn by its kind, with reactor or without. Neither kind checked (the
    // 12-pulse configuration) still combines LC51 with LC52.
    using sheets::Configuration;
    const bool oneBranch = w.configuration == Configuration::HvL1C1;

    d.moveCursor(-5);
    subHeading(d, -36, kBranchSubHeading);
    d.moveCursor(-2);
    drawFormula(d, w, kBranchNo1);
    drawFormula(d, w, oneBranch ? kLabelLC5 : kLabelLC51);

    if (!oneBranch) {
        d.moveCursor(47);
        if (w.configuration == Configuration::HvL2C2) {
            d.moveCursor(-2);
            drawFormula(d, w, kBranchNo2);
            drawFormula(d, w, kLabelLC52);
        }
        if (w.configuration == Configuration::HvL1C2) {
            d.moveCursor(-2);
            drawFormula(d, w, kCapacitorNo2);
        }
        d.moveCursor(40);
        drawFormula(d, w, kCombination);
        drawFormula(d, w, w.configuration == Configuration::HvL1C2 ? kPairC52 : kPairLC52);
    }

    d.moveCursor(64);
    subHeading(d, -32, kShuntSubHeading);
    d.moveCursor(-10);
    drawFormula(d, w, kShuntRatio);
    d.moveCursor(56);

    subHeading(d, -22, kShuntedSubHeading);
    d.moveCursor(-8);
    drawFormula(d, w, kShuntedCurrent);
    d.moveCursor(25);

    drawInflowSection(d, w);
}

}  // namespace detail

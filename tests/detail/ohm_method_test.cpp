// The ohm-method sections of the detailed page of pattern A: every piece of
// the absorption and inflow sections per configuration and medium, the
// placement of values by their byte length, and the real calculation drawn on
// the picture and on page 2.
#include "detail_fixture.h"

#include "detail/detail_page_a.h"
#include "detail/page_colours.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <sstream>
#include <tuple>

namespace {

using detail::DetailDrawing;
using detail::DrawnPiece;

// --- expected pieces ------------------------------------------------------------

enum Ink { K, R, O, S };  // black, red value, the order's green, sub-heading blue

QColor colourOf(Ink ink) {
    switch (ink) {
        case R:
            return detail::colours::kRed;
        case O:
            return detail::colours::kOrder;
        case S:
            return detail::colours::kSubHeading;
        case K:
            break;
    }
    return detail::colours::kBlack;
}

// A text relative to its formula's line: dx from X0, dy from the cursor.
struct Text {
    QString text;
    double dx, dy;
    int points;
    Ink ink = K;
    bool italic = false;
};
constexpr bool kItalic = true;
// A line relative to the formula's line.
struct Stroke {
    double dx1, dy1, dx2, dy2;
    bool grey = false;
};
struct Block {
    std::vector<Text> texts;
    std::vector<Stroke> strokes;
};

Block& operator+=(Block& a, const Block& b) {
    a.texts.insert(a.texts.end(), b.texts.begin(), b.texts.end());
    a.strokes.insert(a.strokes.end(), b.strokes.begin(), b.strokes.end());
    return a;
}
Block operator+(Block a, const Block& b) { return a += b; }
// The same block moved down by dy (the inflow section's formulas below its heading).
Block lowered(Block b, double dy) {
    for (Text& t : b.texts) t.dy += dy;
    for (Stroke& s : b.strokes) {
        s.dy1 += dy;
        s.dy2 += dy;
    }
    return b;
}
std::vector<Stroke> bars(std::initializer_list<std::pair<double, double>> spans, double dy) {
    std::vector<Stroke> out;
    for (const auto& [from, to] : spans) out.push_back({from, dy, to, dy});
    return out;
}
// The three strokes of a bracket from `top` to `bottom`.
std::vector<Stroke> bracket(double at, bool open, double top, double bottom) {
    const double out = open ? 5 : -5;
    return {{at, top, at + out, top - 5}, {at, top, at, bottom}, {at, bottom, at + out, bottom + 5}};
}
std::vector<Stroke> brackets(std::initializer_list<double> at, double top, double bottom) {
    std::vector<Stroke> out;
    bool open = true;
    for (double a : at) {
        const std::vector<Stroke> b = bracket(a, open, top, bottom);
        out.insert(out.end(), b.begin(), b.end());
        open = !open;
    }
    return out;
}
template <typename T>
std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The st_ texts of the fixture: lengths chosen so that every shift table
// is read at a length where it differs from its neighbours.
void setFixture(TForm1& f) {
    f.st_vs = "6.6"_q;    // 3 bytes: usual shift 7
    f.st_Is = "12.5"_q;   // no shift
    f.st_n = "5"_q;       // 1 byte: 0
    f.st_Zs = "1.452"_q;  // five characters: the unit 30 on
    f.st_Vc1 = "7.02"_q;  // no shift
    f.st_Qc1 = "50"_q;    // capacity of 2 bytes: 4 to the right
    f.st_pctL1 = "6"_q;   // reactor of 1 byte: 0
    f.st_ZLC51 = "12.34"_q;
    f.st_Vc2 = "6.9"_q;
    f.st_Qc2 = "300"_q;   // capacity of 3 bytes: 0
    f.st_pctL2 = "13"_q;  // reactor of 2 bytes: 4
    f.st_ZLC52 = "9.8"_q;
    f.st_ZLC = "5.43"_q;
    f.st_α = "0.789"_q;    // 5 bytes: 11 in the current after shunting
    f.st_In = "2500.0"_q;  // 6 bytes: 11
    f.st_I5 = "1973"_q;
    f.st_V5 = "76.21"_q;   // 5 bytes: 11 in the inflow current
    f.st_pctV5 = "2.0"_q;  // 3 bytes: 7
    f.st_II5 = "812"_q;
    f.st_III5 = "1161.0"_q;
}

// --- the screen's blocks, for the fixture -----------------------------------

const Block kScreenSource{
    {
        {"                Ｖs "_q, 0, -10, 9},
        {"Ｚ  =  Ｘ  =         ×ｎ =             ×   ="_q, 0, 0, 9},
        {"S      S"_q, 12, 2, 8},
        {"     ｊ     ｊ             ｊ                 ｊ"_q, 0, 0, 8, K, kItalic},
        {"                3Ｉs           3×"_q, 0, 10, 8},
        {"               √             √"_q, 0, 8, 8},
        {"6.6"_q, 198, -10, 9, R},
        {"12.5"_q, 204, 8, 9, R},
        {"5"_q, 256, 0, 9, O},
        {"1.452"_q, 288, 0, 9, R},
        {" [Ω]"_q, 318, 0, 9},
    },
    bars({{86, 123}, {176, 236}}, 5),
};

const Block kScreenBranchPieces{
    {
        {"                  3  2                      3     2"_q, 3, -22, 9},
        {"                 10Ｖc   ％Ｌ       １     10×                  "_q, 0, -10, 9},
        {"Ｚ    = Ｘ    =       ×      ×ｎ－    =          ×      ×  －    ="_q, 0, 0, 9},
        {"           ｊ      ｊ                        ｊ                           ｊ"_q, -27, 0, 9, K, kItalic},
        {"                  Ｑ      100       ｎ                 100"_q, 0, 10, 9},
        {"                　  c"_q, 0, 8, 9},
        {"１"_q, 391, -10, 9},
        {"5"_q, 368, 0, 9, O},
        {"5"_q, 394, 10, 9, O},
    },
    bars({{100, 132}, {150, 178}, {216, 228}, {256, 306}, {326, 352}, {391, 403}}, 5) +
        brackets({144, 235, 320, 410}, -7, 17),
};
const Block kScreenBranch1 =
    kScreenBranchPieces +
    Block{{
              {"　　進相コンデンサと直列リアクトルの第５次高調波合計インピーダンス"_q, -27, -34, 9, S},
              {"7.02"_q, 281, -10, 9, R},
              {"50"_q, 276, 10, 9, R},
              {"6"_q, 336, -10, 9, R},
              {"12.34"_q, 428, 0, 9, R},
              {" [Ω]"_q, 458, 0, 9},
          },
          {}};
const Block kScreenLC5{{{"LC5     LC5"_q, 12, 2, 8}}, {}};
const Block kScreenLC51{{{"LC51    LC51"_q, 12, 2, 8}}, {}};
const Block kScreenBranch2 = kScreenBranchPieces + Block{{
                                                             {"LC52    LC52"_q, 12, 2, 8},
                                                             {"6.9"_q, 281, -10, 9, R},
                                                             {"300"_q, 272, 10, 9, R},
                                                             {"13"_q, 332, -10, 9, R},
                                                             {"9.8"_q, 428, 0, 9, R},
                                                             {" [Ω]"_q, 446, 0, 9},
                                                         },
                                                         {}};
const Block kScreenCapacitor{
    {
        {"                   3  2           3     2"_q, 3, -22, 9},
        {"                  10Ｖc  １      10×                  "_q, 0, -10, 9},
        {"Ｚ    = Ｘ   =－       ×   =－          ×   ="_q, 0, 0, 9},
        {"C52     C52"_q, 12, 2, 8},
        {"           ｊ       ｊ             ｊ              ｊ"_q, -27, 0, 9, K, kItalic},
        {"                   Ｑ    ｎ"_q, 0, 10, 9},
        {"                     c"_q, 0, 8, 9},
        {"１"_q, 259, -10, 9},
        {"6.9"_q, 221, -10, 9, R},
        {"300"_q, 222, 10, 9, R},
        {"5"_q, 262, 10, 9, O},
        {"9.8"_q, 291, 0, 9, R},
        {" [Ω]"_q, 309, 0, 9},
    },
    bars({{106, 138}, {149, 161}, {196, 246}, {258, 270}}, 5),
};
// The combination, with the subscript row that names both branches.
Block screenCombination(const char* labels) {
    return {{
                {"        Ｚ    × Ｚ"_q, 0, -10, 9},
                {QString::fromUtf8(labels), 12, -8, 8},
                {"           ｊ       ｊ"_q, -27, -10, 9, K, kItalic},
                {"Ｚ    = 　        　    ="_q, 0, 0, 9},
                {"LC5"_q, 12, 2, 8},
                // The result's imaginary unit and the denominator at 8 points.
                {"                              ｊ"_q, -27, 0, 8, K, kItalic},
                {"        Ｚ    ＋ Ｚ"_q, 0, 10, 8},
                {QString::fromUtf8(labels), 12, 12, 8},
                {"           ｊ       ｊ"_q, -27, 10, 9, K, kItalic},
                {"5.43"_q, 165, 0, 9, R},
                {" [Ω]"_q, 189, 0, 9},
            },
            bars({{45, 135}}, 5)};
}
const Block kScreenShunt{
    {
        {"　　進相コンデンサへの吸収による第５次高調波電流の低減率"_q, -27, -22, 9, S},
        {"          LC5"_q, 0, -8, 8},
        {"        Ｚ        "_q, 0, -10, 9},
        {"α  =  　       =       　　　            ="_q, 0, 0, 9},
        {"  5"_q, 0, 2, 8},
        {"                      ｊ"_q, 0, -10, 9, K, kItalic},
        {"                  ｊ         ｊ"_q, -2, 10, 9, K, kItalic},
        {"      Ｚ +Ｚ               +"_q, 0, 10, 9},
        {"        S   LC5"_q, 0, 12, 8},
        {"5.43"_q, 146, -10, 9, R},
        {"1.452"_q, 119, 10, 9, R},
        {"5.43"_q, 185, 10, 9, R},
        {"0.789"_q, 264, 0, 9, R},
    },
    bars({{36, 92}, {106, 241}}, 5),
};
const Block kScreenShunted{
    {
        {"　　第５次高調波流出電流"_q, -27, -14, 9, S},
        {"Ｉ  = Ｉn × α  =          ×　　        ="_q, 0, 0, 9},
        {"               5"_q, 0, 2, 8},
        {"  5"_q, 0, 2, 8},
        {"2500.0"_q, 123, 0, 9, R},
        {"0.789"_q, 187, 0, 9, R},
        {"1973"_q, 270, 0, 9, R},
        {" [ mA ]"_q, 294, 0, 9},
    },
    {},
};

// The inflow section from its rule: the V5 line 38 below the heading, the
// branch line 78 and the inflow current 126 below it.
constexpr double V5 = 38, ZLC = 78, IN = 126;
const Block kInflowHeadings{
    {
        {"２、配電系統から進相コンデンサへの流入効果"_q, -27, 0, 9},
        {"　　配電系統の第５次高調波電圧"_q, -27, 15, 9, S},
        {"　　進相コンデンサの第５次高調波インピーダンス"_q, -27, 64, 9, S},
        {"　　配電系統から進相コンデンサに流入する第５次高調波電流"_q, -27, 102, 9, S},
    },
    {{-25, -5, 510, -5, true}},
};
const Block kScreenInflow = kInflowHeadings +
                            lowered({{
                                         {"               S"_q, 0, -8, 8},
                                         {"                            3"_q, 3, -10, 8},
                                         {"           ％Ｖ        "_q, 0, -10, 9},
                                         {"Ｖ  = Ｖ ×　     = (    ×10 )×        ="_q, 0, 0, 9},
                                         {"  5     s"_q, 0, 2, 8},
                                         {"            100                   100"_q, 0, 10, 9},
                                         {"6.6"_q, 128, 0, 9, R},
                                         {"2.0"_q, 203, -10, 9, K},
                                         {"76.21"_q, 264, 0, 9, R},
                                         {" [ V ]"_q, 294, 0, 9},
                                     },
                                     bars({{65, 99}, {200, 227}}, 5)},
                                    V5) +
                            lowered({{
                                         {"Ｚ  =　　      　"_q, 0, 0, 9},
                                         {"LC"_q, 12, 2, 8},
                                         {"     ｊ"_q, 0, 0, 8, K, kItalic},
                                         {"5.43"_q, 42, 0, 9, R},
                                         {" [Ω]"_q, 66, 0, 9},
                                     },
                                     {}},
                                    ZLC) +
                            lowered({{
                                         {"         Ｖs "_q, 3, -10, 9},
                                         {"Ｉ ' =          =                ="_q, 0, 0, 9},
                                         {"         3Ｚ        3×"_q, 0, 10, 9},
                                         {"        √         √"_q, 0, 8, 9},
                                         {"5"_q, 12, 2, 8},
                                         {"          LC"_q, 12, 12, 8},
                                         {"76.21"_q, 130, -10, 9, R},
                                         {"5.43"_q, 138, 10, 9, R},
                                         {"812"_q, 215, 0, 9, R},
                                         {" [ mA ]"_q, 233, 0, 9},
                                     },
                                     bars({{44, 87}, {112, 187}}, 5)},
                                    IN);

// --- the paper's blocks, for the fixture ------------------------------------

const Block kPaperSource{
    {
        {"Ｖs"_q, 95, -8, 9},
        {"Ｚ  =  Ｘ  =         ×ｎ =             ×   ="_q, 0, 0, 9},
        {"S"_q, 11, 2, 8},
        {"S"_q, 54, 2, 8},
        {"ｊ"_q, 34, 0, 8, K, kItalic},
        {"ｊ"_q, 74, 0, 8, K, kItalic},
        {"ｊ"_q, 164, 0, 8, K, kItalic},
        {"ｊ"_q, 288, 0, 8, K, kItalic},
        {"3Ｉs"_q, 95, 8, 8},
        {"3×"_q, 185, 8, 8},
        {"√"_q, 88, 7, 8},
        {"√"_q, 178, 7, 8},
        {"6.6"_q, 196, -8, 9, R},
        {"12.5"_q, 204, 7, 9, R},
        {"5"_q, 264, 0, 9, O},
        {"1.452"_q, 298, 0, 9, R},
        {" [Ω]"_q, 328, 0, 9},
    },
    bars({{86, 123}, {176, 236}}, 5),
};
const Block kPaperBranchPieces{
    {
        {"                  3  2"_q, 3, -18, 9},
        {"3     2"_q, 275, -18, 9},
        {"                 10Ｖc"_q, 0, -8, 9},
        {"％Ｌ"_q, 157, -8, 9},
        {"１"_q, 224, -8, 9},
        {"10×                  "_q, 265, -8, 9},
        {"Ｚ    ="_q, 0, 0, 9},
        {"Ｘ    ="_q, 52, 0, 9},
        {"×      ×ｎ－"_q, 135, 0, 9},
        {"="_q, 246, 0, 9},
        {"×"_q, 317, 0, 9},
        {"×"_q, 365, 0, 9},
        {"－"_q, 384, 0, 9},
        {"="_q, 425, 0, 9},
        {"ｊ"_q, 41.8, 0, 9, K, kItalic},
        {"ｊ"_q, 92.8, 0, 9, K, kItalic},
        {"ｊ"_q, 250.8, 0, 9, K, kItalic},
        {"ｊ"_q, 429.8, 0, 9, K, kItalic},
        {"                  Ｑ"_q, 0, 8, 9},
        {"100"_q, 160, 8, 9},
        {"ｎ"_q, 224, 8, 9},
        {"100"_q, 341, 8, 9},
        {"                　  c"_q, 0, 8, 9},
        {"１"_q, 399, -8, 9},
        {"5"_q, 377, 0, 9, O},
        {"5"_q, 402, 8, 9, O},
    },
    bars({{105, 134}, {155, 183}, {224, 236}, {265, 315}, {338, 364}, {399, 411}}, 6) +
        brackets({149, 242, 332, 417}, -6, 18),
};
const Block kPaperBranch1 =
    kPaperBranchPieces +
    Block{{
              {"　　進相コンデンサと直列リアクトルの第５次高調波合計インピーダンス"_q, -27, -34, 9, S},
              {"7.02"_q, 289, -8, 9, R},
              {"50"_q, 286, 8, 9, R},
              {"6"_q, 348, -8, 9, R},
              {"12.34"_q, 440, 0, 9, R},
              {" [Ω]"_q, 470, 0, 9},
          },
          {}};
const Block kPaperLC5{{{"LC5"_q, 12, 1, 8}, {"LC5"_q, 64, 1, 8}}, {}};
const Block kPaperLC51{{{"LC51"_q, 12, 1, 8}, {"LC51"_q, 64, 1, 8}}, {}};
const Block kPaperBranch2 = kPaperBranchPieces + Block{{
                                                           {"LC52"_q, 12, 1, 8},
                                                           {"LC52"_q, 64, 1, 8},
                                                           {"6.9"_q, 289, -8, 9, R},
                                                           {"300"_q, 282, 8, 9, R},
                                                           {"13"_q, 344, -8, 9, R},
                                                           {"9.8"_q, 440, 0, 9, R},
                                                           {" [Ω]"_q, 458, 0, 9},
                                                       },
                                                       {}};
const Block kPaperCapacitor{
    {
        {"3  2"_q, 127, -18, 9},
        {"3     2"_q, 225, -18, 9},
        {"10Ｖc"_q, 119, -8, 9},
        {"１"_q, 163, -8, 9},
        {"10×"_q, 214, -8, 9},
        {"Ｚ    ="_q, 0, 0, 9},
        {"Ｘ    ="_q, 52, 0, 9},
        {"－"_q, 98, 0, 9},
        {"×"_q, 149, 0, 9},
        {"="_q, 182, 0, 9},
        {"－"_q, 192, 0, 9},
        {"×"_q, 266, 0, 9},
        {"="_q, 298, 0, 9},
        {"C52"_q, 12, 1, 8},
        {"C52"_q, 64, 1, 8},
        {"ｊ"_q, 41.8, 0, 9, K, kItalic},
        {"ｊ"_q, 106.8, 0, 9, K, kItalic},
        {"ｊ"_q, 200.8, 0, 9, K, kItalic},
        {"ｊ"_q, 305.8, 0, 9, K, kItalic},
        {"Ｑc"_q, 126, 8, 9},
        {"ｎ"_q, 163, 8, 9},
        {"１"_q, 279, -8, 9},
        {"6.9"_q, 238, -8, 9, R},
        {"300"_q, 232, 8, 9, R},
        {"5"_q, 282, 8, 9, O},
        {"9.8"_q, 318, 0, 9, R},
        {" [Ω]"_q, 336, 0, 9},
    },
    bars({{119, 148}, {162, 175}, {214, 264}, {279, 291}}, 6),
};
// The combination, its second branch named `second` ("LC52" or "C52").
Block paperCombination(const char* second) {
    const QString label = QString::fromUtf8(second);
    return {{
                {"Ｚ"_q, 54, -8, 9},
                {"×"_q, 85, -8, 9},
                {"Ｚ"_q, 101, -8, 9},
                {"LC51"_q, 65, -7, 8},
                {label, 112, -7, 8},
                {"ｊ"_q, 43.8, -8, 9, K, kItalic},
                {"ｊ"_q, 91.8, -8, 9, K, kItalic},
                {"Ｚ    = 　        　   ="_q, 0, 0, 9},
                {"LC5"_q, 12, 1, 8},
                // Only the result's imaginary unit is at 8 points.
                {"ｊ"_q, 152.8, 0, 8, K, kItalic},
                {"Ｚ"_q, 54, 8, 9},
                {"＋"_q, 85, 8, 9},
                {"Ｚ"_q, 101, 8, 9},
                {"LC51"_q, 65, 9, 8},
                {label, 112, 9, 8},
                {"ｊ"_q, 43.8, 8, 9, K, kItalic},
                {"ｊ"_q, 91.8, 8, 9, K, kItalic},
                {"5.43"_q, 164, 0, 9, R},
                {" [Ω]"_q, 188, 0, 9},
            },
            bars({{48, 133}}, 6)};
}
const Block kPaperShunt{
    {
        {"　　進相コンデンサへの吸収による第５次高調波電流の低減率"_q, -27, -22, 9, S},
        {"LC5"_q, 60, -8, 8},
        {"Ｚ"_q, 49, -9, 9},
        {"α"_q, -1, -3, 12},
        {"="_q, 25, 0, 9},
        {"="_q, 97, 0, 9},
        {"="_q, 250, 0, 9},
        {"5"_q, 12, 1, 8},
        {"ｊ"_q, 138, -8, 9, K, kItalic},
        {"ｊ"_q, 111, 8, 9, K, kItalic},
        {"ｊ"_q, 178, 8, 9, K, kItalic},
        {"Ｚ"_q, 37, 8, 9},
        {"+"_q, 56, 8, 9},
        {"Ｚ"_q, 63, 8, 9},
        {"+"_q, 163, 8, 9},
        {"S"_q, 48, 9, 8},
        {"LC5"_q, 74, 9, 8},
        {"5.43"_q, 150, -8, 9, R},
        {"1.452"_q, 123, 8, 9, R},
        {"5.43"_q, 190, 8, 9, R},
        {"0.789"_q, 264, 0, 9, R},
    },
    bars({{36, 92}, {106, 241}}, 6),
};
const Block kPaperShunted{
    {
        {"　　第５次高調波流出電流"_q, -27, -14, 9, S},
        {"Ｉ  = Ｉn ×     ="_q, 0, 0, 9},
        {"×"_q, 171, 0, 9},
        {"="_q, 250, 0, 9},
        {"α"_q, 78, -3, 12},
        {"5"_q, 12, 2, 8},
        {"5"_q, 91, 2, 8},
        {"2500.0"_q, 123, 0, 9, R},
        {"0.789"_q, 197, 0, 9, R},
        {"1973"_q, 264, 0, 9, R},
        {" [ mA ]"_q, 288, 0, 9},
    },
    {},
};
const Block kPaperInflow = kInflowHeadings +
                           lowered({{
                                        {"S"_q, 95, -7, 8},
                                        {"3"_q, 178, -8, 8},
                                        {"％Ｖ"_q, 72, -8, 9},
                                        {"Ｖ  = Ｖ ×　     = "_q, 0, 0, 9},
                                        {" (    ×10 )×"_q, 117, 0, 9},
                                        {"="_q, 250, 0, 9},
                                        {"5"_q, 12, 2, 8},
                                        {"s"_q, 47, 2, 8},
                                        {"100"_q, 78, 8, 9},
                                        {"100"_q, 211, 8, 9},
                                        {"6.6"_q, 131, 0, 9, R},
                                        {"2.0"_q, 212, -8, 9, K},
                                        {"76.21"_q, 264, 0, 9, R},
                                        {" [ V ]"_q, 294, 0, 9},
                                    },
                                    bars({{70, 104}, {207, 234}}, 6)},
                                   V5) +
                           lowered({{
                                        {"Ｚ  =　　      　"_q, 0, 0, 9},
                                        {"LC"_q, 12, 1, 8},
                                        {"ｊ"_q, 31, 0, 8, K, kItalic},
                                        {"5.43"_q, 42, 0, 9, R},
                                        {" [Ω]"_q, 66, 0, 9},
                                    },
                                    {}},
                                   ZLC) +
                           lowered({{
                                        {"         Ｖs "_q, 3, -8, 9},
                                        {"Ｉ ' ="_q, 0, 0, 9},
                                        {"="_q, 97, 0, 9},
                                        {"="_q, 200, 0, 9},
                                        {"         3Ｚ        3×"_q, 0, 8, 9},
                                        {"        √         √"_q, -1, 7, 9},
                                        {"5"_q, 12, 2, 8},
                                        {" LC"_q, 67, 9, 8},
                                        {"76.21"_q, 135, -8, 9, R},
                                        {"5.43"_q, 143, 8, 9, R},
                                        {"812"_q, 218, 0, 9, R},
                                        {" [ mA ]"_q, 236, 0, 9},
                                    },
                                    bars({{44, 87}, {112, 187}}, 5)},
                                   IN);

// --- comparing a drawing with its blocks ----------------------------------------

// A block placed at its formula line, cursors counted from the page's first one.
struct Placed {
    const Block* block;
    int line;
};

// One drawn element in absolute design units as a sortable key (x formed as
// the drawing forms it, X0 + dx, so that pieces at "+ 10.8" compare exactly).
using Element = std::tuple<int, double, double, QString, double, double, int, QRgb, bool, bool>;

std::vector<Element> expectedElements(const std::vector<Placed>& blocks, detail::Origin origin) {
    const int c0 = origin.y;
    const int x0 = origin.x;
    std::vector<Element> out;
    for (const Placed& p : blocks) {
        const int y = c0 + p.line;
        for (const Text& t : p.block->texts) {
            out.emplace_back(0, y + t.dy, x0 + t.dx, t.text, 0, 0, t.points, colourOf(t.ink).rgb(), false, t.italic);
        }
        for (const Stroke& s : p.block->strokes) {
            const QColor pen = s.grey ? detail::colours::kGrey : detail::colours::kBlack;
            out.emplace_back(1, y + s.dy1, x0 + s.dx1, QString(), x0 + s.dx2, y + s.dy2, 0, pen.rgb(), false, false);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<Element> drawnElements(const std::vector<DrawnPiece>& log) {
    std::vector<Element> out;
    for (const DrawnPiece& p : log) {
        if (p.kind == DrawnPiece::Kind::Text) {
            out.emplace_back(0, p.at.y(), p.at.x(), p.text, 0, 0, p.points, p.colour.rgb(), p.bold, p.italic);
        } else {
            out.emplace_back(1, p.at.y(), p.at.x(), QString(), p.to.x(), p.to.y(), 0, p.colour.rgb(), false, false);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::string describe(const Element& e) {
    std::ostringstream s;
    const auto& [kind, y, dx, text, dx2, y2, points, rgb, bold, italic] = e;
    if (kind == 1) {
        s << "line (" << dx << ", " << y << ")-(" << dx2 << ", " << y2 << ") " << QColor(rgb).name().toStdString();
    } else {
        s << '"' << text.toStdString() << "\" (" << dx << ", " << y << ") " << points << "pt "
          << QColor(rgb).name().toStdString() << (bold ? " bold" : "") << (italic ? " italic" : "");
    }
    return s.str();
}

// The elements that one list has and the other lacks, for a readable failure.
std::string difference(const std::vector<Element>& expected, const std::vector<Element>& drawn) {
    std::vector<Element> missing, extra;
    std::set_difference(expected.begin(), expected.end(), drawn.begin(), drawn.end(), std::back_inserter(missing));
    std::set_difference(drawn.begin(), drawn.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    std::string out;
    for (const Element& e : missing) out += "missing " + describe(e) + "\n";
    for (const Element& e : extra) out += "unexpected " + describe(e) + "\n";
    return out;
}

// The pieces the whole page drew between its first sub-heading and the rule
// of the outflow section, and the cursor of the outflow heading.
struct Section {
    std::vector<DrawnPiece> pieces;
    int outflowHeading = 0;
};
Section ohmSections(const std::vector<DrawnPiece>& log) {
    Section s;
    std::size_t first = 0, heading = 0;
    for (std::size_t i = 0; i < log.size(); ++i) {
        if (log[i].text == "　　受電点から見た電源側の第５次高調波インピーダンス"_q) first = i + 1;
        if (log[i].text == "３、需要家から配電系統に流出する第５次高調波電流"_q) heading = i;
    }
    if (first == 0 || heading < first + 1) return s;
    s.pieces.assign(log.begin() + static_cast<std::ptrdiff_t>(first),
                    log.begin() + static_cast<std::ptrdiff_t>(heading - 1));  // the rule before the heading
    s.outflowHeading = log[heading].cursor;
    return s;
}

// --- the tables ------------------------------------------------------------------------

const Block kScreenPairLC52 = screenCombination("        LC51     LC52");
const Block kScreenPairC52 = screenCombination("        LC51     C52");
const Block kPaperPairLC52 = paperCombination("LC52");
const Block kPaperPairC52 = paperCombination("C52");

struct ConfigurationCase {
    const char* name;
    Configuration configuration;
    bool paper;
    std::vector<Placed> blocks;
    int end;  // the cursor at the end of the absorption section, from the page's first cursor
};

const std::vector<ConfigurationCase>& configurationCases() {
    static const std::vector<ConfigurationCase> cases = {
        {"HvL1C1 screen",
         Configuration::HvL1C1,
         false,
         {{&kScreenSource, -16},
          {&kScreenBranch1, 47},
          {&kScreenLC5, 47},
          {&kScreenShunt, 101},
          {&kScreenShunted, 149},
          {&kScreenInflow, 174}},
         174},
        {"HvL2C2 screen",
         Configuration::HvL2C2,
         false,
         {{&kScreenSource, -16},
          {&kScreenBranch1, 47},
          {&kScreenLC51, 47},
          {&kScreenBranch2, 92},
          {&kScreenPairLC52, 132},
          {&kScreenShunt, 186},
          {&kScreenShunted, 234},
          {&kScreenInflow, 259}},
         259},
        {"HvL1C2 screen",
         Configuration::HvL1C2,
         false,
         {{&kScreenSource, -16},
          {&kScreenBranch1, 47},
          {&kScreenLC51, 47},
          {&kScreenCapacitor, 92},
          {&kScreenPairC52, 132},
          {&kScreenShunt, 186},
          {&kScreenShunted, 234},
          {&kScreenInflow, 259}},
         259},
        // The 12-pulse configuration checks none of the four: two branches
        // combined, neither drawn as the second.
        {"12-pulse screen",
         Configuration::TwelvePulse,
         false,
         {{&kScreenSource, -16},
          {&kScreenBranch1, 47},
          {&kScreenLC51, 47},
          {&kScreenPairLC52, 134},
          {&kScreenShunt, 188},
          {&kScreenShunted, 236},
          {&kScreenInflow, 261}},
         261},
        {"HvL1C1 paper",
         Configuration::HvL1C1,
         true,
         {{&kPaperSource, -16},
          {&kPaperBranch1, 47},
          {&kPaperLC5, 47},
          {&kPaperShunt, 101},
          {&kPaperShunted, 149},
          {&kPaperInflow, 174}},
         174},
        {"HvL2C2 paper",
         Configuration::HvL2C2,
         true,
         {{&kPaperSource, -16},
          {&kPaperBranch1, 47},
          {&kPaperLC51, 47},
          {&kPaperBranch2, 92},
          {&kPaperPairLC52, 132},
          {&kPaperShunt, 186},
          {&kPaperShunted, 234},
          {&kPaperInflow, 259}},
         259},
        {"HvL1C2 paper",
         Configuration::HvL1C2,
         true,
         {{&kPaperSource, -16},
          {&kPaperBranch1, 47},
          {&kPaperLC51, 47},
          {&kPaperCapacitor, 92},
          {&kPaperPairC52, 132},
          {&kPaperShunt, 186},
          {&kPaperShunted, 234},
          {&kPaperInflow, 259}},
         259},
        // Paper with the 12-pulse configuration keeps only the supply impedance.
        {"12-pulse paper", Configuration::TwelvePulse, true, {{&kPaperSource, -16}}, 54},
    };
    return cases;
}

TEST_F(DetailTest, OhmSectionsDrawEveryPiecePerConfigurationAndMedium) {
    for (const ConfigurationCase& c : configurationCases()) {
        SCOPED_TRACE(c.name);
        // Choosing the configuration recalculates: the fixture comes after.
        configure(c.configuration);
        setFixture(*Form1);
        platform::Recording rec(c.paper ? QSize(600, 600) : QSize(96, 96));
        platform::Canvas canvas(&rec);
        const detail::Origin origin = c.paper ? detail::kPageAPaper : detail::kPageAScreen;
        DetailDrawing d =
            c.paper ? DetailDrawing::onPaper(canvas, origin, 0.5, 0.5, 0.86) : DetailDrawing::onScreen(canvas, origin);
        std::vector<DrawnPiece> log;
        d.setLog(&log);
        detail::drawDetailPageA(d, patternAWorkings(*Form1));

        const Section s = ohmSections(log);
        EXPECT_EQ(difference(expectedElements(c.blocks, origin), drawnElements(s.pieces)), "");
        // The inflow section moves the cursor 126 on from the end of the
        // absorption section, and the outflow heading stands 34 below that.
        const bool inflow = c.blocks.size() > 1;
        EXPECT_EQ(s.outflowHeading, origin.y + c.end + (inflow ? IN : 0) + 34);
    }
}

TEST_F(DetailTest, OhmSectionsDrawNothingInThePercentMethod) {
    configure(Configuration::LvL1C1);
    setFixture(*Form1);
    for (bool paper : {false, true}) {
        SCOPED_TRACE(paper ? "paper" : "screen");
        platform::Recording rec;
        platform::Canvas canvas(&rec);
        const detail::Origin origin = paper ? detail::kPageAPaper : detail::kPageAScreen;
        DetailDrawing d =
            paper ? DetailDrawing::onPaper(canvas, origin, 0.5, 0.5, 0.86) : DetailDrawing::onScreen(canvas, origin);
        d.moveCursor(-12);  // as the frame leaves it after the first sub-heading
        detail::drawOhmSourceImpedance(d, patternAWorkings(*Form1));
        detail::drawOhmBranchesAndInflow(d, patternAWorkings(*Form1));
        EXPECT_TRUE(rec.elements.empty());
        EXPECT_EQ(d.cursor(), origin.y - 12);
    }
}

// Where a value stands by its length: one st_ text changed from the fixture,
// and the nth drawn text equal to `drawn` must stand at dx.
struct PlacementCase {
    const char* what;
    bool paper;
    QString TForm1::*field;
    const char* text;
    const char* drawn;
    int occurrence;
    double dx;
};

TEST_F(DetailTest, OhmValuesArePlacedByTheirByteLength) {
    const PlacementCase cases[] = {
        // A capacity of 0.001 reads 0, placed as the five-byte text it was.
        {"0.001 drawn 0, screen", false, &TForm1::st_Qc1, "0.001", "0", 0, 272 - 7},
        {"0.001 drawn 0, paper", true, &TForm1::st_Qc1, "0.001", "0", 0, 282 - 7},
        {"0.0010 stays", false, &TForm1::st_Qc1, "0.0010", "0.0010", 0, 272 - 10},
        // 6.6 kV stands 3 units left of 22 kV.
        {"vs 6.6", false, &TForm1::st_vs, "6.6", "6.6", 0, 198},
        {"vs 22", false, &TForm1::st_vs, "22", "22", 0, 201},
        {"vs 22 paper", true, &TForm1::st_vs, "22", "22", 0, 199},
        {"vs 22 in the inflow", false, &TForm1::st_vs, "22", "22", 1, 131},
        // A one-byte capacity stands 7 right of a three-byte one.
        {"capacity of 1 byte", false, &TForm1::st_Qc1, "7", "7", 0, 279},
        {"capacity of 3 bytes", false, &TForm1::st_Qc1, "500", "500", 0, 272},
        {"capacity of 9 bytes", false, &TForm1::st_Qc1, "123456789", "123456789", 0, 272 - 19},
        {"capacity without reactor, 1 byte", true, &TForm1::st_Qc2, "7", "7", 0, 239},
        // Reactors: 6.5 and 6 unshifted, 13 by 4.
        {"reactor 6.5", false, &TForm1::st_pctL1, "6.5", "6.5", 0, 336},
        {"reactor 6", false, &TForm1::st_pctL1, "6", "6", 0, 336},
        {"reactor 13", false, &TForm1::st_pctL1, "13", "13", 0, 332},
        {"reactor 13.5", true, &TForm1::st_pctL1, "13.5", "13.5", 0, 348 - 11},
        // The order after the voltage: from three bytes it keeps the
        // voltage's shift (6.6: 7).
        {"order of 3 bytes", false, &TForm1::st_n, "123", "123", 0, 256 - 7},
        {"order of 2 bytes", true, &TForm1::st_n, "12", "12", 0, 264 - 4},
        // Units follow the value at 6 a byte: 30 after five characters, and
        // at the base itself after an empty value.
        {"unit after 1.452", false, &TForm1::st_Zs, "1.452", " [Ω]", 0, 288 + 30},
        {"unit after nothing", true, &TForm1::st_Zs, "", " [Ω]", 0, 298},
        {"mA after 12345", false, &TForm1::st_I5, "12345", " [ mA ]", 0, 270 + 30},
        // In the inflow current a three-byte voltage stands at 134 (paper 139),
        // a one-byte one at 141 (146).
        {"V5 132", false, &TForm1::st_V5, "132", "132", 1, 134},
        {"V5 132 paper", true, &TForm1::st_V5, "132", "132", 1, 139},
        {"V5 7", false, &TForm1::st_V5, "7", "7", 1, 141},
        {"V5 7 paper", true, &TForm1::st_V5, "7", "7", 1, 146},
        // In the current after shunting, In and α by the usual table.
        {"In of 2 bytes", false, &TForm1::st_In, "25", "25", 0, 130},
        {"α of 1 byte", true, &TForm1::st_α, "1", "1", 1, 208},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(c.what);
        configure(Configuration::HvL1C2);
        setFixture(*Form1);
        Form1->*c.field = QString::fromUtf8(c.text);
        platform::Recording rec;
        platform::Canvas canvas(&rec);
        const detail::Origin origin = c.paper ? detail::kPageAPaper : detail::kPageAScreen;
        DetailDrawing d =
            c.paper ? DetailDrawing::onPaper(canvas, origin, 0.5, 0.5, 0.86) : DetailDrawing::onScreen(canvas, origin);
        std::vector<DrawnPiece> log;
        d.setLog(&log);
        d.moveCursor(-12);
        detail::drawOhmSourceImpedance(d, patternAWorkings(*Form1));
        detail::drawOhmBranchesAndInflow(d, patternAWorkings(*Form1));
        std::vector<double> at;
        for (const DrawnPiece& p : log) {
            if (p.kind == DrawnPiece::Kind::Text && p.text == QString::fromUtf8(c.drawn))
                at.push_back(p.at.x() - origin.x);
        }
        ASSERT_GT(at.size(), static_cast<std::size_t>(c.occurrence));
        EXPECT_EQ(at[static_cast<std::size_t>(c.occurrence)], c.dx);
    }
}

// Empty texts in the inflow section leave the running shift where the last
// placed value put it (α in the current after shunting: 0.789, 11).
TEST_F(DetailTest, EmptyInflowTextsKeepTheRunningShift) {
    struct Case {
        const char *vs, *pctV5, *v5;
        int shift;
    };
    const Case cases[] = {
        {"", "", "", 11},
        {"22", "", "", 4},
        {"22", "2.0", "", 7},
        {"", "", "7", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.vs) + "/" + c.pctV5 + "/" + c.v5);
        configure(Configuration::HvL1C1);
        setFixture(*Form1);
        DetailDrawing d = DetailDrawing::onScreen(Form1->Image16->canvas(), detail::kPageAScreen);
        d.moveCursor(-12);
        detail::drawOhmSourceImpedance(d, patternAWorkings(*Form1));
        Form1->st_vs = QString::fromUtf8(c.vs);
        Form1->st_pctV5 = QString::fromUtf8(c.pctV5);
        Form1->st_V5 = QString::fromUtf8(c.v5);
        detail::drawOhmBranchesAndInflow(d, patternAWorkings(*Form1));
        EXPECT_EQ(d.shift(), c.shift);
    }
}

// The real calculation of each high-voltage configuration on the picture and
// on page 2: the values it wrote stand in the formulas of both media.
TEST_F(DetailTest, RealCalculationOfEachOhmConfigurationOnScreenAndPaper) {
    QTemporaryDir dir;
    struct Case {
        const char* name;
        Configuration configuration;
    };
    const Case cases[] = {
        {"HvL1C1", Configuration::HvL1C1}, {"HvL2C2", Configuration::HvL2C2}, {"HvL1C2", Configuration::HvL1C2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        completeInputs();
        configure(c.configuration);
        calculate();
        ASSERT_TRUE(Form1->patternAComplete);
        TForm1& f = *Form1;
        // The picture as the calculation left it, drawn again with a log (the
        // screen sets its values character by character).
        platform::Recording rec;
        platform::Canvas canvas(&rec);
        DetailDrawing d = DetailDrawing::onScreen(canvas, detail::kPageAScreen);
        std::vector<DrawnPiece> log;
        d.setLog(&log);
        detail::drawDetailPageA(d, patternAWorkings(f));
        const auto drawn = [&](const QString& v) {
            return std::count_if(log.begin(), log.end(),
                                 [&](const DrawnPiece& p) { return p.kind == DrawnPiece::Kind::Text && p.text == v; });
        };
        for (const QString& v : {f.st_Zs, f.st_ZLC51, f.st_ZLC, f.st_α, f.st_I5, f.st_V5, f.st_II5})
            EXPECT_GT(drawn(v), 0) << v.toStdString();
        // One branch has no second impedance to show.
        EXPECT_EQ(drawn(f.st_ZLC52) > 0, c.configuration != Configuration::HvL1C1);

        const QString file = dir.filePath(QString::fromLatin1(c.name) + ".pdf");
        printJob(file, QPageSize::A4, [] { Form1->Button52->click(); });
        const std::vector<pdf::Word> words = pdf::words(file, 600);
        for (const QString& v : {f.st_Zs, f.st_ZLC51, f.st_ZLC, f.st_α, f.st_I5, f.st_II5}) {
            const auto found = pdf::find(words, v);
            ASSERT_FALSE(found.empty()) << v.toStdString();
            EXPECT_EQ(found[0].page, 2);
        }
        EXPECT_EQ(pdf::find(words, "２、配電系統から進相コンデンサへの流入効果"_q).size(), 1u);

        if (!screenshotFolder().isEmpty()) {
            const QDir out(screenshotFolder());
            Form1->Image16->image().save(out.filePath("ohm_image16_" + QString::fromLatin1(c.name) + ".png"));
            QFile::remove(out.filePath("ohm_" + QString::fromLatin1(c.name) + ".pdf"));
            QFile::copy(file, out.filePath("ohm_" + QString::fromLatin1(c.name) + ".pdf"));
        }
    }
}

}  // namespace

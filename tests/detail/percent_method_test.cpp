// The percent-method sections of the detailed page of pattern A on screen and
// on paper, read from the drawing's log and its recording: the values of each
// formula row, clear of the padded rows' glyphs and within their fraction
// bars, where the cursor steps put each row, the strokes of each row, the
// values placed by their running shifts, and the texts that have edge cases
// of their own.
#include "detail_fixture.h"
#include "formula_checks.h"
#include "support/ink_boxes.h"

#include "detail/detail_page_a.h"
#include "detail/page_colours.h"
#include "dialogs/Unit7.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <map>
#include <optional>
#include <span>
#include <sstream>

namespace {

using detail::DetailDrawing;
using detail::DrawnPiece;

struct Medium {
    const char* name;
    bool paper;
    int x0;
    int start;        // the cursor's first value
    double xs = 0.5;  // the paper's scale as the pane halves it, and its font factor
    double fs1 = 0.86;
};
const Medium kScreen{"screen", false, 30, 60};
const Medium kPaper{"paper A4", true, 690, 265};
const Medium kPaperA3{"paper A3", true, 690, 265, 0.705, 1.2126};
const Medium kMedia[] = {kScreen, kPaper};

// The rows of the formulas from the cursor's first value: blocks 1 to 3, the
// two lines of block 4, blocks 5 to 8.
constexpr int kRowBlock1 = -11, kRowBlock2 = 45, kRowBlock3 = 88, kRowBlock4Line1 = 135, kRowBlock4Line2 = 175,
              kRowBlock5 = 227, kRowBlock6 = 271, kRowBlock7 = 349, kRowBlock8 = 398;

class PercentMethodTest : public DetailTest {
protected:
    void SetUp() override {
        DetailTest::SetUp();
        configure(Configuration::LvL1C1);
        percentTexts();
    }
    // The texts a complete percent-method calculation leaves: 6.6 kV, 12.5 kA,
    // a 500 kVA transformer of 4 %, 50 kvar with a 6 % reactor, In 2500 mA.
    void percentTexts() {
        TForm1& f = *Form1;
        f.patternATexts.st_vs = "6.6"_q;
        f.patternATexts.st_Is = "12.5"_q;
        f.patternATexts.st_n = "5"_q;
        f.patternATexts.st_pctZs5 = "35.0"_q;
        f.patternATexts.st_pctX = "4"_q;
        f.patternATexts.st_PT = "500"_q;
        f.patternATexts.st_pctZT5 = "400.0"_q;
        f.patternATexts.st_pctZST5 = "435.0"_q;
        f.patternATexts.st_Qc1 = "50"_q;
        f.patternATexts.st_pctL1 = "6"_q;
        f.patternATexts.st_pctZLC5 = "2263.5"_q;
        f.patternATexts.st_pctα = "0.839"_q;
        f.patternATexts.st_In = "2500.0"_q;
        f.patternATexts.st_pctI5 = "2097"_q;
        f.patternATexts.st_pctZTLC5 = "2663"_q;
        f.patternATexts.st_pctV5 = "2.0"_q;
        f.patternATexts.st_pctII5 = "657"_q;
        f.patternATexts.st_pctIII5 = "1440.1"_q;
    }
    // The whole page on one medium (A4 paper at 600 dpi), as its log.
    std::vector<DrawnPiece> draw(const Medium& m) {
        platform::Recording rec(m.paper ? QSize(600, 600) : QSize(96, 96));
        return draw(m, rec);
    }
    // The same, recorded on `rec` as well.
    std::vector<DrawnPiece> draw(const Medium& m, platform::Recording& rec) {
        platform::Canvas canvas(&rec);
        DetailDrawing d = m.paper ? DetailDrawing::onPaper(canvas, detail::kPageAPaper, m.xs, m.xs, m.fs1)
                                  : DetailDrawing::onScreen(canvas, detail::kPageAScreen);
        std::vector<DrawnPiece> log;
        d.setLog(&log);
        detail::drawDetailPageA(d, patternAWorkings(*Form1));
        return log;
    }
};

bool isText(const DrawnPiece& p) { return p.kind == DrawnPiece::Kind::Text; }

// The dx of the text `text` drawn on formula row `row` at dy, if any.
std::optional<double> dxOf(const std::vector<DrawnPiece>& log, const Medium& m, const QString& text, int row,
                           double dy) {
    for (const DrawnPiece& p : log) {
        if (isText(p) && p.text == text && p.cursor == m.start + row && p.at.y() == p.cursor + dy)
            return p.at.x() - m.x0;
    }
    return std::nullopt;
}

// Every formula row's values, in drawing order with their colours, and the
// units after them: what each formula inserts, the same on both media.
struct RowValues {
    int row;
    std::string values;
    bool operator==(const RowValues&) const = default;
};
std::ostream& operator<<(std::ostream& out, const RowValues& r) { return out << r.row << ": " << r.values; }

TEST_F(PercentMethodTest, ValuesOfEachFormulaRowWithinTheirBarsAndClearOfTheFormula) {
    // "n:" marks the order's green; the units are black.
    const std::vector<RowValues> expected = {
        {kRowBlock1, "6.6 12.5 n:5 35.0 [％]"},    {kRowBlock2, "4 500 n:5 400.0 [％]"},
        {kRowBlock3, "35.0 400.0 435.0 [％]"},     {kRowBlock4Line2, "50 6 6 n:5 n:5 2263.5 [％]"},
        {kRowBlock5, "2263.5 435.0 2263.5 0.839"}, {kRowBlock6, "2500.0 0.839 2097 [ mA ]"},
        {kRowBlock7, "400.0 2263.5 2663 [％]"},    {kRowBlock8, "6.6 2663 2.0 657 [ mA ]"},
    };
    for (const Medium& m : kMedia) {
        SCOPED_TRACE(m.name);
        platform::Recording rec(m.paper ? QSize(600, 600) : QSize(96, 96));
        const std::vector<DrawnPiece> log = draw(m, rec);
        std::vector<RowValues> found;
        for (const DrawnPiece& p : log) {
            const int row = p.cursor - m.start;
            if (!isText(p) || row > kRowBlock8) continue;
            const bool unit = p.colour == detail::colours::kBlack && p.text.startsWith(u" [");
            if (!unit && !formula_checks::isValueColour(p.colour)) continue;
            if (found.empty() || found.back().row != row) found.push_back({row, {}});
            std::string& values = found.back().values;
            if (!values.empty() && !unit) values += ' ';
            if (p.colour == detail::colours::kOrder) values += "n:";
            values += p.text.toStdString();
        }
        EXPECT_EQ(found, expected);
        EXPECT_EQ(formula_checks::valuesOffTheirBars(log), std::vector<std::string>{});
        // The screen sets the padded rows glyph by glyph: the blank runs leave
        // the values their room.
        if (!m.paper) {
            EXPECT_EQ(formula_checks::valuesOverFormulaGlyphs(rec), std::vector<std::string>{});
        }
    }
}

// The inked box of the character at `index` of a formula piece, read from the
// recording: on screen each character is a text of its own at 6 pixels a byte;
// on paper the piece is one text, and the other characters are painted as
// blanks of their own width.
QRect inkOfCharacter(const platform::Recording& rec, const Medium& m, const DrawnPiece& piece, qsizetype index) {
    for (const platform::CanvasElement& e : rec.elements) {
        if (e.shape != platform::Shape::Text) continue;
        if (!m.paper) {
            const QPoint at = piece.device + QPoint(6 * detail::byteLength(piece.text.left(index)), 0);
            if (e.p1 == at && e.text == piece.text.mid(index, 1)) return ink::textInk(e);
            continue;
        }
        if (e.p1 != piece.device || e.text != piece.text) continue;
        platform::CanvasElement one = e;
        for (qsizetype i = 0; i < one.text.size(); ++i)
            if (i != index) one.text[i] = detail::byteLength(one.text.mid(i, 1)) == 2 ? QChar(0x3000) : QChar(u' ');
        return ink::textInk(one);
    }
    ADD_FAILURE() << "no character " << index << " of " << piece;
    return QRect();
}

std::string box(const QRect& r) {
    std::ostringstream out;
    out << '(' << r.left() << ',' << r.top() << ")-(" << r.right() << ',' << r.bottom() << ')';
    return out.str();
}

// The first text piece `text` drawn on formula row `row`.
const DrawnPiece* pieceOn(const std::vector<DrawnPiece>& log, const Medium& m, int row, const QString& text) {
    for (const DrawnPiece& p : log)
        if (isText(p) && p.cursor == m.start + row && p.text == text) return &p;
    ADD_FAILURE() << "no \"" << text.toStdString() << "\" on row " << row;
    return nullptr;
}

TEST_F(PercentMethodTest, ExponentOfTheDenominatorsTenStandsAtItsUpperRight) {
    // ％Ｚs5's denominator ends in "×10³" just under the fraction bar, with
    // the "×" of "× n" close after it: the "3" stands right of the "0" and
    // left of that "×", each with a clear dot between, below the bar's row
    // with a clear row between, and raised over the "0"'s upper part.
    for (const Medium& m : {kScreen, kPaper, kPaperA3}) {
        SCOPED_TRACE(m.name);
        platform::Recording rec(m.paper ? QSize(600, 600) : QSize(96, 96));
        const std::vector<DrawnPiece> log = draw(m, rec);
        const QString exponentText = m.paper ? "3"_q : "                     　　　　　        3"_q;
        const QString tenText = m.paper ? "×10"_q : "          Ｐ            3×   ×    ×10"_q;
        const QString timesText = m.paper ? "×"_q : "％Ｚ  =        ×ｎ =                    ×   ="_q;
        const DrawnPiece* exponent = pieceOn(log, m, kRowBlock1, exponentText);
        const DrawnPiece* ten = pieceOn(log, m, kRowBlock1, tenText);
        const DrawnPiece* times = nullptr;  // the "×" of "× n" on the formula's own row
        for (const DrawnPiece& p : log)
            if (isText(p) && p.cursor == m.start + kRowBlock1 && p.text == timesText && p.at.y() == p.cursor)
                times = &p;
        const DrawnPiece* bar = nullptr;  // the second bar, the long one
        for (const DrawnPiece& p : log)
            if (!isText(p) && p.cursor == m.start + kRowBlock1 && p.at.y() == p.to.y()) bar = &p;
        ASSERT_TRUE(exponent && ten && times && bar);

        const QRect three = inkOfCharacter(rec, m, *exponent, exponent->text.size() - 1);
        const QRect zero = inkOfCharacter(rec, m, *ten, ten->text.size() - 1);
        const QRect cross = inkOfCharacter(rec, m, *times, times->text.lastIndexOf(u'×'));
        SCOPED_TRACE("3 " + box(three) + ", 0 " + box(zero) + ", × " + box(cross) + ", bar to " +
                     std::to_string(bar->deviceTo.x()) + " on row " + std::to_string(bar->device.y()));
        EXPECT_GT(three.left(), zero.right() + 1);
        EXPECT_LT(three.right() + 1, cross.left());
        EXPECT_GT(three.top(), bar->device.y() + 1);
        EXPECT_GT(three.left(), bar->deviceTo.x());
        EXPECT_LT(three.top(), zero.top());
        EXPECT_GT(three.bottom(), zero.top());
        EXPECT_LT(three.bottom(), zero.bottom() - zero.height() / 3);
    }
}

TEST_F(PercentMethodTest, ExponentsOfTheNumeratorsTensStandRightOfTheirZero) {
    // The "3" of each numerator's "10³" stands raised at the right of the last
    // "0", its inked box clear of that "0"'s, on every medium.
    struct Case {
        const char* name;
        int row;
        const char16_t* screenExponent;
        const char16_t* screenTen;
        const char16_t* paperExponent;
        const char16_t* paperTen;
        qsizetype screenZero, paperZero;  // the index of the "0" in the ten's piece; -1: its last character
    };
    const Case cases[] = {
        {"％Ｚs5", kRowBlock1, u"                     \u3000\u3000    \u3000    3",
         u"         100Ｐ           100×10×10", u" 3", u"100×10×10", -1, -1},
        {"％ＺT5", kRowBlock2, u"                     \u3000\u3000      \u3000  3",
         u"        ％ＸＰ              ×10×10", u" 3", u"×10×10", -1, -1},
        {"％ＺLC5", kRowBlock4Line2, u"                    3", u"          100×10×10       100", u"3", u"100×10×10", 18,
         -1},
        {"I'5", kRowBlock8, u"                     \u3000\u3000         3", u"           Ｐ ×％Ｖ         10×10 ×",
         u"3", u"10×10 ×", 29, 4},
    };
    for (const Medium& m : {kScreen, kPaper, kPaperA3}) {
        platform::Recording rec(m.paper ? QSize(600, 600) : QSize(96, 96));
        const std::vector<DrawnPiece> log = draw(m, rec);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(m.name) + " " + c.name);
            const DrawnPiece* exponent =
                pieceOn(log, m, c.row, QString::fromUtf16(m.paper ? c.paperExponent : c.screenExponent));
            const DrawnPiece* ten = pieceOn(log, m, c.row, QString::fromUtf16(m.paper ? c.paperTen : c.screenTen));
            ASSERT_TRUE(exponent && ten);
            const qsizetype zeroAt = m.paper ? c.paperZero : c.screenZero;
            const QRect three = inkOfCharacter(rec, m, *exponent, exponent->text.size() - 1);
            const QRect zero = inkOfCharacter(rec, m, *ten, zeroAt < 0 ? ten->text.size() - 1 : zeroAt);
            ASSERT_EQ(ten->text.at(zeroAt < 0 ? ten->text.size() - 1 : zeroAt), u'0');
            SCOPED_TRACE("3 " + box(three) + ", 0 " + box(zero));
            EXPECT_GT(three.left(), zero.right());
            EXPECT_LT(three.top(), zero.top());
            EXPECT_GE(three.bottom(), zero.top());
        }
    }
}

TEST_F(PercentMethodTest, RowsAndHeadingsFollowTheCursorSteps) {
    for (const Medium& m : kMedia) {
        SCOPED_TRACE(m.name);
        const std::vector<DrawnPiece> log = draw(m);
        // The rows that formula pieces, values and strokes are drawn on, in
        // drawing order, up to the outflow section (two rows below its rule).
        std::vector<int> rows;
        for (const DrawnPiece& p : log) {
            const int row = p.cursor - m.start;
            // (The frame draws its headers at the cursor's first value.)
            if (row != 0 && p.at.x() - m.x0 > -20 && (rows.empty() || rows.back() != row)) rows.push_back(row);
        }
        const int outflowRow = m.paper ? 398 + 34 - 8 + 25 : 398 + 34 - 4 + 25;
        EXPECT_EQ(rows, (std::vector<int>{kRowBlock1, kRowBlock2, kRowBlock3, kRowBlock4Line1, kRowBlock4Line2,
                                          kRowBlock5, kRowBlock6, kRowBlock7, kRowBlock8, outflowRow}));

        // Headings, sub-headings and the explanation at dx −27; the rules.
        std::vector<std::pair<QString, double>> headings;
        std::vector<double> rules;
        for (const DrawnPiece& p : log) {
            if (isText(p) && p.at.x() - m.x0 == -27) headings.emplace_back(p.text, p.at.y() - m.start);
            if (!isText(p) && p.colour == detail::colours::kGrey) rules.push_back(p.at.y() - m.start);
        }
        const QColor sub = detail::colours::kSubHeading;
        EXPECT_EQ(headings,
                  (std::vector<std::pair<QString, double>>{
                      {"１、高圧進相コンデンサによる高調波発生電流の吸収効果"_q, -54},
                      {"　　受電点から見た電源側の第５次高調波インピーダンス"_q, -39},
                      {"　　動力変圧器の第５次高調波インピーダンス"_q, 16},
                      {"　　動力変圧器の低圧側から見た電力系統側の第５次高調波インピーダンス"_q, 73},
                      {"　　直列リアクトル付進相コンデンサの第５次高調波インピーダンス"_q, 107},
                      {"　　直列リアクトル付進相コンデンサへの分流によるの第５次高調波流出電流の低減率"_q, 203},
                      {"　　直列リアクトル付進相コンデンサへの分流を加味した第５次高調波流出電流"_q, 257},
                      {"２、電力系統からの進相コンデンサへの流入"_q, 294},
                      {"　　高圧系統の高調波電圧含有率(5次=2%,7次=1%)より％Ｖ5を2％とし、電力系統から"_q, 308},
                      {"　　直列リアクトル付進相コンデンサへの流入を加味した第５次高調波電流を求める。"_q, 321},
                      {"　　動力変圧器と直列リアクトル付進相コンデンサの第５次高調波インピーダンス"_q, 334},
                      {"　　電力系統から直列リアクトル付進相コンデンサに流入する第５次高調波電流"_q, 370},
                      {"３、需要家から配電系統に流出する第５次高調波電流"_q, 432},
                  }));
        for (const DrawnPiece& p : log) {
            if (isText(p) && p.at.x() - m.x0 == -27) {
                EXPECT_EQ(p.colour, p.text.startsWith(u"　　") ? sub : detail::colours::kBlack) << p;
            }
        }
        // The page's top rule, the inflow section's and the outflow section's.
        EXPECT_EQ(rules, (std::vector<double>{-59, 290, 427}));
    }
    // On screen the rows stand at pixels 49 to 458.
    const std::vector<DrawnPiece> log = draw(kScreen);
    std::vector<int> mainRows;
    for (const DrawnPiece& p : log) {
        if (isText(p) && p.at.x() == 30 && p.at.y() == p.cursor && p.points == 9 && p.device.y() < 440 + 20)
            mainRows.push_back(p.device.y());
    }
    EXPECT_EQ(mainRows, (std::vector<int>{49, 105, 148, 195, 235, 287, 331, 409, 458}));
}

TEST_F(PercentMethodTest, StrokesOfEachMedium) {
    // The number of bars and of brackets per formula row, the same on both
    // media; a bar lies on the bar row and a bracket's stem spans it 12 units
    // up and down.
    struct Strokes {
        int row;
        int bars;
        int brackets;
        bool operator==(const Strokes&) const = default;
    };
    const std::vector<Strokes> expected = {
        {kRowBlock1, 2, 0},      {kRowBlock2, 2, 0}, {kRowBlock4Line1, 4, 4},
        {kRowBlock4Line2, 4, 4}, {kRowBlock5, 2, 0}, {kRowBlock8, 2, 0},
    };
    for (const Medium& m : kMedia) {
        SCOPED_TRACE(m.name);
        const double barRow = m.paper ? 6 : 5;
        std::vector<Strokes> found;
        for (const DrawnPiece& p : draw(m)) {
            const int row = p.cursor - m.start;
            if (isText(p) || p.colour != detail::colours::kBlack || row > kRowBlock8) continue;
            if (found.empty() || found.back().row != row) found.push_back({row, 0, 0});
            if (p.at.y() == p.to.y()) {
                EXPECT_EQ(p.at.y() - p.cursor, barRow) << p;
                EXPECT_LT(p.at.x(), p.to.x()) << p;
                ++found.back().bars;
            } else if (p.at.x() == p.to.x()) {
                EXPECT_EQ(p.at.y() - p.cursor, barRow - 12) << p;
                EXPECT_EQ(p.to.y() - p.cursor, barRow + 12) << p;
                ++found.back().brackets;
            }
        }
        EXPECT_EQ(found, expected);
    }
}

// The running shift of each table for values of 0 to 10 bytes; K: the shift
// that the value before left stays.
constexpr int K = detail::keeps;
struct ShiftRow {
    int bytes;
    int A, A2, N, X, P, Q, R, R2;
};
constexpr ShiftRow kShiftRows[] = {
    {0, 0, K, K, 0, 0, K, K, K},      {1, 0, 0, 0, -1, -6, -7, 0, 0},   {2, 4, 4, 4, 0, 0, -4, 0, 2},
    {3, 7, 7, K, 2, 2, 0, 2, 5},      {4, 11, 11, K, 7, 7, 4, 2, 8},    {5, 11, 11, K, 14, 10, 7, 2, 8},
    {6, 11, 11, K, 17, 13, 10, 2, 8}, {7, 11, 11, K, 20, 16, 13, 2, 8}, {8, 11, 11, K, 0, 0, 16, 2, 8},
    {9, 11, 11, K, 0, 0, 19, 2, 8},   {10, 11, 11, K, 0, 0, 19, 2, 8},
};

// Where a text is drawn: its row and dy per medium.
struct Spot {
    int row;
    double screenDy, paperDy;
};
// One table's subject value, the texts around it, and where the shift it
// leaves shows.
struct ShiftProbe {
    const char* table;
    int ShiftRow::*column;
    QString detail::PatternATexts::*subject;
    std::vector<Spot> own;  // where the subject itself stands
    // Sets the other texts: those before the subject leave `before`, those
    // after it let the shift it leaves show at `follower` (a text drawn by the
    // running shift), or there is no follower on that medium.
    std::function<void(TForm1&)> setUp;
    int before;
    QString follower;
    std::optional<Spot> screenFollower, paperFollower;
};

TEST_F(PercentMethodTest, ShiftTablesByByteLength) {
    // The current of block 8 stands at its base less the running shift when
    // the receiving voltage there is empty and keeps the shift.
    const Spot inflowCurrent{kRowBlock8, 0, 0};
    // Empties every tabled value after block 4's capacity, so that its shift
    // (or the one it keeps) reaches block 8.
    const auto emptyAfterCapacity = [](TForm1& f) {
        f.patternATexts.st_n.clear();
        f.patternATexts.st_In.clear();
        f.patternATexts.st_pctα.clear();
        f.patternATexts.st_vs.clear();
    };
    const ShiftProbe probes[] = {
        // The receiving voltage of block 1; a three-byte order after it keeps
        // its shift on screen.
        {"A",
         &ShiftRow::A,
         &detail::PatternATexts::st_vs,
         {{kRowBlock1, 10, 8}},
         [](TForm1& f) { f.patternATexts.st_n = "XYZ"_q; },
         0,
         "XYZ"_q,
         Spot{kRowBlock1, 0, 0},
         std::nullopt},
        // The order of block 1 (screen only; paper does not shift it), after
        // "6.6" with its 7.
        {"N",
         &ShiftRow::N,
         &detail::PatternATexts::st_n,
         {{kRowBlock1, 0, 0}},
         [](TForm1&) {},
         7,
         {},
         std::nullopt,
         std::nullopt},
        {"X",
         &ShiftRow::X,
         &detail::PatternATexts::st_pctX,
         {{kRowBlock2, -10, -8}},
         [](TForm1&) {},
         0,
         {},
         std::nullopt,
         std::nullopt},
        // The transformer capacity: its shift reaches block 8 through the
        // empty order and everything after it.
        {"P",
         &ShiftRow::P,
         &detail::PatternATexts::st_PT,
         {{kRowBlock2, 10, 8}},
         [&](TForm1& f) {
             emptyAfterCapacity(f);
             f.patternATexts.st_Qc1.clear();
             f.patternATexts.st_pctL1.clear();
         },
         0,
         "657"_q,
         inflowCurrent,
         inflowCurrent},
        // The capacity after the transformer's "123" (2).
        {"Q",
         &ShiftRow::Q,
         &detail::PatternATexts::st_Qc1,
         {{kRowBlock4Line2, 10, 8}},
         [&](TForm1& f) {
             f.patternATexts.st_PT = "123"_q;
             emptyAfterCapacity(f);
             f.patternATexts.st_pctL1.clear();
         },
         2,
         "657"_q,
         inflowCurrent,
         inflowCurrent},
        // The reactor, twice, after the capacity's "123456789" (19).
        {"R",
         &ShiftRow::R,
         &detail::PatternATexts::st_pctL1,
         {{kRowBlock4Line2, 10, 8}},
         [&](TForm1& f) {
             f.patternATexts.st_Qc1 = "123456789"_q;
             emptyAfterCapacity(f);
         },
         19,
         {},
         std::nullopt,
         std::nullopt},
        {"R2",
         &ShiftRow::R2,
         &detail::PatternATexts::st_pctL1,
         {{kRowBlock4Line2, -10, -8}},
         [&](TForm1& f) {
             f.patternATexts.st_Qc1 = "123456789"_q;
             emptyAfterCapacity(f);
         },
         19,
         "657"_q,
         inflowCurrent,
         inflowCurrent},
        // The receiving voltage of block 8, after the reactor's "12" (2).
        {"A2",
         &ShiftRow::A2,
         &detail::PatternATexts::st_vs,
         {{kRowBlock8, 10, 8}},
         [](TForm1& f) {
             f.patternATexts.st_pctL1 = "12"_q;
             f.patternATexts.st_n.clear();
             f.patternATexts.st_In.clear();
             f.patternATexts.st_pctα.clear();
         },
         2,
         "657"_q,
         inflowCurrent,
         inflowCurrent},
    };
    // A text stands at its base less the shift: for every length, the dx
    // plus the expected shift gives one and the same base.
    const QString letters = "ABCDEFGHIJ"_q;
    for (const ShiftProbe& probe : probes) {
        for (const Medium& m : kMedia) {
            if (probe.column == &ShiftRow::N && m.paper) continue;
            std::map<int, double> bases;  // per own spot, and -1 for the follower
            const auto sameBase = [&](int spot, double base) {
                const auto [it, first] = bases.emplace(spot, base);
                if (!first) {
                    EXPECT_EQ(base, it->second);
                }
            };
            for (const ShiftRow& r : kShiftRows) {
                const int entry = r.*probe.column;
                const int expected = entry == K ? probe.before : entry;
                SCOPED_TRACE(::testing::Message() << probe.table << ", " << r.bytes << " bytes, " << m.name);
                percentTexts();
                probe.setUp(*Form1);
                const QString subject = letters.left(r.bytes);
                Form1->patternATexts.*probe.subject = subject;
                const std::vector<DrawnPiece> log = draw(m);
                if (r.bytes > 0) {
                    for (std::size_t i = 0; i < probe.own.size(); ++i) {
                        const Spot& s = probe.own[i];
                        const std::optional<double> dx = dxOf(log, m, subject, s.row, m.paper ? s.paperDy : s.screenDy);
                        ASSERT_TRUE(dx.has_value());
                        sameBase(static_cast<int>(i), *dx + expected);
                    }
                }
                const std::optional<Spot>& follower = m.paper ? probe.paperFollower : probe.screenFollower;
                if (follower) {
                    const std::optional<double> dx =
                        dxOf(log, m, probe.follower, follower->row, m.paper ? follower->paperDy : follower->screenDy);
                    ASSERT_TRUE(dx.has_value());
                    sameBase(-1, *dx + expected);
                }
            }
        }
    }
}

TEST_F(PercentMethodTest, MinimumCapacityReadsAsZeroPlacedByWhatWasEntered) {
    // Against a three-byte capacity, which is not shifted.
    struct Case {
        const char* entered;
        const char* shown;
        double offset;
    };
    const Case cases[] = {
        {"0.001", "0", -7},  // placed as the five bytes entered
        {"0.0010", "0.0010", -10},
        {"0", "0", 7},
        {"50", "50", 4},
    };
    for (const Medium& m : kMedia) {
        const double dy = m.paper ? 8 : 10;
        Form1->patternATexts.st_Qc1 = "500"_q;
        const std::optional<double> reference = dxOf(draw(m), m, "500"_q, kRowBlock4Line2, dy);
        ASSERT_TRUE(reference.has_value()) << m.name;
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.entered << ", " << m.name);
            Form1->patternATexts.st_Qc1 = QString::fromUtf8(c.entered);
            const std::vector<DrawnPiece> log = draw(m);
            const std::optional<double> dx = dxOf(log, m, QString::fromUtf8(c.shown), kRowBlock4Line2, dy);
            ASSERT_TRUE(dx.has_value());
            EXPECT_EQ(*dx - *reference, c.offset);
            if (std::string_view(c.entered) != c.shown) {
                EXPECT_FALSE(dxOf(log, m, QString::fromUtf8(c.entered), kRowBlock4Line2, dy));
            }
        }
    }
}

TEST_F(PercentMethodTest, OrderOfBlocksOneAndTwoMovesOnlyOnScreen) {
    // Each order against the one-byte "5" at the same places.
    struct Case {
        const char* order;
        double block1Screen, block2Screen;  // paper does not move them
        double block4;                      // "×ｎ－", by its own table on both media
    };
    // The value before it: "6.6" (7) in block 1, the capacity "12345" (10) in
    // block 2.
    const Case cases[] = {
        {"5", 0, 0, 0},
        {"12", -4, -4, -4},
        {"123", -7, -10, -7},  // a three-byte order keeps the shift before it
        {"12345", -7, -10, -11},
    };
    Form1->patternATexts.st_PT = "12345"_q;
    for (const Medium& m : kMedia) {
        Form1->patternATexts.st_n = "5"_q;
        const std::vector<DrawnPiece> reference = draw(m);
        const std::optional<double> block1 = dxOf(reference, m, "5"_q, kRowBlock1, 0);
        const std::optional<double> block2 = dxOf(reference, m, "5"_q, kRowBlock2, 0);
        const std::optional<double> block4 = dxOf(reference, m, "5"_q, kRowBlock4Line2, 0);
        ASSERT_TRUE(block1 && block2 && block4) << m.name;
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << c.order << ", " << m.name);
            const QString order = QString::fromUtf8(c.order);
            Form1->patternATexts.st_n = order;
            const std::vector<DrawnPiece> log = draw(m);
            EXPECT_EQ(dxOf(log, m, order, kRowBlock1, 0), *block1 + (m.paper ? 0 : c.block1Screen));
            EXPECT_EQ(dxOf(log, m, order, kRowBlock2, 0), *block2 + (m.paper ? 0 : c.block2Screen));
            EXPECT_EQ(dxOf(log, m, order, kRowBlock4Line2, 0), *block4 + c.block4);
            for (const DrawnPiece& p : log) {
                if (isText(p) && p.text == order && p.at.y() == p.cursor && p.cursor - m.start <= kRowBlock4Line2) {
                    EXPECT_EQ(p.colour, detail::colours::kOrder) << p;
                }
            }
        }
    }
}

TEST_F(PercentMethodTest, SubscriptsOfTheShareCarryTheOrderInBlack) {
    Form1->patternATexts.st_n = "7"_q;
    // The symbol each subscript belongs to, in drawing order: α of the share,
    // then α and Ｉ of the current after shunting.
    const std::pair<int, QString> owners[] = {{kRowBlock5, "α"_q}, {kRowBlock6, "α"_q}, {kRowBlock6, "Ｉ"_q}};
    for (const Medium& m : kMedia) {
        SCOPED_TRACE(m.name);
        const std::vector<DrawnPiece> log = draw(m);
        const auto onRow = [&](const DrawnPiece& p, int row) { return isText(p) && p.cursor - m.start == row; };
        std::vector<DrawnPiece> subscripts;
        for (const DrawnPiece& p : log) {
            if ((onRow(p, kRowBlock5) || onRow(p, kRowBlock6)) && p.text.endsWith(u'7') && p.points == 8) {
                EXPECT_EQ(p.colour, detail::colours::kBlack) << p;
                EXPECT_EQ(p.at.y() - p.cursor, 2) << p;
                subscripts.push_back(p);
            }
        }
        ASSERT_EQ(subscripts.size(), std::size(owners));
        // A symbol drawn as a piece of its own (α on paper, 12 points, 3 units
        // high) has its subscript the same distance to its right on both rows.
        // A symbol inside a padded formula text has its subscript padded to
        // the byte after it, from the same place.
        std::vector<double> afterOwnPiece;
        for (std::size_t i = 0; i < subscripts.size(); ++i) {
            const DrawnPiece& sub = subscripts[i];
            const auto& [row, symbol] = owners[i];
            SCOPED_TRACE(::testing::Message() << "subscript " << i);
            const DrawnPiece* own = nullptr;
            const DrawnPiece* padded = nullptr;
            for (const DrawnPiece& p : log) {
                if (!onRow(p, row) || p.points < 9 || p.italic) continue;
                if (p.text == symbol) own = &p;
                if (p.at.x() == sub.at.x() && p.at.y() == p.cursor && p.text.contains(symbol)) padded = &p;
            }
            if (own) {
                EXPECT_TRUE(m.paper);
                EXPECT_EQ(own->points, 12);
                EXPECT_EQ(own->at.y() - own->cursor, -3);
                EXPECT_EQ(sub.text, "7"_q);
                afterOwnPiece.push_back(sub.at.x() - own->at.x());
                continue;
            }
            ASSERT_NE(padded, nullptr);
            const QString before = padded->text.left(padded->text.indexOf(symbol) + symbol.size());
            EXPECT_EQ(sub.text, QString(detail::byteLength(before), u' ') + "7"_q);
        }
        if (m.paper) {
            ASSERT_EQ(afterOwnPiece.size(), 2u);
            EXPECT_GT(afterOwnPiece[0], 0);
            EXPECT_EQ(afterOwnPiece[0], afterOwnPiece[1]);
        }
    }
}

TEST_F(PercentMethodTest, EmptyValuesKeepTheRunningShift) {
    // Where block 8's current stands shows the running shift that reaches it.
    struct Case {
        const char* what;
        std::function<void(TForm1&)> change;
        int shift;  // of block 8
    };
    const Case cases[] = {
        {"receiving voltage empty: the share's 11", [](TForm1& f) { f.patternATexts.st_vs.clear(); }, 11},
        {"share empty too: the current In's",
         [](TForm1& f) {
             f.patternATexts.st_vs.clear();
             f.patternATexts.st_pctα.clear();
             f.patternATexts.st_In = "25"_q;
         },
         4},
        {"In empty too: the order's",
         [](TForm1& f) {
             f.patternATexts.st_vs.clear();
             f.patternATexts.st_pctα.clear();
             f.patternATexts.st_In.clear();
             f.patternATexts.st_n = "12"_q;
         },
         4},
        {"order empty too: the reactor's",
         [](TForm1& f) {
             f.patternATexts.st_vs.clear();
             f.patternATexts.st_pctα.clear();
             f.patternATexts.st_In.clear();
             f.patternATexts.st_n.clear();
             f.patternATexts.st_pctL1 = "6.5"_q;  // R2: 5
         },
         5},
        {"reactor empty too: the capacity's",
         [](TForm1& f) {
             f.patternATexts.st_vs.clear();
             f.patternATexts.st_pctα.clear();
             f.patternATexts.st_In.clear();
             f.patternATexts.st_n.clear();
             f.patternATexts.st_pctL1.clear();
             f.patternATexts.st_Qc1 = "1000"_q;  // Q: 4
         },
         4},
        {"capacity empty too: the transformer's",
         [](TForm1& f) {
             f.patternATexts.st_vs.clear();
             f.patternATexts.st_pctα.clear();
             f.patternATexts.st_In.clear();
             f.patternATexts.st_n.clear();
             f.patternATexts.st_pctL1.clear();
             f.patternATexts.st_Qc1.clear();
             f.patternATexts.st_PT = "1000000"_q;  // P: 16
         },
         16},
    };
    for (const Case& c : cases) {
        for (const Medium& m : kMedia) {
            SCOPED_TRACE(::testing::Message() << c.what << ", " << m.name);
            const double denominator = m.paper ? 8 : 10;
            // The bases of the current and of the impedance under it, from
            // the complete texts, whose "6.6" shifts block 8 by 7.
            percentTexts();
            const std::vector<DrawnPiece> complete = draw(m);
            const std::optional<double> current = dxOf(complete, m, "657"_q, kRowBlock8, 0);
            const std::optional<double> impedance = dxOf(complete, m, "2663"_q, kRowBlock8, denominator);
            ASSERT_TRUE(current && impedance);
            c.change(*Form1);
            const std::vector<DrawnPiece> log = draw(m);
            EXPECT_EQ(dxOf(log, m, "657"_q, kRowBlock8, 0), *current + 7 - c.shift);
            EXPECT_EQ(dxOf(log, m, "2663"_q, kRowBlock8, denominator), *impedance + 7 - c.shift);
            // The unit follows the current's base at 6 a byte, without the shift.
            EXPECT_EQ(dxOf(log, m, " [ mA ]"_q, kRowBlock8, 0), *current + 7 + 18);
        }
    }
}

TEST_F(PercentMethodTest, ReceivingVoltageShiftsTheFourValuesOfTheInflowCurrent) {
    struct Case {
        const char* vs;
        int shift;
    };
    const Case cases[] = {{"22", 4}, {"66", 4}, {"6.6", 7}, {"3.3", 7}};
    for (const Case& c : cases) {
        for (const Medium& m : kMedia) {
            SCOPED_TRACE(::testing::Message() << c.vs << ", " << m.name);
            const double numerator = m.paper ? -8 : -10, denominator = m.paper ? 8 : 10;
            // The bases of the four values, from the complete texts, whose
            // "6.6" shifts them by 7.
            percentTexts();
            const std::vector<DrawnPiece> complete = draw(m);
            const std::optional<double> voltage = dxOf(complete, m, "6.6"_q, kRowBlock8, denominator);
            const std::optional<double> impedance = dxOf(complete, m, "2663"_q, kRowBlock8, denominator);
            const std::optional<double> rate = dxOf(complete, m, "2.0"_q, kRowBlock8, numerator);
            const std::optional<double> current = dxOf(complete, m, "657"_q, kRowBlock8, 0);
            ASSERT_TRUE(voltage && impedance && rate && current);
            const QString vs = QString::fromUtf8(c.vs);
            Form1->patternATexts.st_vs = vs;
            Form1->patternATexts.st_pctII5 = "1234"_q;
            const std::vector<DrawnPiece> log = draw(m);
            EXPECT_EQ(dxOf(log, m, vs, kRowBlock8, denominator), *voltage + 7 - c.shift);
            EXPECT_EQ(dxOf(log, m, "2663"_q, kRowBlock8, denominator), *impedance + 7 - c.shift);
            EXPECT_EQ(dxOf(log, m, "2.0"_q, kRowBlock8, numerator), *rate + 7 - c.shift);
            EXPECT_EQ(dxOf(log, m, "1234"_q, kRowBlock8, 0), *current + 7 - c.shift);
            EXPECT_EQ(dxOf(log, m, " [ mA ]"_q, kRowBlock8, 0), *current + 7 + 24);
        }
    }
}

TEST_F(PercentMethodTest, CalculationWithAnotherContentRateStillExplainsTwoPercent) {
    completeInputs();
    Form1->Edit14->setText("500"_q);
    Form1->Edit19->setText("4"_q);
    Form7->Edit1->setText("3.5"_q);
    platform::Recording rec;
    Form1->Image16->canvas().setRecording(&rec);
    calculate();
    Form1->Image16->canvas().setRecording(nullptr);
    ASSERT_TRUE(Form1->patternAComplete);
    EXPECT_EQ(Form1->patternATexts.st_pctV5, "3.5"_q);
    // The rate in use stands over block 8's bar where a rate of the same
    // length would, and the calculation's own picture draws it there; the
    // explanation names 2 % all the same.
    const std::vector<DrawnPiece> log = draw(kScreen);
    const auto pieceOf = [&](const std::vector<DrawnPiece>& in, const QString& text) -> const DrawnPiece* {
        for (const DrawnPiece& p : in)
            if (isText(p) && p.text == text && p.cursor - kScreen.start == kRowBlock8 && p.at.y() < p.cursor) return &p;
        return nullptr;
    };
    const DrawnPiece* rate = pieceOf(log, "3.5"_q);
    ASSERT_NE(rate, nullptr);
    Form1->patternATexts.st_pctV5 = "2.0"_q;
    const std::vector<DrawnPiece> usual = draw(kScreen);
    const DrawnPiece* usualRate = pieceOf(usual, "2.0"_q);
    ASSERT_NE(usualRate, nullptr);
    EXPECT_EQ(rate->at, usualRate->at);
    bool rateDrawn = false;
    for (const platform::CanvasElement& e : rec.elements) rateDrawn |= e.text == u"3" && e.p1 == rate->device;
    EXPECT_TRUE(rateDrawn);
    const QString explanation = "　　高圧系統の高調波電圧含有率(5次=2%,7次=1%)より％Ｖ5を2％とし、電力系統から"_q;
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [&](const DrawnPiece& p) { return p.text == explanation; }), 1);
}

// Pictures for a person to look at: Image16 after a real calculation and page
// 2 printed on A4, when SELVANE_SCREENSHOTS names a folder.
TEST_F(PercentMethodTest, PicturesOfARealCalculation) {
    if (screenshotFolder().isEmpty()) GTEST_SKIP() << "set SELVANE_SCREENSHOTS to keep the pictures";
    completeInputs();
    Form1->Edit14->setText("500"_q);
    Form1->Edit19->setText("4"_q);
    calculate();
    ASSERT_TRUE(Form1->patternAComplete);
    const QDir out(screenshotFolder());
    Form1->Image16->image().save(out.filePath("image16_LvL1C1.png"));
    QTemporaryDir dir;
    const QString file = dir.filePath("a4.pdf");
    printJob(file, QPageSize::A4, [] { Form1->Button52->click(); });
    QFile::copy(file, out.filePath("LvL1C1_a4.pdf"));
    pdf::render(file, 2, 150).save(out.filePath("LvL1C1_a4_page2.png"));
}

}  // namespace

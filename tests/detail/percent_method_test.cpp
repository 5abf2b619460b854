// The percent-method sections of the detailed page of pattern A on screen and
// on paper: the padded rows with their blank runs, where the cursor steps put
// each formula row, the values placed by their running shifts, the strokes of
// each medium, and the texts that have edge cases of their own.
#include "detail_fixture.h"

#include "detail/detail_page_a.h"
#include "detail/page_colours.h"
#include "dialogs/Unit7.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>
#include <span>

namespace {

using detail::DetailDrawing;
using detail::DrawnPiece;

struct Medium {
    const char* name;
    bool paper;
    int x0;
    int start;  // the cursor's first value
};
const Medium kScreen{"screen", false, 30, 60};
const Medium kPaper{"paper A4", true, 690, 265};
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
        f.st_vs = "6.6"_q;
        f.st_Is = "12.5"_q;
        f.st_n = "5"_q;
        f.st_pctZs5 = "35.0"_q;
        f.st_pctX = "4"_q;
        f.st_PT = "500"_q;
        f.st_pctZT5 = "400.0"_q;
        f.st_pctZST5 = "435.0"_q;
        f.st_Qc1 = "50"_q;
        f.st_pctL1 = "6"_q;
        f.st_pctZLC5 = "2263.5"_q;
        f.st_pctα = "0.839"_q;
        f.st_In = "2500.0"_q;
        f.st_pctI5 = "2097"_q;
        f.st_pctZTLC5 = "2663"_q;
        f.st_pctV5 = "2.0"_q;
        f.st_pctII5 = "657"_q;
        f.st_pctIII5 = "1440.1"_q;
    }
    // The whole page on one medium (A4 paper at 600 dpi), as its log.
    std::vector<DrawnPiece> draw(const Medium& m) {
        platform::Recording rec(m.paper ? QSize(600, 600) : QSize(96, 96));
        platform::Canvas canvas(&rec);
        DetailDrawing d = m.paper ? DetailDrawing::onPaper(canvas, detail::kPageAPaper, 0.5, 0.5, 0.86)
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

// The blank runs of a text as the piece tables write them: "21, 2W, 4" for 21
// spaces, 2 ideographic spaces and 4 spaces.
QString blankRuns(const QString& text) {
    QStringList runs;
    static const QRegularExpression blanks(QStringLiteral("( +|\u3000+)"));
    for (auto it = blanks.globalMatch(text); it.hasNext();) {
        const QString run = it.next().captured(0);
        runs << (run[0] == u' ' ? QString::number(run.size()) : QString::number(run.size()) + u'W');
    }
    return runs.join(QStringLiteral(", "));
}

// Every piece with blanks in it, on its formula row (from the cursor's first
// value), with the runs as the piece tables count them.
struct PaddedText {
    bool paper;
    int row;
    double dx, dy;
    int points;
    bool italic;
    const char* runs;    // the blank runs in order
    const char* glyphs;  // the text without its blanks
};
const PaddedText kPaddedTexts[] = {
    {false, -11, 6, -16, 9, false, "21, 2W, 4, 1W, 4", "3"},
    {false, -11, 0, -10, 9, false, "9, 11", "100Ｐ100×10×10"},
    {false, -11, 0, -8, 8, false, "14", "N"},
    {false, -11, 0, 0, 9, false, "2, 8, 1, 20, 3", "％Ｚ=×ｎ=×="},
    {false, -11, 0, 2, 8, false, "4", "S5"},
    {false, -11, 3, 0, 8, true, "6, 12, 25", "ｊｊｊ"},
    {false, -11, 0, 10, 9, false, "10, 12, 3, 4", "Ｐ3×××10"},
    {false, -11, 0, 12, 8, false, "12", "S"},
    {false, -11, 0, 8, 8, false, "23", "√"},
    {false, -11, 3, 2, 8, false, "21, 5W, 8", "3"},
    {true, -11, 211, -16, 9, false, "1", "3"},
    {true, -11, 0, 0, 9, false, "2, 8, 1", "％Ｚ=×ｎ="},
    {false, 45, 6, -16, 9, false, "21, 2W, 6, 1W, 2", "3"},
    {false, 45, 0, -10, 9, false, "8, 14", "％ＸＰ×10×10"},
    {false, 45, 0, -8, 8, false, "14", "N"},
    {false, 45, 0, 0, 9, false, "2, 8, 1, 20, 3", "％Ｚ=×ｎ=×="},
    {false, 45, 0, 2, 8, false, "4", "T5"},
    {false, 45, 3, 0, 8, true, "6, 12, 25", "ｊｊｊ"},
    {false, 45, 0, 10, 9, false, "10", "Ｐ"},
    {false, 45, 0, 12, 8, false, "12", "T"},
    {true, 45, 211, -16, 9, false, "1", "3"},
    {true, 45, 0, 0, 9, false, "2, 8, 1", "％Ｚ=×ｎ="},
    {true, 45, 0, 8, 9, false, "10", "Ｐ"},
    {true, 45, 8, 9, 8, false, "12", "T"},
    {false, 88, 0, 0, 9, false, "3, 1, 2, 1, 3, 4W, 3W, 2, 1W", "％Ｚ=％Ｚ＋％Ｚ=＋="},
    {false, 88, 0, 2, 8, false, "4, 6, 7", "ST5S5T5"},
    {false, 88, 3, 0, 8, true, "1, 11W, 3, 8, 9", "ｊｊｊ"},
    {true, 88, 0, 0, 9, false, "3, 1, 2, 1, 3", "％Ｚ=％Ｚ＋％Ｚ="},
    {false, 135, 4, -16, 9, false, "21, 2W, 5", "2"},
    {false, 135, 0, -10, 9, false, "10, 8, 9", "100Ｐ100％Ｌ"},
    {false, 135, 0, -8, 8, false, "15", "N"},
    {false, 135, 0, 0, 9, false, "3, 8, 13, 6", "％Ｚ=×××ｎ－"},
    {false, 135, 0, 2, 8, false, "4", "LC5"},
    {false, 135, 3, 0, 8, true, "1, 3W", "ｊ"},
    {false, 135, 0, 10, 9, false, "11, 7, 6", "Ｑ100－％Ｌ100"},
    {false, 135, 0, 12, 8, false, "13", "C"},
    {true, 135, 0, 0, 9, false, "3", "％Ｚ="},
    {false, 175, 4, -16, 9, false, "21, 2W, 9", "2"},
    {false, 175, 6, -16, 9, false, "20", "3"},
    {false, 175, 0, -10, 9, false, "10, 7", "100×10×10100"},
    {false, 175, 0, 0, 9, false, "7, 14, 11, 6, 2, 5", "=×××－="},
    {false, 175, 3, 0, 8, true, "1, 3W, 46", "ｊｊ"},
    {false, 175, 0, 10, 9, false, "26, 8", "100－100"},
    {true, 175, 0, 0, 9, false, "7", "="},
    {false, 227, 0, -8, 8, false, "15", "LC5"},
    {false, 227, 0, -10, 9, false, "11, 8", "％Ｚ"},
    {false, 227, 0, 0, 9, false, "2, 4, 1W, 6, 3W, 1, 7, 3W, 12", "α==="},
    {false, 227, 0, -10, 9, true, "29", "ｊ"},
    {false, 227, -2, 10, 9, true, "27, 8", "ｊｊ"},
    {false, 227, 0, 10, 9, false, "6, 3, 16", "％Ｚ＋％Ｚ＋"},
    {false, 227, 0, 12, 8, false, "10, 6", "ST5LC5"},
    {false, 271, 0, 0, 9, false, "2, 1, 1, 1, 2, 10, 2W, 8", "Ｉ=Ｉn×α=×="},
    {true, 271, 0, 0, 9, false, "2, 1, 1", "Ｉ=Ｉn×"},
    {true, 271, 110, 0, 9, false, "8, 2W, 4", "=×="},
    {false, 349, 0, 0, 9, false, "5, 1, 3, 1, 4, 4W, 1, 3W, 2, 1W", "％Ｚ=％Ｚ＋％Ｚ=＋="},
    {false, 349, 0, 2, 8, false, "4, 7, 8", "TLC5T5LC5"},
    {false, 349, 3, 0, 8, true, "1, 11W, 7, 9, 9", "ｊｊｊ"},
    {true, 349, 0, 0, 9, false, "5, 1, 3, 1, 4, 4W, 3W, 2, 1W", "％Ｚ=％Ｚ＋％Ｚ=＋="},
    {false, 398, 6, -16, 9, false, "21, 2W, 9", "3"},
    {false, 398, 0, -10, 9, false, "11, 1, 9, 1", "Ｐ×％Ｖ10×10×"},
    {false, 398, 0, -8, 8, false, "13, 6", "N5"},
    {false, 398, 0, 0, 9, false, "1, 1, 19, 17, 1", "Ｉ'==×1000="},
    {false, 398, 0, 2, 8, false, "2", "5"},
    {false, 398, 0, 10, 9, false, "8, 1, 9, 3", "3×Ｖ×％Ｚ3××"},
    {false, 398, 0, 12, 8, false, "13, 6", "STLC5"},
    {false, 398, 0, 8, 8, false, "7, 19", "√√"},
    {true, 398, 0, -8, 9, false, "11, 1", "Ｐ×％Ｖ"},
    {true, 398, 177, -8, 9, false, "1", "10×10×"},
    {true, 398, 0, 0, 9, false, "1, 1, 19, 17, 1", "Ｉ'==×1000="},
    {true, 398, 0, 2, 8, false, "2", "5"},
    {true, 398, 0, 8, 9, false, "8, 1", "3×Ｖ×％Ｚ"},
    {true, 398, 175, 8, 9, false, "3", "3××"},
};

TEST_F(PercentMethodTest, PaddedTextsKeepTheirBlankRuns) {
    for (const Medium& m : kMedia) {
        const std::vector<DrawnPiece> log = draw(m);
        for (const PaddedText& t : kPaddedTexts) {
            if (t.paper != m.paper) continue;
            SCOPED_TRACE(::testing::Message() << m.name << " row " << t.row << " at (" << t.dx << ", " << t.dy << ") "
                                              << t.points << "pt: " << t.glyphs);
            std::vector<const DrawnPiece*> found;
            for (const DrawnPiece& p : log) {
                if (isText(p) && p.cursor == m.start + t.row && p.at.x() == m.x0 + t.dx &&
                    p.at.y() == p.cursor + t.dy && p.points == t.points && p.italic == t.italic)
                    found.push_back(&p);
            }
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(blankRuns(found[0]->text), QString::fromUtf8(t.runs));
            EXPECT_EQ(QString(found[0]->text).remove(u' ').remove(u'\u3000'), QString::fromUtf8(t.glyphs));
            EXPECT_EQ(found[0]->colour, detail::colours::kBlack);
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

// A value or unit as placed: text, row, dx, dy and colour.
struct Placed {
    QString text;
    int row;
    double dx, dy;
    QColor colour;
    bool operator==(const Placed&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << '"' << p.text.toStdString() << "\" row " << p.row << " (" << p.dx << ", " << p.dy << ") "
               << p.colour.name().toStdString();
}

TEST_F(PercentMethodTest, ValuesOfACompleteCalculationOnEachMedium) {
    const QColor red = detail::colours::kRed, order = detail::colours::kOrder, black = detail::colours::kBlack;
    // Shifts: "6.6" 7 (block 1 by A, block 8 by A2, which serves all four
    // values there), "4" −1 (X), "500" 2 (P), "50" −4 (Q), "6" 0 (R, R2), "5"
    // 0 (N, A2), "2500.0" and "0.839" 11 (A2).
    const std::vector<Placed> screen = {
        {"6.6"_q, kRowBlock1, 163, 10, red},         {"12.5"_q, kRowBlock1, 192, 10, red},
        {"5"_q, kRowBlock1, 260, 0, order},          {"35.0"_q, kRowBlock1, 296, 0, red},
        {" [％]"_q, kRowBlock1, 320, 0, black},      {"4"_q, kRowBlock2, 151, -10, red},
        {"500"_q, kRowBlock2, 174, 10, red},         {"5"_q, kRowBlock2, 260, 0, order},
        {"400.0"_q, kRowBlock2, 296, 0, red},        {" [％]"_q, kRowBlock2, 326, 0, black},
        {"35.0"_q, kRowBlock3, 170, 0, red},         {"400.0"_q, kRowBlock3, 230, 0, red},
        {"435.0"_q, kRowBlock3, 296, 0, red},        {" [％]"_q, kRowBlock3, 326, 0, black},
        {"50"_q, kRowBlock4Line2, 90, 10, red},      {"6"_q, kRowBlock4Line2, 187, 10, red},
        {"6"_q, kRowBlock4Line2, 239, -10, red},     {"5"_q, kRowBlock4Line2, 273, 0, order},
        {"5"_q, kRowBlock4Line2, 300, 10, order},    {"2263.5"_q, kRowBlock4Line2, 344, 0, red},
        {" [％]"_q, kRowBlock4Line2, 380, 0, black}, {"2263.5"_q, kRowBlock5, 187, -10, red},
        {"435.0"_q, kRowBlock5, 172, 10, red},       {"2263.5"_q, kRowBlock5, 232, 10, red},
        {"0.839"_q, kRowBlock5, 314, 0, red},        {"2500.0"_q, kRowBlock6, 123, 0, red},
        {"0.839"_q, kRowBlock6, 187, 0, red},        {"2097"_q, kRowBlock6, 270, 0, red},
        {" [ mA ]"_q, kRowBlock6, 294, 0, black},    {"400.0"_q, kRowBlock7, 195, 0, red},
        {"2263.5"_q, kRowBlock7, 260, 0, red},       {"2663"_q, kRowBlock7, 326, 0, red},
        {" [％]"_q, kRowBlock7, 350, 0, black},      {"6.6"_q, kRowBlock8, 191, 10, red},
        {"2663"_q, kRowBlock8, 223, 10, red},        {"2.0"_q, kRowBlock8, 231, -10, red},
        {"657"_q, kRowBlock8, 309, 0, red},          {" [ mA ]"_q, kRowBlock8, 334, 0, black},
    };
    const std::vector<Placed> paper = {
        {"6.6"_q, kRowBlock1, 163, 8, red},          {"12.5"_q, kRowBlock1, 192, 8, red},
        {"5"_q, kRowBlock1, 265, 0, order},          {"35.0"_q, kRowBlock1, 296, 0, red},
        {" [％]"_q, kRowBlock1, 320, 0, black},      {"4"_q, kRowBlock2, 151, -8, red},
        {"500"_q, kRowBlock2, 174, 8, red},          {"5"_q, kRowBlock2, 265, 0, order},
        {"400.0"_q, kRowBlock2, 296, 0, red},        {" [％]"_q, kRowBlock2, 326, 0, black},
        {"35.0"_q, kRowBlock3, 171, 0, red},         {"400.0"_q, kRowBlock3, 230, 0, red},
        {"435.0"_q, kRowBlock3, 296, 0, red},        {" [％]"_q, kRowBlock3, 326, 0, black},
        {"50"_q, kRowBlock4Line2, 90, 8, red},       {"6"_q, kRowBlock4Line2, 190, 8, red},
        {"6"_q, kRowBlock4Line2, 239, -8, red},      {"5"_q, kRowBlock4Line2, 273, 0, order},
        {"5"_q, kRowBlock4Line2, 300, 8, order},     {"2263.5"_q, kRowBlock4Line2, 340, 0, red},
        {" [％]"_q, kRowBlock4Line2, 376, 0, black}, {"2263.5"_q, kRowBlock5, 195, -8, red},
        {"435.0"_q, kRowBlock5, 182, 8, red},        {"2263.5"_q, kRowBlock5, 235, 8, red},
        {"0.839"_q, kRowBlock5, 312, 0, red},        {"2500.0"_q, kRowBlock6, 123, 0, red},
        {"0.839"_q, kRowBlock6, 187, 0, red},        {"2097"_q, kRowBlock6, 250, 0, red},
        {" [ mA ]"_q, kRowBlock6, 274, 0, black},    {"400.0"_q, kRowBlock7, 198, 0, red},
        {"2263.5"_q, kRowBlock7, 263, 0, red},       {"2663"_q, kRowBlock7, 330, 0, red},
        {" [％]"_q, kRowBlock7, 350, 0, black},      {"6.6"_q, kRowBlock8, 193, 8, red},
        {"2663"_q, kRowBlock8, 225, 8, red},         {"2.0"_q, kRowBlock8, 233, -8, red},
        {"657"_q, kRowBlock8, 329, 0, red},          {" [ mA ]"_q, kRowBlock8, 354, 0, black},
    };
    for (const Medium& m : kMedia) {
        SCOPED_TRACE(m.name);
        std::vector<Placed> placed;
        for (const DrawnPiece& p : draw(m)) {
            const int row = p.cursor - m.start;
            if (!isText(p) || row > kRowBlock8) continue;
            if (p.colour == black && !p.text.startsWith(u" [")) continue;
            if (p.colour != black && p.colour != red && p.colour != order) continue;
            placed.push_back({p.text, row, p.at.x() - m.x0, p.at.y() - p.cursor, p.colour});
        }
        EXPECT_EQ(placed, m.paper ? paper : screen);
    }
}

TEST_F(PercentMethodTest, StrokesOfEachMedium) {
    // Bars (from, to) and the x of bracket stems, per formula row.
    struct Strokes {
        int row;
        std::vector<std::pair<double, double>> bars;
        std::vector<double> brackets;
        bool operator==(const Strokes&) const = default;
    };
    const std::vector<Strokes> screen = {
        {kRowBlock1, {{52, 89}, {136, 234}}, {}},
        {kRowBlock2, {{52, 89}, {136, 234}}, {}},
        {kRowBlock4Line1, {{58, 95}, {118, 176}, {207, 231}, {272, 284}}, {110, 182, 200, 290}},
        {kRowBlock4Line2, {{58, 128}, {153, 201}, {230, 254}, {296, 308}}, {146, 206, 224, 313}},
        {kRowBlock5, {{36, 136}, {156, 291}}, {}},
        {kRowBlock8, {{41, 143}, {166, 258}}, {}},
    };
    const std::vector<Strokes> paper = {
        {kRowBlock1, {{52, 91}, {139, 237}}, {}},
        {kRowBlock2, {{52, 91}, {139, 237}}, {}},
        {kRowBlock4Line1, {{58, 95}, {118, 176}, {207, 231}, {275, 287}}, {110, 182, 200, 294}},
        {kRowBlock4Line2, {{58, 128}, {153, 201}, {230, 254}, {297, 309}}, {146, 206, 224, 313}},
        {kRowBlock5, {{36, 136}, {156, 291}}, {}},
        {kRowBlock8, {{41, 143}, {166, 258}}, {}},
    };
    for (const Medium& m : kMedia) {
        SCOPED_TRACE(m.name);
        const double barRow = m.paper ? 6 : 5;
        std::vector<Strokes> found;
        for (const DrawnPiece& p : draw(m)) {
            const int row = p.cursor - m.start;
            if (isText(p) || p.colour != detail::colours::kBlack || row > kRowBlock8) continue;
            if (found.empty() || found.back().row != row) found.push_back({row, {}, {}});
            const double dx = p.at.x() - m.x0;
            if (p.at.y() == p.to.y()) {
                EXPECT_EQ(p.at.y() - p.cursor, barRow) << p;
                found.back().bars.emplace_back(dx, p.to.x() - m.x0);
            } else if (p.at.x() == p.to.x()) {
                // A bracket's stem spans the bar row 12 units up and down.
                EXPECT_EQ(p.at.y() - p.cursor, barRow - 12) << p;
                EXPECT_EQ(p.to.y() - p.cursor, barRow + 12) << p;
                found.back().brackets.push_back(dx);
            }
        }
        EXPECT_EQ(found, m.paper ? paper : screen);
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

// Where a text is drawn: its row, its base and dy per medium.
struct Spot {
    int row;
    double screenBase, screenDy, paperBase, paperDy;
};
// One table's subject value, the texts around it, and where the shift it
// leaves shows.
struct ShiftProbe {
    const char* table;
    int ShiftRow::*column;
    QString TForm1::*subject;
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
    const Spot inflowCurrent{kRowBlock8, 316, 0, 336, 0};
    // Empties every tabled value after block 4's capacity, so that its shift
    // (or the one it keeps) reaches block 8.
    const auto emptyAfterCapacity = [](TForm1& f) {
        f.st_n.clear();
        f.st_In.clear();
        f.st_pctα.clear();
        f.st_vs.clear();
    };
    const ShiftProbe probes[] = {
        // The receiving voltage of block 1; a three-byte order after it keeps
        // its shift on screen.
        {"A",
         &ShiftRow::A,
         &TForm1::st_vs,
         {{kRowBlock1, 170, 10, 170, 8}},
         [](TForm1& f) { f.st_n = "XYZ"_q; },
         0,
         "XYZ"_q,
         Spot{kRowBlock1, 260, 0, 0, 0},
         std::nullopt},
        // The order of block 1 (screen only; paper does not shift it), after
        // "6.6" with its 7.
        {"N",
         &ShiftRow::N,
         &TForm1::st_n,
         {{kRowBlock1, 260, 0, 265, 0}},
         [](TForm1&) {},
         7,
         {},
         std::nullopt,
         std::nullopt},
        {"X",
         &ShiftRow::X,
         &TForm1::st_pctX,
         {{kRowBlock2, 150, -10, 150, -8}},
         [](TForm1&) {},
         0,
         {},
         std::nullopt,
         std::nullopt},
        // The transformer capacity: its shift reaches block 8 through the
        // empty order and everything after it.
        {"P",
         &ShiftRow::P,
         &TForm1::st_PT,
         {{kRowBlock2, 176, 10, 176, 8}},
         [&](TForm1& f) {
             emptyAfterCapacity(f);
             f.st_Qc1.clear();
             f.st_pctL1.clear();
         },
         0,
         "657"_q,
         inflowCurrent,
         inflowCurrent},
        // The capacity after the transformer's "123" (2).
        {"Q",
         &ShiftRow::Q,
         &TForm1::st_Qc1,
         {{kRowBlock4Line2, 86, 10, 86, 8}},
         [&](TForm1& f) {
             f.st_PT = "123"_q;
             emptyAfterCapacity(f);
             f.st_pctL1.clear();
         },
         2,
         "657"_q,
         inflowCurrent,
         inflowCurrent},
        // The reactor, twice, after the capacity's "123456789" (19).
        {"R",
         &ShiftRow::R,
         &TForm1::st_pctL1,
         {{kRowBlock4Line2, 187, 10, 190, 8}},
         [&](TForm1& f) {
             f.st_Qc1 = "123456789"_q;
             emptyAfterCapacity(f);
         },
         19,
         {},
         std::nullopt,
         std::nullopt},
        {"R2",
         &ShiftRow::R2,
         &TForm1::st_pctL1,
         {{kRowBlock4Line2, 239, -10, 239, -8}},
         [&](TForm1& f) {
             f.st_Qc1 = "123456789"_q;
             emptyAfterCapacity(f);
         },
         19,
         "657"_q,
         inflowCurrent,
         inflowCurrent},
        // The receiving voltage of block 8, after the reactor's "12" (2).
        {"A2",
         &ShiftRow::A2,
         &TForm1::st_vs,
         {{kRowBlock8, 198, 10, 200, 8}},
         [](TForm1& f) {
             f.st_pctL1 = "12"_q;
             f.st_n.clear();
             f.st_In.clear();
             f.st_pctα.clear();
         },
         2,
         "657"_q,
         inflowCurrent,
         inflowCurrent},
    };
    const QString letters = "ABCDEFGHIJ"_q;
    for (const ShiftProbe& probe : probes) {
        for (const ShiftRow& r : kShiftRows) {
            const int entry = r.*probe.column;
            const int expected = entry == K ? probe.before : entry;
            for (const Medium& m : kMedia) {
                if (probe.column == &ShiftRow::N && m.paper) continue;
                SCOPED_TRACE(::testing::Message() << probe.table << ", " << r.bytes << " bytes, " << m.name);
                percentTexts();
                probe.setUp(*Form1);
                const QString subject = letters.left(r.bytes);
                Form1->*probe.subject = subject;
                const std::vector<DrawnPiece> log = draw(m);
                if (r.bytes > 0) {
                    for (const Spot& s : probe.own) {
                        const std::optional<double> dx = dxOf(log, m, subject, s.row, m.paper ? s.paperDy : s.screenDy);
                        ASSERT_TRUE(dx.has_value());
                        EXPECT_EQ(*dx, (m.paper ? s.paperBase : s.screenBase) - expected);
                    }
                }
                const std::optional<Spot>& follower = m.paper ? probe.paperFollower : probe.screenFollower;
                if (follower) {
                    const std::optional<double> dx =
                        dxOf(log, m, probe.follower, follower->row, m.paper ? follower->paperDy : follower->screenDy);
                    ASSERT_TRUE(dx.has_value());
                    EXPECT_EQ(*dx, (m.paper ? follower->paperBase : follower->screenBase) - expected);
                }
            }
        }
    }
}

TEST_F(PercentMethodTest, MinimumCapacityReadsAsZeroPlacedByWhatWasEntered) {
    struct Case {
        const char* entered;
        const char* shown;
        double dx;  // base 86 on both media
    };
    const Case cases[] = {
        {"0.001", "0", 86 - 7},  // placed as the five bytes entered
        {"0.0010", "0.0010", 86 - 10},
        {"0", "0", 86 + 7},
        {"50", "50", 86 + 4},
    };
    for (const Case& c : cases) {
        for (const Medium& m : kMedia) {
            SCOPED_TRACE(::testing::Message() << c.entered << ", " << m.name);
            Form1->st_Qc1 = QString::fromUtf8(c.entered);
            const std::vector<DrawnPiece> log = draw(m);
            const std::optional<double> dx =
                dxOf(log, m, QString::fromUtf8(c.shown), kRowBlock4Line2, m.paper ? 8 : 10);
            ASSERT_TRUE(dx.has_value());
            EXPECT_EQ(*dx, c.dx);
            if (std::string_view(c.entered) != c.shown) {
                EXPECT_FALSE(dxOf(log, m, QString::fromUtf8(c.entered), kRowBlock4Line2, m.paper ? 8 : 10));
            }
        }
    }
}

TEST_F(PercentMethodTest, OrderOfBlocksOneAndTwoMovesOnlyOnScreen) {
    struct Case {
        const char* order;
        double block1Screen, block2Screen;  // paper: 265 in both
        double block4;                      // "×ｎ－", by its own table on both media
    };
    // The value before it: "6.6" (7) in block 1, the capacity "12345" (10) in
    // block 2.
    const Case cases[] = {
        {"5", 260, 260, 273},
        {"12", 256, 256, 269},
        {"123", 253, 250, 266},  // a three-byte order keeps the shift before it
        {"12345", 253, 250, 262},
    };
    Form1->st_PT = "12345"_q;
    for (const Case& c : cases) {
        for (const Medium& m : kMedia) {
            SCOPED_TRACE(::testing::Message() << c.order << ", " << m.name);
            const QString order = QString::fromUtf8(c.order);
            Form1->st_n = order;
            const std::vector<DrawnPiece> log = draw(m);
            EXPECT_EQ(dxOf(log, m, order, kRowBlock1, 0), m.paper ? 265 : c.block1Screen);
            EXPECT_EQ(dxOf(log, m, order, kRowBlock2, 0), m.paper ? 265 : c.block2Screen);
            EXPECT_EQ(dxOf(log, m, order, kRowBlock4Line2, 0), c.block4);
            for (const DrawnPiece& p : log) {
                if (isText(p) && p.text == order && p.at.y() == p.cursor && p.cursor - m.start <= kRowBlock4Line2) {
                    EXPECT_EQ(p.colour, detail::colours::kOrder) << p;
                }
            }
        }
    }
}

TEST_F(PercentMethodTest, SubscriptsOfTheShareCarryTheOrderInBlack) {
    Form1->st_n = "7"_q;
    struct Expected {
        int row;
        double dx, dy;
        const char* text;
    };
    const Expected screen[] = {
        {kRowBlock5, 0, 2, "  7"}, {kRowBlock6, 0, 2, "               7"}, {kRowBlock6, 0, 2, "  7"}};
    const Expected paper[] = {{kRowBlock5, 10, 2, "7"}, {kRowBlock6, 93, 2, "7"}, {kRowBlock6, 0, 2, "  7"}};
    for (const Medium& m : kMedia) {
        SCOPED_TRACE(m.name);
        std::vector<std::tuple<int, double, double, QString>> found;
        for (const DrawnPiece& p : draw(m)) {
            const int row = p.cursor - m.start;
            if (isText(p) && (row == kRowBlock5 || row == kRowBlock6) && p.text.endsWith(u'7') && p.points == 8) {
                EXPECT_EQ(p.colour, detail::colours::kBlack) << p;
                found.emplace_back(row, p.at.x() - m.x0, p.at.y() - p.cursor, p.text);
            }
        }
        std::vector<std::tuple<int, double, double, QString>> expected;
        for (const Expected& e : m.paper ? std::span<const Expected>(paper) : std::span<const Expected>(screen))
            expected.emplace_back(e.row, e.dx, e.dy, QString::fromUtf8(e.text));
        EXPECT_EQ(found, expected);
        // On paper α is a piece of its own, 12 points, 3 units high.
        if (m.paper) {
            int alphas = 0;
            for (const DrawnPiece& p : draw(m)) {
                if (isText(p) && p.text == u"α") {
                    ++alphas;
                    EXPECT_EQ(p.points, 12);
                    EXPECT_EQ(p.at.y() - p.cursor, -3);
                }
            }
            EXPECT_EQ(alphas, 2);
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
        {"receiving voltage empty: the share's 11", [](TForm1& f) { f.st_vs.clear(); }, 11},
        {"share empty too: the current In's",
         [](TForm1& f) {
             f.st_vs.clear();
             f.st_pctα.clear();
             f.st_In = "25"_q;
         },
         4},
        {"In empty too: the order's",
         [](TForm1& f) {
             f.st_vs.clear();
             f.st_pctα.clear();
             f.st_In.clear();
             f.st_n = "12"_q;
         },
         4},
        {"order empty too: the reactor's",
         [](TForm1& f) {
             f.st_vs.clear();
             f.st_pctα.clear();
             f.st_In.clear();
             f.st_n.clear();
             f.st_pctL1 = "6.5"_q;  // R2: 5
         },
         5},
        {"reactor empty too: the capacity's",
         [](TForm1& f) {
             f.st_vs.clear();
             f.st_pctα.clear();
             f.st_In.clear();
             f.st_n.clear();
             f.st_pctL1.clear();
             f.st_Qc1 = "1000"_q;  // Q: 4
         },
         4},
        {"capacity empty too: the transformer's",
         [](TForm1& f) {
             f.st_vs.clear();
             f.st_pctα.clear();
             f.st_In.clear();
             f.st_n.clear();
             f.st_pctL1.clear();
             f.st_Qc1.clear();
             f.st_PT = "1000000"_q;  // P: 16
         },
         16},
    };
    for (const Case& c : cases) {
        for (const Medium& m : kMedia) {
            SCOPED_TRACE(::testing::Message() << c.what << ", " << m.name);
            percentTexts();
            c.change(*Form1);
            const std::vector<DrawnPiece> log = draw(m);
            EXPECT_EQ(dxOf(log, m, "657"_q, kRowBlock8, 0), (m.paper ? 336 : 316) - c.shift);
            EXPECT_EQ(dxOf(log, m, "2663"_q, kRowBlock8, m.paper ? 8 : 10), (m.paper ? 232 : 230) - c.shift);
            // The unit follows the current without the shift.
            EXPECT_EQ(dxOf(log, m, " [ mA ]"_q, kRowBlock8, 0), (m.paper ? 336 : 316) + 18);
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
            const QString vs = QString::fromUtf8(c.vs);
            Form1->st_vs = vs;
            Form1->st_pctII5 = "1234"_q;
            const std::vector<DrawnPiece> log = draw(m);
            const double numerator = m.paper ? -8 : -10, denominator = m.paper ? 8 : 10;
            EXPECT_EQ(dxOf(log, m, vs, kRowBlock8, denominator), (m.paper ? 200 : 198) - c.shift);
            EXPECT_EQ(dxOf(log, m, "2663"_q, kRowBlock8, denominator), (m.paper ? 232 : 230) - c.shift);
            EXPECT_EQ(dxOf(log, m, "2.0"_q, kRowBlock8, numerator), (m.paper ? 240 : 238) - c.shift);
            EXPECT_EQ(dxOf(log, m, "1234"_q, kRowBlock8, 0), (m.paper ? 336 : 316) - c.shift);
            EXPECT_EQ(dxOf(log, m, " [ mA ]"_q, kRowBlock8, 0), (m.paper ? 336 : 316) + 24);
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
    EXPECT_EQ(Form1->st_pctV5, "3.5"_q);
    // The calculation's own picture: the rate in use over block 8's bar,
    // shifted by the 7 of "6.6"; the explanation names 2 % all the same.
    bool rateDrawn = false;
    for (const platform::CanvasElement& e : rec.elements) {
        rateDrawn |= e.text == u"3" && e.p1 == QPoint(30 + 238 - 7, 60 + kRowBlock8 - 10);
    }
    EXPECT_TRUE(rateDrawn);
    const std::vector<DrawnPiece> log = draw(kScreen);
    EXPECT_EQ(dxOf(log, kScreen, "3.5"_q, kRowBlock8, -10), 238 - 7);
    EXPECT_EQ(dxOf(log, kScreen, "　　高圧系統の高調波電圧含有率(5次=2%,7次=1%)より％Ｖ5を2％とし、電力系統から"_q,
                   kRowBlock7 + 1, -42),
              -27);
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

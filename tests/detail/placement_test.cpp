// Placement of the written-out calculation texts: design units to pixels and
// printer dots, printed font sizes, the screen's fixed pitch, the running
// shift of values by their byte length, and bars, brackets and rules.
#include "detail/placement.h"
#include "detail/page_colours.h"
#include "platform/decimal.h"
#include "printing/page_scale.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using detail::Bracket;
using detail::DetailDrawing;
using detail::keeps;
using detail::ShiftTable;
using platform::CanvasElement;
using platform::Shape;

QString q(const char* text) { return QString::fromUtf8(text); }

// The halved scale of a job, as the paper drawing receives it.
double halvedScale(int dpi, int paperCode) {
    const printing::PageScale s = printing::scaleForJob(dpi, dpi, paperCode);
    return s.xs.halved().toDouble();
}

struct PaperPoint {
    const char* what;
    int dpi;
    int paper;
    double x, y;  // absolute design units
    QPoint dots;
};

TEST(DetailPlacement, PaperPutsDetailUnitsAtTenPointEightTimesTheHalvedScale) {
    const PaperPoint cases[] = {
        // The ends of the page's top rule and the closing note.
        {"A4 rule start", 600, platform::PaperA4, 665, 206, {3591, 1112}},
        {"A4 rule end", 600, platform::PaperA4, 1200, 206, {6480, 1112}},
        {"A4 note", 600, platform::PaperA4, 660, 731, {3564, 3947}},
        {"A4 method header", 600, platform::PaperA4, 1060, 189, {5724, 1021}},
        {"A3 rule start", 600, platform::PaperA3, 665, 206, {5063, 1568}},
        {"A3 rule end", 600, platform::PaperA3, 1200, 206, {9137, 1568}},
        // A5 prints as A4.
        {"A5 rule start", 600, platform::PaperA5, 665, 206, {3591, 1112}},
        // A piece at a whole number plus 10.8.
        {"A4 j piece", 600, platform::PaperA4, 690 + 31 + 10.8, 265, {3952, 1431}},
        // 15 units at 300 dpi are 40.5 dots: a half goes to the even dot.
        {"300 dpi half", 300, platform::PaperA4, 15, 25, {40, 68}},
    };
    for (const PaperPoint& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Canvas canvas;
        const double s = halvedScale(c.dpi, c.paper);
        const DetailDrawing d = DetailDrawing::onPaper(canvas, detail::kPageAPaper, s, s, 0.86);
        EXPECT_EQ(d.device(c.x, c.y), c.dots);
    }
}

TEST(DetailPlacement, FontSizesPerMedium) {
    struct Case {
        const char* what;
        double fs1;
        bool paper;
        int printed[3];  // 8, 9 and 12 points
    };
    const Case cases[] = {
        {"A4", 0.86, true, {7, 8, 10}}, {"A3", 1.2126, true, {10, 11, 15}}, {"screen", 0, false, {8, 9, 12}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::Recording rec(QSize(600, 600));
        platform::Canvas canvas(&rec);
        DetailDrawing d = c.paper ? DetailDrawing::onPaper(canvas, detail::kPageAPaper, 0.5, 0.5, c.fs1)
                                  : DetailDrawing::onScreen(canvas, detail::kPageAScreen);
        const int sizes[] = {8, 9, 12};
        for (int i = 0; i < 3; ++i) {
            rec.clear();
            d.text(0, 0, q("12"), {sizes[i]});
            EXPECT_EQ(d.devicePoints(sizes[i]), c.printed[i]) << sizes[i] << " pt";
            ASSERT_FALSE(rec.elements.empty());
            EXPECT_EQ(rec.elements.front().pointSize, c.printed[i]) << sizes[i] << " pt";
            EXPECT_EQ(rec.elements.front().face, q("ＭＳ 明朝"));
        }
    }
}

// The texts of a recording with their x, in drawing order.
std::vector<std::pair<int, QString>> textsAndX(const platform::Recording& rec) {
    std::vector<std::pair<int, QString>> out;
    for (const CanvasElement& e : rec.of(Shape::Text)) out.emplace_back(e.p1.x(), e.text);
    return out;
}

TEST(DetailPlacement, ScreenSetsPaddedRowsAtSixPixelsPerByte) {
    struct Case {
        const char* text;
        int points;
        std::vector<std::pair<int, QString>> drawn;  // pixel x and text of each element, X0 = 30, dx 12
    };
    const Case cases[] = {
        // Two subscripts six blanks apart: the second one 42 pixels on.
        {"S      S", 8, {{42, q("S")}, {84, q("S")}}},
        // Full-width characters take 12 pixels, ideographic blanks their room.
        {"Ｚ　=ｊ", 9, {{42, q("Ｚ")}, {66, q("=")}, {72, q("ｊ")}}},
        {"LC51", 8, {{42, q("L")}, {48, q("C")}, {54, q("5")}, {60, q("1")}}},
        // The 12-point result keeps the face's own advances.
        {"75.0", 12, {{42, q("75.0")}}},
        {"", 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        platform::Recording rec;
        platform::Canvas canvas(&rec);
        DetailDrawing d = DetailDrawing::onScreen(canvas, detail::kPageAScreen);
        d.text(12, 2, q(c.text), {c.points});
        EXPECT_EQ(textsAndX(rec), c.drawn);
        for (const CanvasElement& e : rec.elements) EXPECT_EQ(e.p1.y(), 62);
    }
}

TEST(DetailPlacement, PaperDrawsEachPieceWhole) {
    platform::Recording rec(QSize(600, 600));
    platform::Canvas canvas(&rec);
    DetailDrawing d = DetailDrawing::onPaper(canvas, detail::kPageAPaper, 0.5, 0.5, 0.86);
    d.text(12, 2, q("S      S"), {8});
    ASSERT_EQ(rec.elements.size(), 1u);
    EXPECT_EQ(rec.elements[0].text, q("S      S"));
    EXPECT_EQ(rec.elements[0].p1, QPoint(3791, 1442));  // (702 × 5.4, 267 × 5.4)
}

TEST(DetailPlacement, RunningShiftByByteLength) {
    // A table that leaves lengths out, one with negative shifts, and the usual one.
    constexpr ShiftTable kOrder{{keeps, 0, 4, keeps, keeps, keeps, keeps, keeps, keeps, keeps}};
    constexpr ShiftTable kCapacity{{keeps, -7, -4, 0, 4, 7, 10, 13, 16, 19}};
    constexpr int kBefore = 99;  // the shift that a value before left
    struct Case {
        const char* value;
        int usual, order, capacity;
    };
    const Case cases[] = {
        {"", kBefore, kBefore, kBefore},
        {"5", 0, 0, -7},
        {"22", 4, 4, -4},
        {"６", 4, 4, -4},  // a full-width character counts two bytes
        {"6.6", 7, kBefore, 0},
        {"75.0", 11, kBefore, 4},
        {"0.001", 11, kBefore, 7},
        {"123456", 11, kBefore, 10},
        {"1234567", 11, kBefore, 13},
        {"12345678", 11, kBefore, 16},
        {"123456789", 11, kBefore, 19},
        {"1234567890", 11, kBefore, 19},
    };
    platform::Canvas canvas;
    DetailDrawing d = DetailDrawing::onScreen(canvas, detail::kPageAScreen);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const QString v = q(c.value);
        d.setShift(kBefore);
        EXPECT_EQ(d.applyShift(v, detail::kUsualShift), c.usual);
        d.setShift(kBefore);
        EXPECT_EQ(d.applyShift(v, kOrder), c.order);
        d.setShift(kBefore);
        EXPECT_EQ(d.applyShift(v, kCapacity), c.capacity);
        EXPECT_EQ(d.shift(), c.capacity);  // the running shift is what the last table left
    }
}

TEST(DetailPlacement, ValueStandsAtItsBaseLessTheShiftAndItsUnitFollowsByBytes) {
    struct Case {
        const char* value;
        int x;     // pixel of the value
        int unit;  // pixel of " [Ω]"
    };
    // Base 42: a two-byte value is shifted by 4, a three-byte one by 7; an
    // empty one draws nothing, keeps the shift of 4 left before it, and its
    // unit stands at the base.
    const Case cases[] = {{"22", 30 + 42 - 4, 30 + 42 + 12},
                          {"6.6", 30 + 42 - 7, 30 + 42 + 18},
                          {"12345", 30 + 42 - 11, 30 + 42 + 30},
                          {"", -1, 30 + 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        platform::Recording rec;
        platform::Canvas canvas(&rec);
        DetailDrawing d = DetailDrawing::onScreen(canvas, detail::kPageAScreen);
        d.setShift(4);
        const double dx = d.value(42, 0, q(c.value), detail::kUsualShift, {9, detail::colours::kRed});
        d.text(detail::after(42, q(c.value)), 0, q(" [Ω]"), {9});
        const auto texts = rec.of(Shape::Text);
        ASSERT_FALSE(texts.empty());
        if (c.x >= 0) {
            EXPECT_EQ(30 + dx, c.x);
            EXPECT_EQ(texts.front().p1.x(), c.x);
            EXPECT_EQ(texts.front().fontColour, detail::colours::kRed);
        } else {
            EXPECT_EQ(d.shift(), 4);
            EXPECT_EQ(texts.front().text, q("["));  // only the unit was drawn
        }
        // The unit's first character, "[", one blank after its x.
        int unitX = -1;
        for (const CanvasElement& e : texts) {
            if (e.text == q("[")) unitX = e.p1.x() - 6;
        }
        EXPECT_EQ(unitX, c.unit);
    }
}

std::vector<std::pair<QPoint, QPoint>> strokes(const platform::Recording& rec) {
    std::vector<std::pair<QPoint, QPoint>> out;
    for (const CanvasElement& e : rec.of(Shape::Line)) out.emplace_back(e.p1, e.p2);
    return out;
}

TEST(DetailPlacement, BarsBracketsAndRulesPerMedium) {
    using P = std::pair<QPoint, QPoint>;
    {
        // Screen, cursor 100: the bracket runs from C - 7 to C + 17.
        platform::Recording rec;
        platform::Canvas canvas(&rec);
        DetailDrawing d = DetailDrawing::onScreen(canvas, detail::kPageAScreen);
        d.setCursor(100);
        d.bracket(144, Bracket::Open);
        d.bracket(235, Bracket::Close);
        d.bar(100, 132, 5);
        EXPECT_EQ(strokes(rec), (std::vector<P>{{{174, 93}, {179, 88}},
                                                {{174, 93}, {174, 117}},
                                                {{174, 117}, {179, 122}},
                                                {{265, 93}, {260, 88}},
                                                {{265, 93}, {265, 117}},
                                                {{265, 117}, {260, 122}},
                                                {{130, 105}, {162, 105}}}));
        for (const CanvasElement& e : rec.of(Shape::Line)) {
            EXPECT_EQ(e.penWidth, 1);
            EXPECT_EQ(e.penColour, detail::colours::kBlack);
        }
    }
    {
        // Paper, A4 at 600 dpi, cursor 300: from C - 6 to C + 18.
        platform::Recording rec(QSize(600, 600));
        platform::Canvas canvas(&rec);
        canvas.setPenWidth(1);
        DetailDrawing d = DetailDrawing::onPaper(canvas, detail::kPageAPaper, 0.5, 0.5, 0.86);
        d.setCursor(300);
        d.bracket(10, Bracket::Open);
        EXPECT_EQ(
            strokes(rec),
            (std::vector<P>{{{3780, 1588}, {3807, 1561}}, {{3780, 1588}, {3780, 1717}}, {{3780, 1717}, {3807, 1744}}}));
    }
    {
        // A rule is grey from -25 to 510, and the pen is black after it.
        platform::Recording rec;
        platform::Canvas canvas(&rec);
        DetailDrawing d = DetailDrawing::onScreen(canvas, detail::kPageAScreen);
        d.rule(-5);
        d.bar(0, 10, 0);
        const auto lines = rec.of(Shape::Line);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].p1, QPoint(5, 55));
        EXPECT_EQ(lines[0].p2, QPoint(540, 55));
        EXPECT_EQ(lines[0].penColour, detail::colours::kGrey);
        EXPECT_EQ(lines[1].penColour, detail::colours::kBlack);
    }
}

TEST(DetailPlacement, LogKeepsEachPieceWholeWithItsDesignPlace) {
    platform::Recording rec;
    platform::Canvas canvas(&rec);
    DetailDrawing d = DetailDrawing::onScreen(canvas, detail::kPageAScreen);
    std::vector<detail::DrawnPiece> log;
    d.setLog(&log);
    d.moveCursor(-12);
    d.text(-27, -27, q("　　受電点"), {9, detail::colours::kSubHeading});
    d.text(5, 0, QString(), {9});
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].text, q("　　受電点"));
    EXPECT_EQ(log[0].at, QPointF(3, 21));
    EXPECT_EQ(log[0].cursor, 48);
    EXPECT_EQ(log[0].colour, detail::colours::kSubHeading);
    EXPECT_EQ(log[0].device, QPoint(3, 21));
    // The canvas received the three visible characters one by one.
    EXPECT_EQ(textsAndX(rec), (std::vector<std::pair<int, QString>>{{27, q("受")}, {39, q("電")}, {51, q("点")}}));
}

}  // namespace

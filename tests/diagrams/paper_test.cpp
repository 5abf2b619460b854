// The diagrams on printed page 2: the lines and texts of the single-line
// diagram with the cursor it leaves, the pattern-B circuit drawn from that
// cursor, the pattern-A circuit at 1.15, their sizes on A3, and the canvas
// each step leaves for the next drawer of the page.
#include "diagram_fixture.h"

#include "platform/colours.h"

#include <gtest/gtest.h>

namespace {

namespace colours = platform::colours;

struct SingleLineCase {
    Config config;
    Pat pattern;
    bool twoBranches;
    bool secondCoiled;
    bool lowVoltage;
};
const SingleLineCase kSingleLineCases[] = {
    {Config::HvL1C1, Pat::A, false, false, false}, {Config::HvL2C2, Pat::A, true, true, false},
    {Config::HvL1C2, Pat::A, true, false, false},  {Config::LvL1C1, Pat::A, false, false, true},
    {Config::HvL1C1, Pat::B, false, false, false},
};

// A design point of the single-line diagram on a 600-dpi A4 page.
QPoint sld(int x, int y) { return QPoint(x + 520, y + 1400); }

CanvasElement only(const Recording& r, const char* text) {
    const auto found = textsOf(r, QString::fromUtf8(text));
    EXPECT_EQ(found.size(), 1u) << text;
    return found.empty() ? CanvasElement{} : found[0];
}

TEST_F(DiagramTest, SingleLineDiagramOnPaperByConfigurationAndPattern) {
    for (const SingleLineCase& k : kSingleLineCases) {
        SCOPED_TRACE(std::string(name(k.config)) + (k.pattern == Pat::A ? " A" : " B"));
        configure(k.config, k.pattern);
        beginJob();
        Form1->Button24->click();
        Form1->printSingleLineDiagramTexts();
        const Recording& r = rec;

        EXPECT_EQ(Form1->w3, k.lowVoltage ? 300 : 0);
        EXPECT_EQ(Form1->xx3, 1900);
        EXPECT_EQ(Form1->yy3, 2640);
        EXPECT_EQ(Form1->yy4, 2840);

        EXPECT_TRUE(hasLine(r, QPoint(1500, 1450), QPoint(1500, 1550)));  // the incoming line
        EXPECT_TRUE(hasLine(r, sld(1730, 740), sld(1730, 540)));
        EXPECT_EQ(hasLine(r, sld(1930, 740), sld(1930, 540)), k.twoBranches);
        EXPECT_EQ(hasLine(r, sld(1930, 740), sld(1930, 900)), k.twoBranches && !k.secondCoiled);
        EXPECT_EQ(countArcs(r, 2210, 2290, 0, 5000, 40), (ArcCount{5, 4}));
        EXPECT_EQ(countArcs(r, 2410, 2490, 0, 5000, 40), k.secondCoiled ? (ArcCount{5, 4}) : (ArcCount{0, 0}));
        EXPECT_EQ(hasLine(r, sld(980, 540), sld(1730, 540)), !k.lowVoltage);
        EXPECT_EQ(hasLine(r, sld(1560, 540), sld(1730, 540)), k.lowVoltage);
        EXPECT_EQ(hasLine(r, sld(1560, 540), sld(1560, 1090)), k.lowVoltage);
        EXPECT_EQ(hasLine(r, sld(980, 1090), sld(1560, 1090)), k.lowVoltage);
        // The paper's general load under the left transformer spans 710 to 790;
        // the load boxes stand from yy3 to yy4.
        const auto boxes = r.of(Shape::Rectangle);
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const CanvasElement& e) {
            return e.p1 == QPoint(710, 2640) && e.p2 == QPoint(790, 2840);
        }));

        const auto teal = textsOf(r, "No.1  No.2"_q);
        ASSERT_EQ(teal.size(), k.twoBranches ? 1u : 0u);
        if (k.twoBranches) {
            EXPECT_EQ(teal[0].p1, QPoint(2100, 2429));
            EXPECT_EQ(teal[0].fontColour, colours::kTeal);
        }
        const int w3 = k.lowVoltage ? 300 : 0;
        EXPECT_EQ(only(r, "→　流入電流").p1, QPoint(1650 + w3, 1850));
        EXPECT_EQ(only(r, "          Ｉ '").p1, QPoint(1650 + w3, 1840));
        EXPECT_EQ(only(r, "               5").p1, QPoint(1645 + w3, 1856));
        const bool zt5 = k.pattern == Pat::A && k.lowVoltage;
        EXPECT_EQ(textsOf(r, "Ｚ"_q).size(), zt5 ? 1u : 0u);
        EXPECT_EQ(textsOf(r, "  T5"_q).size(), zt5 ? 1u : 0u);
        const bool a = k.pattern == Pat::A;
        for (const char* t : {"動力変圧器", "％Ｌ", "Ｑ", "C", "                s"}) {
            // "s" is the index of Is in both patterns and of Zs in pattern A.
            const std::size_t expected = std::string_view(t) == "                s" ? (a ? 2u : 1u) : (a ? 1u : 0u);
            EXPECT_EQ(textsOf(r, QString::fromUtf8(t)).size(), expected) << t;
        }
        for (const char* t : {"受電用変圧器", "    kVA", "Ｘ", "LH", "Ｐ", "CH", "                a"})
            EXPECT_EQ(textsOf(r, QString::fromUtf8(t)).size(), a ? 0u : 1u) << t;
        // The texts keep the page's fixed-pitch face; the lines the page's pen.
        for (const CanvasElement& e : r.of(Shape::Text)) EXPECT_EQ(e.face, platform::kMincho) << e;
        for (const CanvasElement& e : r.of(Shape::Line)) EXPECT_EQ(e.penWidth, 1) << e;
        endJob();
    }
}

TEST_F(DiagramTest, SingleLineTextsTakeTheShiftOfTheLatestPage) {
    // A page in LvL1C1, then one in HvL1C1: the inflow texts are back at 1650.
    configure(Config::LvL1C1);
    beginJob();
    Form1->Button24Click();
    Form1->printSingleLineDiagramTexts();
    EXPECT_EQ(only(rec, "→　流入電流").p1.x(), 1950);
    endJob();
    configure(Config::HvL1C1);
    beginJob();
    Form1->Button24Click();
    Form1->printSingleLineDiagramTexts();
    EXPECT_EQ(only(rec, "→　流入電流").p1.x(), 1650);
    EXPECT_EQ(only(rec, "          Ｉ '").p1.x(), 1650);
    EXPECT_EQ(only(rec, "               5").p1.x(), 1645);
}

TEST_F(DiagramTest, PaperLinesKeepTheCanvasThePageLeft) {
    configure(Config::HvL1C1, Pat::B);
    beginJob();
    platform::Canvas& c = page();
    c.setPenWidth(3);  // whatever pen the page left
    Form1->Button24Click();
    Form1->Button50Click();
    ASSERT_FALSE(rec.of(Shape::Line).empty());
    for (const CanvasElement& e : rec.elements) {
        EXPECT_NE(e.shape, Shape::Text) << e;
        EXPECT_EQ(e.penWidth, 3) << e;
        if (e.shape == Shape::Rectangle || e.shape == Shape::Ellipse) {
            EXPECT_EQ(e.brushStyle, platform::BrushStyle::Clear) << e;
        }
    }
    EXPECT_EQ(c.fontFace(), platform::kMincho);
    EXPECT_EQ(c.fontSize(), 7);
    EXPECT_EQ(c.fontColour(), colours::kBlack);
    EXPECT_EQ(c.penWidth(), 3);
    EXPECT_EQ(c.brushStyle(), platform::BrushStyle::Clear);
}

TEST_F(DiagramTest, PatternBCircuitOnPaperFollowsTheSingleLineDiagram) {
    configure(Config::HvL1C1, Pat::B);
    beginJob();
    Form1->Button24->click();
    rec.clear();
    Form1->Button50->click();
    EXPECT_EQ(Form1->xx3, 2000);
    EXPECT_EQ(Form1->yy3, 3729);
    EXPECT_EQ(Form1->yy4, 3949);
    // From the cursor (1900, 2840) a design point (x, y) stands at (x + 600, y + 3080).
    EXPECT_TRUE(hasLine(rec, QPoint(750, 3340), QPoint(2000, 3340)));      // top wire
    EXPECT_TRUE(hasLine(rec, QPoint(750, 3949), QPoint(2000, 3949)));      // bottom wire
    EXPECT_TRUE(hasLine(rec, QPoint(2000, 3798), QPoint(2000, 3948)));     // stops one unit short of it
    EXPECT_TRUE(hasLine(rec, QPoint(750, 3569), QPoint(740, 3599)));       // a stroke of the arrow's head
    EXPECT_EQ(countArcs(rec, 1260, 1340, 0, 5000, 40), (ArcCount{8, 7}));  // ZS
    EXPECT_EQ(countArcs(rec, 1960, 2040, 0, 5000, 40), (ArcCount{5, 4}));  // XLH
    const auto circles = rec.of(Shape::Ellipse);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].p1, QPoint(650, 3529));
    EXPECT_EQ(circles[0].p2, QPoint(850, 3729));

    rec.clear();
    Form1->printEquivalentCircuitBTexts();
    const auto texts = rec.of(Shape::Text);
    ASSERT_EQ(texts.size(), 13u);
    EXPECT_EQ(texts.front().text, "高調波"_q);
    EXPECT_EQ(texts.front().p1, QPoint(787, 3399));
    EXPECT_EQ(texts.back().text, "CH"_q);
    EXPECT_EQ(texts.back().p1, QPoint(2187, 3768));
    EXPECT_EQ(only(rec, "Ｚ").pointSize, 9);
    EXPECT_EQ(only(rec, "Ｚ").fontColour, colours::kRed);
    EXPECT_EQ(only(rec, "系統側").pointSize, 8);
    EXPECT_EQ(only(rec, "系統側").fontColour, colours::kNavy);
    for (const CanvasElement& e : texts) EXPECT_EQ(e.face, platform::kMincho) << e;
    EXPECT_EQ(page().fontSize(), 8);
    EXPECT_EQ(page().fontColour(), colours::kRed);
}

struct PatternACase {
    Config config;
    bool twoBranches;
    bool lowVoltage;
    std::size_t arcs;  // 19 for a coil of count 8, 11 for one of count 4
};

TEST_F(DiagramTest, PatternACircuitOnPaper) {
    const PatternACase cases[] = {{Config::HvL1C1, false, false, 19 + 11},
                                  {Config::HvL2C2, true, false, 19 + 11 + 11},
                                  {Config::HvL1C2, true, false, 19 + 11},
                                  {Config::LvL1C1, false, true, 11 + 11 + 11}};
    for (const PatternACase& k : cases) {
        SCOPED_TRACE(name(k.config));
        configure(k.config, Pat::A);
        beginJob();
        Form1->printEquivalentCircuitA();
        // The system lead stands at 1.15 × 1350 = 1552.5 → 1552, from
        // 1.15 × 2800 = 3220 to 1.15 × 2850 = 3277.5 → 3278.
        EXPECT_TRUE(hasLine(rec, QPoint(1552, 3220), QPoint(1552, 3278)));
        // The No.1 branch at x 800: 1.15 × 1450 is exactly 1667.5 and goes to the even 1668.
        EXPECT_EQ(hasLine(rec, QPoint(1668, 3672), QPoint(1668, 3852)), k.twoBranches);
        int left = 10000, right = 0, top = 10000, bottom = 0;
        for (const CanvasElement& e : rec.elements) {
            if (e.shape == Shape::Text) continue;
            left = std::min({left, e.p1.x(), e.p2.x()});
            right = std::max({right, e.p1.x(), e.p2.x()});
            top = std::min({top, e.p1.y(), e.p2.y()});
            bottom = std::max({bottom, e.p1.y(), e.p2.y()});
        }
        // 1150 to 1897.5 across and 3220 to 4237.75 down.
        EXPECT_EQ(QRect(QPoint(left, top), QPoint(right, bottom)), QRect(QPoint(1150, 3220), QPoint(1898, 4238)));
        EXPECT_EQ(rec.of(Shape::Arc).size(), k.arcs);

        EXPECT_EQ(only(rec, "(第５次高調波ｲﾝﾋﾟｰﾀﾞﾝｽ)").p1, QPoint(678, 3174));
        EXPECT_EQ(only(rec, "系統側ｲﾝﾋﾟｰﾀﾞﾝｽ").p1, QPoint(1644, k.lowVoltage ? 3312 : 3370));
        EXPECT_EQ(textsOf(rec, "   T5"_q).size(), k.lowVoltage ? 1u : 0u);
        EXPECT_EQ(textsOf(rec, "No.1 　No.2"_q).size(), k.twoBranches ? 1u : 0u);
        const CanvasElement arrow = rec.elements.back();
        EXPECT_EQ(arrow.text, "↑"_q);
        EXPECT_EQ(arrow.p1, QPoint(1170, 3930));
        EXPECT_TRUE(arrow.bold);
        for (const CanvasElement& e : rec.of(Shape::Text)) EXPECT_EQ(e.face, platform::kPMincho) << e;
        // It leaves "ＭＳ Ｐ明朝" 22 pt black regular, and the pen as it was.
        EXPECT_EQ(page().fontFace(), platform::kPMincho);
        EXPECT_EQ(page().fontSize(), 22);
        EXPECT_EQ(page().fontColour(), colours::kBlack);
        EXPECT_FALSE(page().fontBold());
        EXPECT_EQ(page().penWidth(), 1);
        endJob();
    }
}

TEST_F(DiagramTest, A3SizesAndPositions) {
    configure(Config::HvL2C2, Pat::A);
    beginJob(QPageSize::A3);
    ASSERT_EQ(Form1->p_size, "A3"_q);
    Form1->Button24Click();
    // Lines scale with xs and ys alone: (1500, 1450) × 1.41, 2044.5 → 2044.
    EXPECT_TRUE(hasLine(rec, QPoint(2115, 2044), QPoint(2115, 2186)));
    rec.clear();
    Form1->printSingleLineDiagramTexts();
    // Sizes 7, 8, 9 and 10 print as 10, 11, 13 and 14.
    EXPECT_EQ(only(rec, "高調波発生機器").pointSize, 10);
    EXPECT_EQ(only(rec, "遮断容量ｋＡ").pointSize, 11);
    EXPECT_EQ(only(rec, "Ｉ").pointSize, 13);
    EXPECT_EQ(only(rec, "           Ｚ").pointSize, 14);
    EXPECT_EQ(only(rec, "No.1  No.2").pointSize, 11);
    EXPECT_EQ(only(rec, "高調波発生機器").p1, QPoint(1786, 4158));

    rec.clear();
    Form1->printEquivalentCircuitA();
    // Pattern A keeps 9, 10, 8 and 22 points; only the branch caption grows to 11.
    EXPECT_EQ(only(rec, "(第５次高調波ｲﾝﾋﾟｰﾀﾞﾝｽ)").pointSize, 9);
    EXPECT_EQ(only(rec, "Ｚs").pointSize, 10);
    EXPECT_EQ(only(rec, "   LC5").pointSize, 8);
    EXPECT_EQ(rec.elements.back().pointSize, 22);
    EXPECT_EQ(only(rec, "No.1 　No.2").pointSize, 11);
    // 1.15 × 590 = 678.5, × 1.41 = 956.685 → 957; 1.15 × 2760 × 1.41 = 4475.34 → 4475.
    EXPECT_EQ(only(rec, "(第５次高調波ｲﾝﾋﾟｰﾀﾞﾝｽ)").p1, QPoint(957, 4475));
    endJob();

    configure(Config::HvL1C1, Pat::B);
    beginJob(QPageSize::A3);
    Form1->Button24Click();
    Form1->Button50Click();
    rec.clear();
    Form1->printEquivalentCircuitBTexts();
    EXPECT_EQ(only(rec, "高調波").pointSize, 11);
    EXPECT_EQ(only(rec, "Ｘ").pointSize, 13);
    EXPECT_EQ(page().fontSize(), 11);
    EXPECT_EQ(page().fontColour(), colours::kRed);
}

TEST_F(DiagramTest, PrintedPageCarriesTheDiagrams) {
    // A4 and A3 pages through the PDF writer: the texts where the tables put
    // them, and ink on the pattern-A system lead and the half-way No.1 branch.
    struct Case {
        QPageSize::PageSizeId paper;
        int k100;   // the page's scale in hundredths
        int leadX;  // 1552.5 and 1667.5 page units, each × the scale, rounded once
        int branchX;
    };
    for (const Case& c : {Case{QPageSize::A4, 100, 1552, 1668}, Case{QPageSize::A3, 141, 2189, 2351}}) {
        SCOPED_TRACE(c.k100);
        configure(Config::HvL2C2, Pat::A);
        beginJob(c.paper);
        Form1->Button24Click();
        Form1->printSingleLineDiagramTexts();
        Form1->printEquivalentCircuitA();
        endJob();
        const auto words = pdf::words(pdfFile, 600);
        const auto found = pdf::find(words, "高調波発生機器"_q);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_NEAR(found[0].box.left(), scaled(1267, c.k100), 1.5);
        EXPECT_NEAR(found[0].box.top(), scaled(2949, c.k100), 1.5);
        EXPECT_FALSE(pdf::find(words, "(第５次高調波ｲﾝﾋﾟｰﾀﾞﾝｽ)"_q).empty());

        const int leadX = c.leadX, branchX = c.branchX;
        const QRect area(leadX - 20, scaled(3240, c.k100), branchX - leadX + 40, 20);
        const QImage probe = pdf::render(pdfFile, 1, 600, area);
        auto inkAt = [&](int x) { return pdf::ink(probe, x - area.x(), 10); };
        EXPECT_TRUE(inkAt(leadX));
        EXPECT_FALSE(inkAt(leadX - 3));
        EXPECT_FALSE(inkAt(leadX + 3));
        const QRect branchArea(branchX - 10, scaled(3750, c.k100), 20, 20);
        const QImage branch = pdf::render(pdfFile, 1, 600, branchArea);
        EXPECT_TRUE(pdf::ink(branch, 10, 10));
        EXPECT_FALSE(pdf::ink(branch, 7, 10));
        EXPECT_FALSE(pdf::ink(branch, 13, 10));
    }
}

}  // namespace

// The single-line diagram and the equivalent circuit on the sheet-2 pictures:
// what each configuration and pattern draws, in which face, size and colour,
// where scaled coordinates land, and that a redraw starts from white.
#include "diagram_fixture.h"

#include "platform/colours.h"

#include <gtest/gtest.h>

namespace {

namespace colours = platform::colours;

QPoint px(int x, int y, int hundredths) { return QPoint(scaled(x, hundredths), scaled(y, hundredths)); }

bool allWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) return false;
    return true;
}

// What the single-line diagram shows for a configuration and pattern.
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

const char* const kPatternAOnly[] = {"                  Ｚs", "動力変圧器", "％Ｌ", "Ｑ", "C"};
const char* const kPatternBOnly[] = {"                  Ｚa", "受電用変圧器", "    kVA", "Ｘ", "LH", "Ｐ", "CH"};

TEST_F(DiagramTest, SingleLineDiagramOnScreenByConfigurationAndPattern) {
    for (const SingleLineCase& k : kSingleLineCases) {
        SCOPED_TRACE(std::string(name(k.config)) + (k.pattern == Pat::A ? " A" : " B"));
        configure(k.config, k.pattern);
        const Recording r = drawn(Form1->Image2, [] { Form1->Button23Click(); });
        auto at = [](int x, int y) { return px(x, y, 19); };

        EXPECT_TRUE(hasLine(r, at(1730, 740), at(1730, 540)));
        EXPECT_EQ(hasLine(r, at(1930, 740), at(1930, 540)), k.twoBranches);
        EXPECT_EQ(hasLine(r, at(1930, 740), at(1930, 900)), k.twoBranches && !k.secondCoiled);
        // A coil of the single-line diagram has five large arcs and four back loops.
        EXPECT_EQ(countArcs(r, scaled(1690, 19), scaled(1770, 19), 0, 320, 8), (ArcCount{5, 4}));
        EXPECT_EQ(countArcs(r, scaled(1890, 19), scaled(1970, 19), 0, 320, 8),
                  k.secondCoiled ? (ArcCount{5, 4}) : (ArcCount{0, 0}));
        EXPECT_EQ(r.of(Shape::Arc).size(), k.secondCoiled ? 18u : 9u);
        // The high-voltage bus runs on to the branches, or ends at the right
        // transformer while a stub feeds the branch from the low-voltage bus.
        EXPECT_EQ(hasLine(r, at(980, 540), at(1730, 540)), !k.lowVoltage);
        EXPECT_EQ(hasLine(r, at(1560, 540), at(1730, 540)), k.lowVoltage);
        EXPECT_EQ(hasLine(r, at(1560, 540), at(1560, 1090)), k.lowVoltage);
        EXPECT_EQ(hasLine(r, at(980, 1090), at(1560, 1090)), k.lowVoltage);

        const auto teal = textsOf(r, "No.1   　No.2"_q);
        ASSERT_EQ(teal.size(), k.twoBranches ? 1u : 0u);
        if (k.twoBranches) {
            EXPECT_EQ(teal[0].pointSize, 8);  // not 8 × 1.3
            EXPECT_EQ(teal[0].fontColour, colours::kTeal);
            EXPECT_EQ(teal[0].p1, at(1558, 1039));
        }
        const int s = k.lowVoltage ? 300 : 0;
        // The symbol and its index stand after the caption by measure.
        const auto inflow = textsOf(r, "→　流入電流"_q);
        ASSERT_EQ(inflow.size(), 1u);
        EXPECT_EQ(inflow[0].p1.x(), scaled(1150 + s, 19));
        for (const char* t : {"                Ｉ  '", "                      5"})
            EXPECT_EQ(textsOf(r, QString::fromUtf8(t)).size(), 1u) << t;
        const bool zt5 = k.pattern == Pat::A && k.lowVoltage;
        EXPECT_EQ(textsOf(r, "Ｚ"_q).size(), zt5 ? 1u : 0u);
        EXPECT_EQ(textsOf(r, "   T5"_q).size(), zt5 ? 1u : 0u);
        for (const char* t : kPatternAOnly)
            EXPECT_EQ(textsOf(r, QString::fromUtf8(t)).size(), k.pattern == Pat::A ? 1u : 0u) << t;
        for (const char* t : kPatternBOnly)
            EXPECT_EQ(textsOf(r, QString::fromUtf8(t)).size(), k.pattern == Pat::B ? 1u : 0u) << t;
        for (const CanvasElement& e : r.of(Shape::Text)) {
            EXPECT_EQ(e.face, platform::kPMincho) << e;
            EXPECT_FALSE(e.bold) << e;
        }
    }
}

TEST_F(DiagramTest, SingleLineScreenSizesColoursAndScaledTies) {
    configure(Config::HvL1C1);
    const Recording r = drawn(Form1->Image2, [] { Form1->Button23Click(); });
    // Nominal 7, 8 and 9 points are drawn at 9, 10 and 12.
    struct Expect {
        const char* text;
        int points;
        QColor colour;
        QPoint at;
    };
    const Expect expected[] = {
        {"高調波発生機器", 9, colours::kBlack, px(657, 1569, 19)},
        {"遮断容量ｋＡ", 10, colours::kNavy, px(1130, 50, 19)},
        {"   Ｉn'", 12, colours::kRed, px(520, 200, 19)},
    };
    for (const Expect& x : expected) {
        const auto found = textsOf(r, QString::fromUtf8(x.text));
        ASSERT_EQ(found.size(), 1u) << x.text;
        EXPECT_EQ(found[0].pointSize, x.points) << x.text;
        EXPECT_EQ(found[0].fontColour, x.colour) << x.text;
        EXPECT_EQ(found[0].p1, x.at) << x.text;
    }
    // The symbol after its caption stands on the caption's row, its x measured.
    const auto is = textsOf(r, "                  Ｉs"_q);
    ASSERT_EQ(is.size(), 1u);
    EXPECT_EQ(is[0].pointSize, 12);
    EXPECT_EQ(is[0].fontColour, colours::kRed);
    EXPECT_EQ(is[0].p1.y(), scaled(50, 19));
    // The breaker's top at y 150 is pixel 28 (28.5 goes to the even 28); its bottom 270 is 51.
    const auto boxes = r.of(Shape::Rectangle);
    ASSERT_FALSE(boxes.empty());
    const auto breaker = std::find_if(boxes.begin(), boxes.end(), [](const CanvasElement& e) {
        return e.p1.x() == scaled(945, 19) && e.p2.x() == scaled(1015, 19);
    });
    ASSERT_NE(breaker, boxes.end());
    EXPECT_EQ(breaker->p1.y(), 28);
    EXPECT_EQ(breaker->p2.y(), 51);
    // The screen's general load under the left transformer spans 193 to 269.
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const CanvasElement& e) {
        return e.p1 == px(193, 1240, 19) && e.p2 == px(269, 1440, 19);
    }));
    // The incoming line (980, 50)–(980, 150): 9.5 and 28.5 go to the even 10 and 28.
    EXPECT_TRUE(hasLine(r, QPoint(186, 10), QPoint(186, 28)));
}

// What the pattern-A equivalent circuit shows for each configuration.
struct PatternACase {
    Config config;
    int busY;
    bool twoBranches;
    bool rightCoiled;
};
const PatternACase kPatternACases[] = {
    {Config::HvL1C1, 493, false, true},
    {Config::HvL2C2, 493, true, true},
    {Config::HvL1C2, 493, true, false},
    {Config::LvL1C1, 620, false, true},
};

TEST_F(DiagramTest, PatternACircuitOnScreenByConfiguration) {
    for (const PatternACase& k : kPatternACases) {
        SCOPED_TRACE(name(k.config));
        configure(k.config, Pat::A);
        const Recording r = drawn(Form1->Image14, [] { Form1->Button25Click(); });
        auto at = [](int x, int y) { return px(x, y, 23); };
        const bool lv = k.config == Config::LvL1C1;

        // The system side: one coil of count 8, or on the low-voltage side two
        // coils of count 4 in series (Zs and ZT5).
        const int l = scaled(660, 23), rt = scaled(740, 23);
        if (lv) {
            EXPECT_EQ(countArcs(r, l, rt, scaled(150, 23), scaled(335, 23), 8), (ArcCount{6, 5}));
            EXPECT_EQ(countArcs(r, l, rt, scaled(385, 23), scaled(570, 23), 8), (ArcCount{6, 5}));
        } else {
            EXPECT_EQ(countArcs(r, l, rt, 0, 247, 8), (ArcCount{10, 9}));
        }
        EXPECT_TRUE(hasLine(r, at(450, k.busY), at(950, k.busY)));
        EXPECT_TRUE(hasLine(r, at(450, k.busY), at(450, 700)));
        EXPECT_EQ(countArcs(r, scaled(910, 23), scaled(990, 23), 0, 247, 8),
                  k.rightCoiled ? (ArcCount{6, 5}) : (ArcCount{0, 0}));
        EXPECT_EQ(hasLine(r, at(950, k.busY), at(950, 905)), !k.rightCoiled);
        EXPECT_EQ(countArcs(r, scaled(760, 23), scaled(840, 23), 0, 247, 8),
                  k.twoBranches ? (ArcCount{6, 5}) : (ArcCount{0, 0}));
        EXPECT_EQ(hasLine(r, at(750, 905), at(850, 905)), k.twoBranches);

        auto one = [&](const char* text) {
            const auto found = textsOf(r, QString::fromUtf8(text));
            EXPECT_EQ(found.size(), 1u) << text;
            return found.empty() ? CanvasElement{} : found[0];
        };
        EXPECT_EQ(one("系統側ｲﾝﾋﾟｰﾀﾞﾝｽ").p1, QPoint(185, lv ? 42 : 57));
        EXPECT_EQ(one("Ｚs").p1, QPoint(185, lv ? 54 : 69));
        EXPECT_EQ(textsOf(r, "動力変圧器ｲﾝﾋﾟｰﾀﾞﾝｽ"_q).size(), lv ? 1u : 0u);
        EXPECT_EQ(textsOf(r, "T5"_q).size(), lv ? 1u : 0u);
        EXPECT_EQ(textsOf(r, "Ｚ"_q).size(), lv ? 2u : 1u);
        EXPECT_EQ(textsOf(r, "No.1 　No.2"_q).size(), k.twoBranches ? 1u : 0u);

        // The source: its circle, then the bold arrow, and the style back to regular.
        const auto circles = r.of(Shape::Ellipse);
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_EQ(circles[0].p1, at(350, 700));
        EXPECT_EQ(circles[0].p2, at(550, 900));
        const CanvasElement arrow = r.elements.back();
        EXPECT_EQ(arrow.text, "↑"_q);
        EXPECT_EQ(arrow.p1, QPoint(89, 170));
        EXPECT_EQ(arrow.pointSize, 22);
        EXPECT_TRUE(arrow.bold);
        EXPECT_EQ(arrow.fontColour, colours::kBlack);
        const platform::Canvas& c = Form1->Image14->canvas();
        EXPECT_EQ(c.fontFace(), platform::kPMincho);
        EXPECT_EQ(c.fontSize(), 22);
        EXPECT_FALSE(c.fontBold());
        for (const CanvasElement& e : r.of(Shape::Text)) EXPECT_EQ(e.face, platform::kPMincho) << e;
    }
}

TEST_F(DiagramTest, PatternAHalfWayPixelsGoToTheEvenNeighbour) {
    configure(Config::HvL1C1, Pat::A);
    const Recording r = drawn(Form1->Image14, [] { Form1->Button25Click(); });
    // The system lead (700, 100)–(700, 150): 161, 23 to 34.5 → 34.
    EXPECT_TRUE(hasLine(r, QPoint(161, 23), QPoint(161, 34)));
    // The bus at row 113 from 103.5 → 104 to 218.5 → 218, and the branch at 218.
    EXPECT_TRUE(hasLine(r, QPoint(104, 113), QPoint(218, 113)));
    EXPECT_TRUE(hasLine(r, QPoint(218, 113), QPoint(218, 150)));
    // The Zs coil ends at y 443 → 102, where the lead to the bus begins.
    EXPECT_TRUE(hasLine(r, QPoint(161, 102), QPoint(161, 113)));
}

TEST_F(DiagramTest, PatternBCircuitOnScreen) {
    configure(Config::HvL1C1, Pat::B);
    const Recording r = drawn(Form1->Image14, [] { Form1->Button25Click(); });
    // Captions: the pixel positions of the sheet, sizes × 1.1 (10 → 11, 9 → 10, 12 → 13, 8 → 9).
    struct Expect {
        const char* text;
        QPoint at;
        int points;
        QColor colour;
    };
    const Expect captions[] = {
        {"(等価回路)", {4, 17}, 11, colours::kNavy},
        {"高調波", {44, 69}, 11, colours::kNavy},
        {" 発生機器", {44, 86}, 11, colours::kNavy},
        {"系統側", {164, 69}, 10, colours::kNavy},
        {"ｲﾝﾋﾟｰﾀﾞﾝｽ", {164, 86}, 10, colours::kNavy},
        {"Ｚ", {164, 102}, 13, colours::kRed},
        {"S", {176, 107}, 9, colours::kRed},
        {"直列ﾘｱｸﾄﾙ", {317, 69}, 10, colours::kNavy},
        {"Ｘ", {317, 85}, 13, colours::kRed},
        {"LH", {330, 90}, 9, colours::kRed},
        {"力率改善用", {317, 113}, 10, colours::kNavy},
        {"　ｺﾝﾃﾞﾝｻ", {317, 130}, 10, colours::kNavy},
        {"Ｐ", {317, 145}, 13, colours::kRed},
        {"CH", {328, 150}, 9, colours::kRed},
    };
    const auto texts = r.of(Shape::Text);
    ASSERT_EQ(texts.size(), std::size(captions));
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(texts[i].text, QString::fromUtf8(captions[i].text)) << i;
        EXPECT_EQ(texts[i].p1, captions[i].at) << captions[i].text;
        EXPECT_EQ(texts[i].pointSize, captions[i].points) << captions[i].text;
        EXPECT_EQ(texts[i].fontColour, captions[i].colour) << captions[i].text;
    }
    // The lines lie within x 10..311 and y 55..182; the top wire is row 55
    // from 32 to 294, the bottom wire row 182, which the reactor's lead (868) also reaches.
    EXPECT_TRUE(hasLine(r, QPoint(32, 55), QPoint(294, 55)));
    EXPECT_TRUE(hasLine(r, QPoint(32, 182), QPoint(294, 182)));
    EXPECT_TRUE(hasLine(r, QPoint(294, 151), QPoint(294, 182)));
    int left = 1000, right = 0, top = 1000, bottom = 0;
    for (const CanvasElement& e : r.elements) {
        if (e.shape == Shape::Text || e.shape == Shape::Rectangle) continue;  // the clearing box
        left = std::min({left, e.p1.x(), e.p2.x()});
        right = std::max({right, e.p1.x(), e.p2.x()});
        top = std::min({top, e.p1.y(), e.p2.y()});
        bottom = std::max({bottom, e.p1.y(), e.p2.y()});
    }
    EXPECT_EQ(QRect(QPoint(left, top), QPoint(right, bottom)), QRect(QPoint(10, 55), QPoint(311, 182)));
    // ZS has 8 large arcs and 7 back loops, XLH 5 and 4.
    EXPECT_EQ(countArcs(r, scaled(660, 21), scaled(740, 21), 0, 247, 8), (ArcCount{8, 7}));
    EXPECT_EQ(countArcs(r, scaled(1360, 21), scaled(1440, 21), 0, 247, 8), (ArcCount{5, 4}));

    // The same form in every configuration.
    for (Config c : {Config::HvL2C2, Config::HvL1C2, Config::LvL1C1, Config::TwelvePulse}) {
        configure(c, Pat::B);
        const Recording other = drawn(Form1->Image14, [] { Form1->Button25Click(); });
        EXPECT_EQ(other.elements, r.elements) << name(c);
    }
}

TEST_F(DiagramTest, PatternBDrawnFirstUsesTheDiagramFace) {
    // A pattern-B project opened first: no pattern-A picture was drawn before.
    configure(Config::HvL1C1, Pat::B);
    const Recording r = drawn(Form1->Image14, [] { Form1->Button25Click(); });
    ASSERT_FALSE(r.of(Shape::Text).empty());
    for (const CanvasElement& e : r.of(Shape::Text)) EXPECT_EQ(e.face, platform::kPMincho) << e;
    // After a pattern-A picture the face is the same, and the style regular.
    configure(Config::HvL1C1, Pat::A);
    Form1->Button25Click();
    configure(Config::HvL1C1, Pat::B);
    const Recording after = drawn(Form1->Image14, [] { Form1->Button25Click(); });
    EXPECT_EQ(after.elements, r.elements);
}

TEST_F(DiagramTest, TwelvePulseLeavesTheCircuitWhite) {
    configure(Config::HvL2C2, Pat::A);
    Form1->Button25Click();
    ASSERT_FALSE(allWhite(Form1->Image14->image()));
    configure(Config::TwelvePulse, Pat::A);
    const Recording r = drawn(Form1->Image14, [] { Form1->Button25Click(); });
    EXPECT_TRUE(allWhite(Form1->Image14->image()));
    // Only the clearing box, its border outside the picture.
    ASSERT_EQ(r.elements.size(), 1u);
    EXPECT_EQ(r.elements[0].p1, QPoint(-5, -5));
    EXPECT_EQ(r.elements[0].p2, QPoint(395, 252));
}

TEST_F(DiagramTest, EveryRedrawStartsWhiteAndRepeatsThePicture) {
    struct Case {
        Config config;
        Pat pattern;
    };
    const Case cases[] = {{Config::HvL1C1, Pat::A},
                          {Config::HvL2C2, Pat::A},
                          {Config::HvL1C2, Pat::A},
                          {Config::LvL1C1, Pat::A},
                          {Config::HvL1C1, Pat::B}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(name(k.config)) + (k.pattern == Pat::A ? " A" : " B"));
        configure(k.config, k.pattern);
        Form1->Button23Click();
        Form1->Button25Click();
        const QImage diagram = Form1->Image2->image(), circuit = Form1->Image14->image();
        // Another configuration in between, then the same one again.
        configure(k.config == Config::HvL2C2 ? Config::LvL1C1 : Config::HvL2C2, Pat::A);
        Form1->Button23Click();
        Form1->Button25Click();
        configure(k.config, k.pattern);
        Form1->Button23Click();
        Form1->Button25Click();
        EXPECT_TRUE(Form1->Image2->image() == diagram);
        EXPECT_TRUE(Form1->Image14->image() == circuit);
    }
}

TEST_F(DiagramTest, StepButtonsRunTheDrawings) {
    configure(Config::HvL1C1, Pat::A);
    Form1->Button23->click();
    Form1->Button25->click();
    EXPECT_FALSE(allWhite(Form1->Image2->image()));
    EXPECT_FALSE(allWhite(Form1->Image14->image()));
    EXPECT_EQ(Form1->Button24->text(), "単線結線図の描画"_q);
    EXPECT_EQ(Form1->Button50->text(), "等価回路の描画"_q);
    EXPECT_TRUE(Form1->Button24->isHidden());
    EXPECT_TRUE(Form1->Button50->isHidden());
    EXPECT_EQ(Form1->w3, 0);
    EXPECT_EQ(Form1->xx3, 0);
    EXPECT_EQ(Form1->yy3, 0);
    EXPECT_EQ(Form1->yy4, 0);
}

}  // namespace

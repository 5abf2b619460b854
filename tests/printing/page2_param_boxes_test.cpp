// The parameter boxes of page 2: which boxes stand where per pattern and
// configuration, each box's drawing order, how the values print, and a
// number field that is empty stopping the page inside its box.
#include "page2_fixture.h"

#include "mainwindow/page_records.h"
#include "platform/colours.h"
#include "platform/errors.h"

using namespace Qt::StringLiterals;
using platform::CanvasElement;
using platform::Decimal;
using platform::Shape;

namespace {

// ParamBoxTest draws only the parameter boxes onto its own 600 by 600 recording at scale 1, so
// every coordinate expected below is an unscaled page position.
class ParamBoxTest : public Page2Test {
protected:
    // The fixture gives Is, Zs, L1 and L2 numbers, so any configuration draws its boxes without a
    // conversion error. A test then overwrites just the field it checks.
    void SetUp() override {
        Page2Test::SetUp();
        canvas.setFontFace(platform::kMincho);
        canvas.setBrushStyle(platform::BrushStyle::Clear);
        TForm1& f = *Form1;
        f.Edit10->setText(u"12.5"_s);
        f.Edit11->setText(u"0.5"_s);
        f.Edit12->setText(u"6"_s);
        f.Edit18->setText(u"6"_s);
    }
    // The circuit data record is rebuilt from the form on every call, so field texts set just
    // before draw() are the ones printed.
    void draw() { printing::drawParamBoxes(page, circuitDataRecord(*Form1)); }
    // Returns the first text whose top-left is exactly this point, or nullopt if there is none; a
    // second text at the same point would not be noticed.
    std::optional<CanvasElement> drawnTextAt(int x, int y) const {
        for (const CanvasElement& e : sheet.of(Shape::Text))
            if (e.p1 == QPoint(x, y)) return e;
        return std::nullopt;
    }

    platform::Recording sheet{QSize(600, 600)};
    platform::Canvas canvas{&sheet};
    printing::PageCanvas page{canvas, printing::JobScale(1.0), printing::JobScale(1.0), Decimal(1)};
};

TEST_F(ParamBoxTest, ColumnPerPatternAndConfiguration) {
    struct Box {
        int top, bottom;
        int captionX;
        const char16_t* caption;
        int titleX;
        const char16_t* title;
    };
    struct Case {
        const char* what;
        Sheet2 sheet;
        bool panelShown;  // the pattern-A panel
        std::vector<Box> boxes;
    };
    // The breaking-capacity box comes first in every case, and it is the only box the 12-pulse
    // configuration draws.
    const Box breaking = {1450, 1630, 2962, u"(Ｉs)", 2730, u"遮断容量"};
    const Case cases[] = {
        {"pattern B",
         Sheet2::PatternB,
         false,
         {breaking,
          {1700, 1880, 2965, u"(Ｚa)", 2620, u"系統側ｲﾝﾋﾟｰﾀﾞﾝｽ"},
          {1950, 2130, 2925, u"(ＬCH)", 2702, u"リアクトル"},
          {2200, 2470, 2930, u"(ＰCH)", 2702, u"コンデンサ"}}},
        // The system impedance's caption follows the panel, the rest the pattern.
        {"pattern B with the pattern-A panel shown",
         Sheet2::PatternB,
         true,
         {breaking,
          {1700, 1880, 2965, u"(Ｚs)", 2620, u"系統側ｲﾝﾋﾟｰﾀﾞﾝｽ"},
          {1950, 2130, 2925, u"(ＬCH)", 2702, u"リアクトル"},
          {2200, 2470, 2930, u"(ＰCH)", 2702, u"コンデンサ"}}},
        {"HvL1C1",
         Sheet2::HvL1C1,
         true,
         {breaking,
          {2075, 2255, 2925, u"(％Ｌ)", 2702, u"リアクトル"},
          {2325, 2595, 2845, u"(Ｑc,Ｖc)", 2702, u"コンデンサ"}}},
        {"HvL2C2",
         Sheet2::HvL2C2,
         true,
         {breaking,
          {1940, 2120, 2925, u"(％Ｌ)", 2644, u"No.1リアクトル"},
          {2190, 2460, 2845, u"(Ｑc,Ｖc)", 2644, u"No.1コンデンサ"},
          {2530, 2710, 2920, u"(％Ｌ)", 2644, u"No.2リアクトル"},
          {2780, 3050, 2845, u"(Ｑc,Ｖc)", 2644, u"No.2コンデンサ"}}},
        {"HvL1C2",
         Sheet2::HvL1C2,
         true,
         {breaking,
          {1940, 2120, 2925, u"(％Ｌ)", 2702, u"リアクトル"},
          {2190, 2460, 2845, u"(Ｑc,Ｖc)", 2644, u"No.1コンデンサ"},
          {2530, 2800, 2845, u"(Ｑc,Ｖc)", 2644, u"No.2コンデンサ"}}},
        {"LvL1C1",
         Sheet2::LvL1C1,
         true,
         {breaking,
          {1700, 1970, 2845, u"(PT,％X)", 2702, u"動力変圧器"},
          {2280, 2460, 2925, u"(％Ｌ)", 2702, u"リアクトル"},
          {2530, 2800, 2845, u"(Ｑc,Ｖc)", 2702, u"コンデンサ"}}},
        {"12-pulse", Sheet2::TwelvePulse, true, {breaking}},
    };
    // Each case chooses its sheet and panel and clears the recording, so only that case's elements
    // are counted and matched.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose(c.sheet, c.panelShown);
        sheet.clear();
        draw();
        std::vector<CanvasElement> outlines;
        // The rectangles keep their drawing order, and outlines[i] is matched against boxes[i], so
        // the table order is the order in which the boxes are drawn.
        for (const CanvasElement& e : sheet.of(Shape::Rectangle)) outlines.push_back(e);
        ASSERT_EQ(outlines.size(), c.boxes.size());
        for (std::size_t i = 0; i < c.boxes.size(); ++i) {
            const Box& b = c.boxes[i];
            EXPECT_EQ(outlines[i].p1, QPoint(2600, b.top));
            EXPECT_EQ(outlines[i].p2, QPoint(3100, b.bottom));
            EXPECT_EQ(outlines[i].penWidth, 5);
            // The caption stands 65 above the box top and the title 15 below it; for example, the
            // breaking box at top 1450 has its caption at y 1385 and its title at y 1465.
            const auto caption = drawnTextAt(b.captionX, b.top - 65);
            ASSERT_TRUE(caption) << b.top;
            EXPECT_EQ(caption->text, QString::fromUtf16(b.caption));
            EXPECT_EQ(caption->fontColour, platform::colours::kBlack);
            const auto title = drawnTextAt(b.titleX, b.top + 15);
            ASSERT_TRUE(title) << b.top;
            EXPECT_EQ(title->text, QString::fromUtf16(b.title));
            EXPECT_EQ(title->fontColour, platform::colours::kNavy);
            // Three rows for two values, with the unit divider from the second row down.
            const int rules = (b.bottom - b.top) / 90 - 1;
            // For example, a box from 2325 to 2595 gives 270 / 90 - 1 = 2 rules, at 2415 and 2505;
            // a box 180 high gives one rule at top + 90.
            for (int r = 1; r <= rules; ++r) {
                const int y = b.top + 90 * r;
                EXPECT_TRUE(std::ranges::any_of(sheet.of(Shape::Line), [&](const CanvasElement& e) {
                    return e.p1 == QPoint(2600, y) && e.p2 == QPoint(3100, y) && e.penWidth == 1;
                })) << y;
            }
            // There is one divider per box, at x 2870, running from the first rule (top + 90) to
            // the bottom, so the top row, which holds the title, is undivided.
            EXPECT_TRUE(std::ranges::any_of(sheet.of(Shape::Line), [&](const CanvasElement& e) {
                return e.p1 == QPoint(2870, b.top + 90) && e.p2 == QPoint(2870, b.bottom) && e.penWidth == 1;
            })) << b.top;
        }
    }
}

TEST_F(ParamBoxTest, BoxesDrawInOrderAndLeaveTheCanvasAsTheTextsExpect) {
    choose(Sheet2::HvL1C1, true);
    Form1->Edit13->setText(u"50"_s);
    Form1->Edit15->setText(u"7.02"_s);
    // The size, colour and pen set here are ones drawParamBoxes must not inherit or leave behind.
    // Its texts come out at 7 points, and the canvas ends at 7 points, black, pen 1.
    canvas.setFontSize(22);
    canvas.setFontColour(platform::colours::kRed);
    canvas.setPenWidth(3);
    draw();
    struct Expected {
        Shape shape;
        QPoint p1, p2;
        const char* text;
        int pen;
    };
    // The capacitor box, the last one: caption, outline, both rules, title,
    // divider, then each value before its unit.
    const Expected capacitor[] = {
        {Shape::Text, {2845, 2260}, {}, "(Ｑc,Ｖc)", 0},
        {Shape::Rectangle, {2600, 2325}, {3100, 2595}, nullptr, 5},
        {Shape::Line, {2600, 2415}, {3100, 2415}, nullptr, 1},
        {Shape::Line, {2600, 2505}, {3100, 2505}, nullptr, 1},
        {Shape::Text, {2702, 2340}, {}, "コンデンサ", 0},
        {Shape::Line, {2870, 2415}, {2870, 2595}, nullptr, 1},
        {Shape::Text, {2625, 2430}, {}, "Qc 50", 0},
        {Shape::Text, {2915, 2430}, {}, "Kvar", 0},
        {Shape::Text, {2625, 2520}, {}, "Vc 7.02", 0},
        {Shape::Text, {2915, 2520}, {}, "kV", 0},
    };
    const std::size_t n = std::size(capacitor);
    // Only the last n elements are compared, so the capacitor box has to be the last thing drawn
    // and its ten elements the tail of the recording.
    ASSERT_GE(sheet.elements.size(), n);
    for (std::size_t i = 0; i < n; ++i) {
        const CanvasElement& e = sheet.elements[sheet.elements.size() - n + i];
        const Expected& x = capacitor[i];
        EXPECT_EQ(e.shape, x.shape) << e;
        EXPECT_EQ(e.p1, x.p1) << e;
        if (x.shape == Shape::Text) {
            EXPECT_EQ(e.text, QString::fromUtf8(x.text));
            EXPECT_EQ(e.pointSize, 7) << e;
            EXPECT_EQ(e.face, platform::kMincho) << e;
        } else {
            EXPECT_EQ(e.p2, x.p2) << e;
            EXPECT_EQ(e.penWidth, x.pen) << e;
        }
    }
    // Every text but the titles (15 below each box's top) is black, the first caption too.
    for (const CanvasElement& e : sheet.of(Shape::Text)) {
        // The title rows are the HvL1C1 box tops plus 15: 1450 + 15 = 1465, 2075 + 15 = 2090, 2325
        // + 15 = 2340.
        const bool title = e.p1.y() == 1465 || e.p1.y() == 2090 || e.p1.y() == 2340;
        EXPECT_EQ(e.fontColour, title ? platform::colours::kNavy : platform::colours::kBlack) << e;
    }
    EXPECT_EQ(canvas.fontSize(), 7);
    EXPECT_EQ(canvas.fontColour(), platform::colours::kBlack);
    EXPECT_EQ(canvas.penWidth(), 1);
}

TEST_F(ParamBoxTest, ValuesAsTheyPrint) {
    struct Case {
        Sheet2 sheet;
        // A pointer to member lets each case name the form field it edits. The field's old text is
        // restored after the case so the next case starts from the fixture values.
        QLineEdit* TForm1::*field;
        const char* text;
        QPoint at;
        const char* printed;
    };
    // The values are right-aligned in five places. For example, "0.25" with one decimal becomes "
    // 0.3" and "6.5" with none becomes "    7", both rounded half away from zero. PT, Qc and Vc
    // print as typed after their label.
    const Case cases[] = {
        {Sheet2::HvL1C1, &TForm1::Edit10, "12.5", {2655, 1555}, " 12.5"},     // Is
        {Sheet2::HvL1C1, &TForm1::Edit10, "0.25", {2655, 1555}, "  0.3"},     // half away from zero
        {Sheet2::PatternB, &TForm1::Edit11, "0.5", {2645, 1805}, " 0.50"},    // Zs
        {Sheet2::HvL1C1, &TForm1::Edit12, "6", {2595, 2180}, "    6"},        // L1
        {Sheet2::HvL1C1, &TForm1::Edit12, "6.5", {2595, 2180}, "    7"},      // rounded half away from zero
        {Sheet2::PatternB, &TForm1::Edit12, "1234", {2595, 2055}, "1,234"},   // with separators
        {Sheet2::LvL1C1, &TForm1::Edit14, "1,000", {2625, 1805}, "PT 1000"},  // PT, never converted
        {Sheet2::LvL1C1, &TForm1::Edit14, "", {2625, 1805}, "PT "},
        {Sheet2::LvL1C1, &TForm1::Edit19, "4.5", {2625, 1895}, "%X 4.5"},     // XT
        {Sheet2::HvL1C1, &TForm1::Edit13, "1,500", {2625, 2430}, "Qc 1500"},  // Qc1
        {Sheet2::HvL1C1, &TForm1::Edit15, "abc", {2625, 2520}, "Vc abc"},     // Vc1, as typed
        {Sheet2::HvL2C2, &TForm1::Edit18, "8", {2595, 2635}, "    8"},        // L2
        {Sheet2::HvL2C2, &TForm1::Edit16, "30", {2625, 2885}, "Qc 30"},       // Qc2
        {Sheet2::HvL1C2, &TForm1::Edit17, "6.6", {2625, 2725}, "Vc 6.6"},     // Vc2 in the place of the No.2 reactor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " at " << c.at.x() << "," << c.at.y());
        // Every sheet but pattern B is drawn with the pattern-A panel shown.
        choose(c.sheet, c.sheet != Sheet2::PatternB);
        QLineEdit* edit = Form1->*c.field;
        const QString before = edit->text();
        edit->setText(QString::fromUtf8(c.text));
        sheet.clear();
        draw();
        const auto e = drawnTextAt(c.at.x(), c.at.y());
        ASSERT_TRUE(e);
        EXPECT_EQ(e->text, QString::fromUtf8(c.printed));
        edit->setText(before);
    }
    // The units beside them.
    choose(Sheet2::LvL1C1, true);
    sheet.clear();
    draw();
    const std::pair<QPoint, const char*> units[] = {{{2945, 1555}, "kA"},  {{2945, 1805}, "kVA"},
                                                    {{2945, 1895}, "％"},   {{2945, 2385}, "％"},
                                                    {{2915, 2635}, "Kvar"}, {{2915, 2725}, "kV"}};
    for (const auto& [at, unit] : units) {
        const auto e = drawnTextAt(at.x(), at.y());
        ASSERT_TRUE(e) << unit;
        EXPECT_EQ(e->text, QString::fromUtf8(unit));
    }
}

TEST_F(ParamBoxTest, NumberThatIsMissingStopsInsideItsBox) {
    struct Case {
        const char* what;
        Sheet2 sheet;
        QLineEdit* TForm1::*field;
        const char* text;
        // For example, an empty L1 on LvL1C1 stops in the third box (breaking, transformer,
        // reactor), whose top is 2280, so its divider starts at 2280 + 90 = 2370.
        std::size_t outlines;  // drawn, the stopped box's included
        QPoint lastDivider;    // the last element: the divider of the stopped box
    };
    const Case cases[] = {
        {"Is empty", Sheet2::HvL1C1, &TForm1::Edit10, "", 1, {2870, 1540}},
        {"Zs not a number", Sheet2::PatternB, &TForm1::Edit11, "0,5", 2, {2870, 1790}},
        {"L1 empty", Sheet2::LvL1C1, &TForm1::Edit12, "", 3, {2870, 2370}},
        {"L2 empty", Sheet2::HvL2C2, &TForm1::Edit18, "", 4, {2870, 2620}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        choose(c.sheet, c.sheet != Sheet2::PatternB);
        QLineEdit* edit = Form1->*c.field;
        const QString before = edit->text();
        edit->setText(QString::fromUtf8(c.text));
        sheet.clear();
        // The conversion error leaves in the recording everything drawn before it.
        EXPECT_THROW(draw(), platform::ConversionError);
        EXPECT_EQ(sheet.of(Shape::Rectangle).size(), c.outlines);
        ASSERT_FALSE(sheet.elements.empty());
        // The last element is the stopped box's divider, so the number is converted after the
        // frame, rules, title and divider of its box, and before any of its value or unit texts.
        EXPECT_EQ(sheet.elements.back().shape, Shape::Line);
        EXPECT_EQ(sheet.elements.back().p1, c.lastDivider);
        edit->setText(before);
    }
}

// Through the print job: the page goes out with the stopped box's frame and
// title, and the job ends with its warning.
TEST_F(Page2Test, EmptyBreakingCapacityEndsTheJobInsideTheFirstBox) {
    // The first print, with all fields filled, proves the job succeeds with no message before Is
    // is emptied.
    prepare(Sheet2::PatternB);
    printCommand();
    ASSERT_TRUE(responder.messages.empty());
    Form1->Edit10->clear();
    printJob();
    EXPECT_TRUE(warned());
    EXPECT_EQ(responder.messages.size(), 1u);
    EXPECT_FALSE(platform::printer().printing());
    // There are two pages: page 1 and the partly drawn page 2, which still goes out.
    EXPECT_EQ(pdf::info(pdfFile()).pageSizes.size(), 2u);
    EXPECT_TRUE(paneSteps.empty());
    const std::size_t caption = findText(u"(Ｉs)"_s, page2Begin());
    ASSERT_LT(caption, rec.elements.size());
    // Caption, outline, rule, title and divider, and nothing after them.
    ASSERT_EQ(rec.elements.size(), caption + 5);
    EXPECT_EQ(rec.elements[caption + 3].text, u"遮断容量"_s);
    const std::vector<pdf::Word> words = pdf::words(pdfFile(), 600);
    EXPECT_EQ(pdf::find(words, u"遮断容量"_s).size(), 1u);
    // No "kA" in the PDF shows that no value row of the stopped box was printed.
    EXPECT_TRUE(pdf::find(words, u"kA"_s).empty());
}

}  // namespace

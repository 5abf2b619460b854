// The circuit of two power transformers with complementary windings: where
// its design lands on the picture and on page 2, the winding symbols of each
// combination, the symbol of the system impedance, the load values placed by
// their length, the transformer boxes of the page, and the sizes and pens of
// each paper.
#include "twelvepulse_drawing_fixture.h"

#include "twelvepulse/circuit.h"

#include <QTemporaryDir>

#include <cmath>
#include <string>

namespace {

using platform::CanvasElement;
using platform::Recording;
using platform::Shape;
using twelvepulse::Bridge;
using twelvepulse::CircuitInputs;

// The page-unit scale of an A4 job at 600 dots per inch: a dot per unit.
diagrams::PaperScale a4At600() { return {printing::JobScale(1.0), printing::JobScale(1.0), platform::Decimal(1)}; }

Recording paperCircuit(const CircuitInputs& in) {
    Recording rec(QSize(600, 600));
    platform::Canvas canvas(&rec);
    canvas.setBrushStyle(platform::BrushStyle::Clear);
    twelvepulse::drawCircuitPaper(canvas, in, a4At600());
    return rec;
}

// The winding symbols a drawing shows, one character per winding in the order
// No.1 upper, No.1 lower, No.2 upper, No.2 lower: "D" for a delta (its base
// is a level stroke), "Y" for a wye (its stem is an upright one), "-" for none.
// `at` maps a design point to the medium's dots.
template <typename Map>
std::string windings(const Recording& rec, Map at) {
    struct Place {
        int x, t;
    };
    const Place places[] = {{230, 615}, {230, 790}, {980, 615}, {980, 790}};
    std::string out;
    for (const Place& p : places) {
        const QPoint topLeft = at(p.x - 60, p.t + 55);
        const QPoint bottomRight = at(p.x + 60, p.t + 165);
        const QRect area(topLeft, bottomRight);
        char symbol = '-';
        for (const CanvasElement& e : rec.of(Shape::Line)) {
            if (!area.contains(e.p1) || !area.contains(e.p2)) continue;
            if (e.p1.y() == e.p2.y()) symbol = 'D';
            if (e.p1.x() == e.p2.x()) symbol = 'Y';
        }
        out += symbol;
    }
    return out;
}

QPoint onScreen(int x, int y) {
    return QPoint(static_cast<int>(std::nearbyint(x * 19 / 100.0)), static_cast<int>(std::nearbyint(y * 19 / 100.0)));
}
QPoint onA4Circuit(int x, int y) { return QPoint(x + 520, y + 1400); }

class CircuitTest : public TwelvePulseDrawingTest {};

TEST_F(CircuitTest, DesignPointsLandOnThePictureAndOnThePage) {
    TForm1& f = *Form1;
    f.Button34Click();
    // The first element after the white clearing box is the incoming line from
    // (980, 50): 9.5 rounds to the even 10.
    const std::vector<CanvasElement> screenLines = image6.of(Shape::Line);
    ASSERT_FALSE(screenLines.empty());
    EXPECT_EQ(screenLines[0].p1, QPoint(186, 10));
    EXPECT_EQ(screenLines[0].p2, QPoint(186, 28));  // 28.5
    EXPECT_EQ(screenLines[0].penWidth, 1);
    EXPECT_EQ(screenLines[0].penColour, QColor(Qt::black));

    // On paper the same point is page unit (1500, 1450); on A3 at 600 dpi the
    // 2044.5 of 1450 × 1.41 goes to the even dot.
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QPageSize::PageSizeId paper;
        QPoint from;
    };
    const Case cases[] = {{"A4", QPageSize::A4, {1500, 1450}}, {"A3", QPageSize::A3, {2115, 2044}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        printJob(dir.filePath("page.pdf"), c.paper, [&] { f.Button53Click(); });
        const std::vector<CanvasElement> lines = page2Elements.of(Shape::Line);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].p1, c.from);
    }
}

TEST_F(CircuitTest, WindingSymbolsFollowTheCheckedCombination) {
    struct Case {
        int radio;  // RadioButton6 .. RadioButton9 as 0 .. 3, -1 none
        Bridge bridge;
        const char* symbols;
    };
    const Case cases[] = {
        {0, Bridge::DdDy, "DDDY"}, {1, Bridge::DdYd, "DDYD"},  {2, Bridge::YyDy, "YYDY"},
        {3, Bridge::YyYd, "YYYD"}, {-1, Bridge::None, "----"},
    };
    std::size_t linesWithSymbols = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.symbols);
        bridge(c.radio);
        image6.clear();
        Form1->Button34Click();
        EXPECT_EQ(windings(image6, onScreen), c.symbols);
        // Everything else stays: six circles, and twelve strokes fewer without symbols.
        EXPECT_EQ(image6.of(Shape::Ellipse).size(), 6u);
        if (c.bridge == Bridge::DdDy) linesWithSymbols = image6.of(Shape::Line).size();
        if (c.bridge == Bridge::None) {
            EXPECT_EQ(image6.of(Shape::Line).size(), linesWithSymbols - 12);
        }

        CircuitInputs in;
        in.bridge = c.bridge;
        EXPECT_EQ(windings(paperCircuit(in), onA4Circuit), c.symbols);
    }

    // Switching the combination redraws the picture.
    bridge(3);
    Form1->Button34Click();
    image6.clear();
    platform::userClick(Form1->RadioButton6);
    EXPECT_EQ(windings(image6, onScreen), "DDDY");
}

TEST_F(CircuitTest, SystemImpedanceIsZaOnScreenInPatternBOnly) {
    TForm1& f = *Form1;
    for (bool patternA : {true, false}) {
        SCOPED_TRACE(patternA ? "pattern A" : "pattern B");
        f.Panel82->setVisible(patternA);
        image6.clear();
        f.Button34Click();
        // Drawn with its eighteen blanks on the caption's row, where they
        // carry the symbol right after the caption.
        const auto symbol = find(image6, patternA ? "                  Ｚs"_q : "                  Ｚa"_q);
        ASSERT_TRUE(symbol);
        EXPECT_EQ(symbol->p1.y(), onScreen(1130, 125).y());
        EXPECT_EQ(symbol->fontColour, QColor(255, 0, 0));
        EXPECT_FALSE(find(image6, patternA ? "                  Ｚa"_q : "                  Ｚs"_q));

        // The page names it Ｚs either way, without the blanks, ten units left
        // of the circuit's offset.
        CircuitInputs in;
        in.patternA = patternA;
        const Recording page = paperCircuit(in);
        const auto printed = find(page, "Ｚs"_q);
        ASSERT_TRUE(printed);
        EXPECT_EQ(printed->p1, QPoint(1600 + 510, 123 + 1400));
        EXPECT_FALSE(find(page, "Ｚa"_q));
    }
}

TEST_F(CircuitTest, LabelsKeepTheirBlanksOnScreenAndMoveOnPaper) {
    Form1->Button34Click();
    struct Case {
        const char* screen;
        QPoint screenAt;
        int pixelSize;  // points on the picture
        const char* paper;
        QPoint paperAt;
        bool measured = false;  // on screen it stands right after its caption, on the same row
    };
    const Case cases[] = {
        {"   Ｉn'", onScreen(520, 200), 12, "Ｉn'", {1110, 1600}},
        {"                  Ｉs", onScreen(1130, 50), 12, "Ｉs", {2110, 1448}, true},
        {"       Ｉn", onScreen(370, 720), 12, "Ｉn", {1030, 2123}},
        {"流出電流\u3000↑", onScreen(520, 120), 10, "流出電流\u3000↑", {1030, 1520}},
        {"No.2", onScreen(1104, 895), 10, "No.2", {1614, 2295}},
    };
    const Recording page = paperCircuit({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const auto s = find(image6, QString::fromUtf8(c.screen));
        ASSERT_TRUE(s);
        EXPECT_EQ(s->p1.y(), c.screenAt.y());
        if (!c.measured) {
            EXPECT_EQ(s->p1.x(), c.screenAt.x());
        }
        EXPECT_EQ(s->pointSize, c.pixelSize);
        EXPECT_EQ(s->face, platform::kPMincho);
        const auto p = find(page, QString::fromUtf8(c.paper));
        ASSERT_TRUE(p);
        EXPECT_EQ(p->p1, c.paperAt);
    }
}

TEST_F(CircuitTest, LoadValuesStandByTheirLength) {
    struct Case {
        const char* fva1;
        int x;  // design units
    };
    // At its place a value of five characters would reach its cell's divider:
    // it ends a little short of it.
    const Case cases[] = {{"5", 87}, {"50", 97}, {"500", 80}, {"1500", 59}, {"1,500", 48}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fva1);
        CircuitInputs in;
        in.fva1 = QString::fromUtf8(c.fva1);
        const Recording page = paperCircuit(in);
        // The lower cells of both boxes: the value of box 1 unchanged, the
        // units, and nothing in box 2's value cell for an empty FVA2.
        std::vector<std::pair<QString, int>> lowerCells;
        for (const CanvasElement& e : page.of(Shape::Text))
            if (e.p1.y() == 1710 + 1400) lowerCells.emplace_back(e.text, e.p1.x() - 510);
        const std::vector<std::pair<QString, int>> expected = {
            {QString::fromUtf8(c.fva1), c.x}, {"kVA"_q, 295}, {"kVA"_q, 1030}};
        EXPECT_EQ(lowerCells, expected);
    }
    // On screen the values are drawn as typed, black at 8 points × 1.3.
    inputs(""_q, ""_q, ""_q, ""_q, "1,500"_q, "50"_q);
    Form1->Button34Click();
    const auto one = find(image6, "1,500"_q);
    const auto two = find(image6, "50"_q);
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->p1, onScreen(59, 1710));
    EXPECT_EQ(two->p1, onScreen(832, 1710));
    EXPECT_EQ(two->pointSize, 10);
    EXPECT_EQ(two->fontColour, QColor(Qt::black));
}

TEST_F(CircuitTest, TransformerBoxesJoinPrefixAndValueWithoutSeparators) {
    CircuitInputs in;
    in.pt1 = "1,000"_q;
    in.xt1 = ""_q;
    in.pt2 = "2,000"_q;
    in.xt2 = "4,5,6"_q;
    const Recording page = paperCircuit(in);
    struct Case {
        const char* text;
        QPoint at;
        QColor colour;
    };
    const Case cases[] = {
        {"(P1,％X)", {2845, 1885}, Qt::black}, {"No.1動力変圧器", {2644, 1965}, QColor(0, 0, 128)},
        {"P1 1000", {2625, 2055}, Qt::black},  {"％X ", {2625, 2145}, Qt::black},
        {"(P2,％X)", {2845, 2225}, Qt::black}, {"No.2動力変圧器", {2644, 2305}, QColor(0, 0, 128)},
        {"P2 2000", {2625, 2395}, Qt::black},  {"％X 456", {2625, 2485}, Qt::black},
        {"％", {2945, 2145}, Qt::black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto e = find(page, QString::fromUtf8(c.text));
        ASSERT_TRUE(e);
        EXPECT_EQ(e->p1, c.at);
        EXPECT_EQ(e->fontColour, c.colour);
    }
    // The screen has no boxes: its transformer values are entry fields.
    inputs("1,000"_q, "4.5"_q, "2,000"_q, "3.5"_q, ""_q, ""_q);
    Form1->Button34Click();
    EXPECT_FALSE(find(image6, "(P1,％X)"_q));
    EXPECT_FALSE(find(image6, "P1 1000"_q));
}

TEST_F(CircuitTest, EachPaperScalesSizesAndPens) {
    TForm1& f = *Form1;
    inputs("500"_q, "4.5"_q, "500"_q, "3.5"_q, "300"_q, "200"_q);
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QPageSize::PageSizeId paper;
        int label8, label9, box7, caption6;
        int thin, frame;
    };
    const Case cases[] = {{"A4", QPageSize::A4, 8, 9, 7, 6, 1, 5}, {"A3", QPageSize::A3, 11, 13, 10, 8, 1, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QString::fromLatin1(c.name) + ".pdf");
        printJob(file, c.paper, [&] { f.Button53Click(); });
        const auto sizeOf = [&](const char* text) {
            const auto e = find(page2Elements, QString::fromUtf8(text));
            return e ? e->pointSize : -1;
        };
        EXPECT_EQ(sizeOf("流出電流\u3000↑"), c.label8);
        EXPECT_EQ(sizeOf("負荷容量１"), c.label8);
        EXPECT_EQ(sizeOf("Ｉn'"), c.label9);
        // The boxes' captions a point smaller, clear of the boxes' lines.
        EXPECT_EQ(sizeOf("(P1,％X)"), c.caption6);
        EXPECT_EQ(sizeOf("(P2,％X)"), c.caption6);
        EXPECT_EQ(sizeOf("P1 500"), c.box7);
        EXPECT_EQ(find(page2Elements, "Ｉn'"_q)->face, platform::kPMincho);

        // The two transformer frames are the only thick pens; every other
        // shape of the circuit uses the thin one.
        std::vector<int> thick;
        for (const CanvasElement& e : page2Elements.elements) {
            if (e.shape == Shape::Text) continue;
            if (e.penWidth != c.thin) thick.push_back(e.penWidth);
        }
        EXPECT_EQ(thick, (std::vector<int>{c.frame, c.frame}));
        // The page's words are those of the design.
        const std::vector<pdf::Word> words = pdf::words(file, 600);
        EXPECT_EQ(pdf::find(words, "No.2動力変圧器"_q).size(), 1u);
        EXPECT_EQ(pdf::find(words, "一般負荷"_q).size(), 1u);
    }
}

}  // namespace

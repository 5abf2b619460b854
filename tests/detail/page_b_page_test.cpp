// The pattern-B page of the printed sheet 2: its texts, faces and sizes, the
// values placed by their length in bytes, empty captions, what the page does
// not read, A3 against A4, and the page as a PDF file shows it.
#include "detail_fixture.h"

#include "detail/page_b.h"
#include "platform/colours.h"
#include "support/ink_boxes.h"

#include <QFile>
#include <QSignalBlocker>
#include <QTemporaryDir>

#include <map>

namespace {

using platform::CanvasElement;
using platform::Shape;

std::vector<QString> strings(std::initializer_list<const char*> list) {
    std::vector<QString> out;
    for (const char* s : list) out.push_back(QString::fromUtf8(s));
    return out;
}

// What one print of the page left: every element, and the canvas afterwards.
struct PrintedPage {
    std::vector<CanvasElement> elements;
    QString face;
    int points = 0;
    QColor colour;
    bool bold = true;
    bool italic = true;
    int penWidth = 0;
    QColor penColour;
    platform::BrushStyle brush = platform::BrushStyle::Solid;

    std::vector<CanvasElement> texts() const {
        std::vector<CanvasElement> out;
        for (const CanvasElement& e : elements)
            if (e.shape == Shape::Text) out.push_back(e);
        return out;
    }
    // The texts on one line of the page (device y).
    std::vector<QString> textsAt(int y) const {
        std::vector<QString> out;
        for (const CanvasElement& e : texts())
            if (e.p1.y() == y) out.push_back(e.text);
        return out;
    }
    // The x of every text `text` at device y.
    std::vector<int> xsOf(const QString& text, int y) const {
        std::vector<int> out;
        for (const CanvasElement& e : texts())
            if (e.text == text && e.p1.y() == y) out.push_back(e.p1.x());
        return out;
    }
};

class PageBTest : public DetailTest {
protected:
    // The three inputs as typed and the three results of the pattern-B calculation.
    void setTexts(const char* reactor, const char* capacitor, const char* impedance, const char* current,
                  const char* ratio, const char* reduced) {
        TForm1& f = *Form1;
        f.Edit12->setText(QString::fromUtf8(reactor));
        f.Edit13->setText(QString::fromUtf8(capacitor));
        f.Edit11->setText(QString::fromUtf8(impedance));
        f.patternBFormula.in = QString::fromUtf8(current);
        f.patternBFormula.ratio = QString::fromUtf8(ratio);
        f.patternBFormula.reduced = QString::fromUtf8(reduced);
    }
    // The page drawn by its step on page 2 of a 600-dpi job on this paper.
    PrintedPage print(QPageSize::PageSizeId paper, const QString& file = QString()) {
        PrintedPage out;
        platform::Recording rec;
        platform::Canvas& c = platform::printer().canvas();
        printJob(file.isEmpty() ? dir.filePath("page.pdf") : file, paper, [&] {
            c.setRecording(&rec);
            Form1->Button51->click();
            c.setRecording(nullptr);
            out.face = c.fontFace();
            out.points = c.fontSize();
            out.colour = c.fontColour();
            out.bold = c.fontBold();
            out.italic = c.fontItalic();
            out.penWidth = c.penWidth();
            out.penColour = c.penColour();
            out.brush = c.brushStyle();
        });
        out.elements = rec.elements;
        return out;
    }

    QTemporaryDir dir;
};

// A text as a test expects it: page units, which are the dots of a 600-dpi A4 job.
struct Expected {
    const char* text;
    int x, y, points;
    bool navy = false;
    bool bold = false;
};

TEST_F(PageBTest, FilledPageOnA4) {
    setTexts("6", "160", "19.22", "200.0", "0.867", "173");
    const PrintedPage page = print(QPageSize::A4);
    const std::vector<CanvasElement> texts = page.texts();
    ASSERT_GT(texts.size(), 3u);

    // The explanation in the proportional face, the rest in the fixed-pitch one.
    const char* explanation[] = {
        "○対策が必要となった５次および７次についてのみコンデンサによる抑制効果を計算する。",
        "　力率改善用コンデンサが１次側に設置されている場合、系統に流出する電流Ｉｎ’（ｍＡ）は",
        "　次式により求める。　〔 ※計算式は５次のみを記載いたします。〕",
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i].text, QString::fromUtf8(explanation[i]));
        EXPECT_EQ(texts[i].p1, QPoint(3500, 1180 + 76 * i));
        EXPECT_EQ(texts[i].face, platform::kPMincho);
        EXPECT_EQ(texts[i].pointSize, 7);
        EXPECT_EQ(texts[i].fontColour, platform::colours::kBlack);
    }
    for (std::size_t i = 3; i < texts.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        EXPECT_EQ(texts[i].face, platform::kMincho);
        EXPECT_FALSE(texts[i].italic);
        // Only the symbol In' and the value of In' are navy, and they are bold.
        const bool navy = texts[i].fontColour == platform::colours::kNavy;
        EXPECT_TRUE(navy || texts[i].fontColour == platform::colours::kBlack);
        EXPECT_EQ(texts[i].bold, navy);
    }

    // The general formula keeps the page's own wording.
    EXPECT_EQ(page.xsOf("I’＝                                  ×Ｉn"_q, 1792), std::vector<int>{3570});
    EXPECT_EQ(page.xsOf("Ｚ　：系統の％ｲﾝﾋﾟｰﾀﾞﾝｽ(10,000kVA)"_q, 2352), std::vector<int>{3600});
    EXPECT_EQ(page.xsOf("Ｐ　：基準容量(10,000kVA)           Ｐ　：高圧ｺﾝﾃﾞﾝｻ容量(Kvar)"_q, 2276),
              std::vector<int>{3600});

    // The numbers, the symbols beside them and the result lines.
    const Expected values[] = {
        {"6", 4525, 2640, 11},
        {"6", 4525, 2890, 11},
        {"10000", 5308, 2640, 11},
        {"10000", 5308, 2890, 11},
        {"160", 5350, 2760, 11},
        {"160", 5350, 3010, 11},
        {"19.22", 3860, 2890, 11},
        {"In'＝", 3390, 2828, 11, true, true},
        {"200.0", 5740, 2828, 11},
        {"In'", 3860, 3400, 13, true, true},
        {"   ＝            ( mA )", 3860, 3400, 13},
        {"173", 4352, 3400, 13, true, true},
        {"In'", 3860, 3200, 12, true, true},
        {"   ＝                         ", 3860, 3200, 12},
        {"0.867   ×", 4340, 3200, 12},
        {"200.0      ( mA )", 4990, 3200, 12},
    };
    for (const Expected& v : values) {
        SCOPED_TRACE(v.text);
        bool found = false;
        for (const CanvasElement& e : texts) {
            if (e.text != QString::fromUtf8(v.text) || e.p1 != QPoint(v.x, v.y)) continue;
            found = true;
            EXPECT_EQ(e.pointSize, v.points);
            EXPECT_EQ(e.fontColour, v.navy ? platform::colours::kNavy : platform::colours::kBlack);
            EXPECT_EQ(e.bold, v.bold);
        }
        EXPECT_TRUE(found);
    }
    // The result lines end the page: In' = its value, then In' = ratio × In.
    EXPECT_EQ(page.textsAt(3400), strings({"In'", "   ＝            ( mA )", "173"}));
    EXPECT_EQ(page.textsAt(3200), strings({"In'", "   ＝                         ", "0.867   ×", "200.0      ( mA )"}));
    EXPECT_EQ(texts.back().text, "200.0      ( mA )"_q);

    // Sixteen fraction bars, all in the pen the page found; the page leaves
    // its pen and brush alone and ends in 12-point regular black Mincho.
    const std::vector<CanvasElement> lines = [&] {
        std::vector<CanvasElement> out;
        for (const CanvasElement& e : page.elements)
            if (e.shape == Shape::Line) out.push_back(e);
        return out;
    }();
    EXPECT_EQ(page.elements.size(), texts.size() + lines.size());
    ASSERT_EQ(lines.size(), 16u);
    for (const CanvasElement& l : lines) {
        EXPECT_EQ(l.p1.y(), l.p2.y());
        EXPECT_EQ(l.penWidth, 1);
        EXPECT_EQ(l.penColour, platform::colours::kBlack);
    }
    EXPECT_EQ(lines.front().p1, QPoint(4185, 1744));
    EXPECT_EQ(lines.back().p2, QPoint(5540, 2870));
    EXPECT_EQ(page.face, platform::kMincho);
    EXPECT_EQ(page.points, 12);
    EXPECT_EQ(page.colour, platform::colours::kBlack);
    EXPECT_FALSE(page.bold);
    EXPECT_FALSE(page.italic);
    EXPECT_EQ(page.penWidth, 1);
    EXPECT_EQ(page.penColour, platform::colours::kBlack);
    EXPECT_EQ(page.brush, platform::BrushStyle::Clear);
}

TEST_F(PageBTest, LegendEntriesAndTheirSubscriptsStandInTwoColumns) {
    // On the recording: each line's second entry begins with its "：" where the
    // first line's does, and each subscript lies in the blank between its
    // symbol and that symbol's "：", clear of both.
    setTexts("6", "160", "19.22", "200.0", "0.867", "173");
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::A3}) {
        SCOPED_TRACE(paper == QPageSize::A4 ? "A4" : "A3");
        const PrintedPage page = print(paper);
        const printing::JobScale xs = Form1->xs, ys = Form1->ys;
        const auto element = [&](const char* text, int y) {
            for (const CanvasElement& e : page.texts())
                if (e.text == QString::fromUtf8(text) && e.p1.y() == ys.map(y)) return e;
            ADD_FAILURE() << text;
            return CanvasElement{};
        };
        const CanvasElement first =
            element("Ｉn ：抑制対策前の流出電流(mA)      Ｘ　：高圧ｺﾝﾃﾞﾝｻの直列ﾘｱｸﾄﾙのﾘｱｸﾀﾝｽ(%)", 2200);
        const CanvasElement second = element("Ｐ　：基準容量(10,000kVA)           Ｐ　：高圧ｺﾝﾃﾞﾝｻ容量(Kvar)", 2276);
        const CanvasElement third = element("Ｚ　：系統の％ｲﾝﾋﾟｰﾀﾞﾝｽ(10,000kVA)", 2352);
        // Words: symbol, its explanation, symbol, its explanation.
        const std::vector<QRect> line1 = ink::wordInks(first), line2 = ink::wordInks(second),
                                 line3 = ink::wordInks(third);
        ASSERT_EQ(line1.size(), 4u);
        ASSERT_EQ(line2.size(), 4u);
        ASSERT_EQ(line3.size(), 2u);
        EXPECT_EQ(line2[1].left(), line1[1].left());
        EXPECT_EQ(line3[1].left(), line1[1].left());
        EXPECT_EQ(line2[3].left(), line1[3].left());
        EXPECT_LT(line2[1].right() + 1, line2[2].left());  // the 10,000 kVA base ends before the capacitor's entry

        struct Subscript {
            const char* text;
            int x, y;
            QRect symbol, explanation;
        };
        const Subscript subscripts[] = {
            {"LH", 4718, 2208, line1[2], line1[3]},
            {"n", 3660, 2284, line2[0], line2[1]},
            {"CH", 4718, 2284, line2[2], line2[3]},
            {"a", 3660, 2360, line3[0], line3[1]},
        };
        for (const Subscript& s : subscripts) {
            SCOPED_TRACE(s.text);
            const CanvasElement sub = element(s.text, s.y);
            EXPECT_EQ(sub.p1.x(), xs.map(s.x));
            const QRect ink = ink::textInk(sub);
            EXPECT_GT(ink.left(), s.symbol.right() + 1);
            EXPECT_LT(ink.right() + 1, s.explanation.left());
        }
    }
}

TEST_F(PageBTest, ValuesStandByTheirLengthInBytes) {
    enum Field { Reactor, Capacitor, Ratio, CurrentAgain, Reduced };
    struct Case {
        Field field;
        const char* value;
        const char* drawn;  // the value with the text that follows it
        std::vector<int> ys;
        int x;
    };
    const Case cases[] = {
        {Reactor, "6", "6", {2640, 2890}, 4525},
        {Reactor, "12", "12", {2640, 2890}, 4504},
        {Reactor, "13.0", "13.0", {2640, 2890}, 4483},
        {Reactor, "13.05", "13.05", {2640, 2890}, 4483},
        {Capacitor, "5", "5", {2760, 3010}, 5392},
        {Capacitor, "50", "50", {2760, 3010}, 5371},
        {Capacitor, "1000", "1000", {2760, 3010}, 5350},
        {Capacitor, "1000.5", "1000.5", {2760, 3010}, 5350},
        // Only the value counts, not the text appended to it.
        {Ratio, "0.8", "0.8   ×", {3200}, 4352},
        {CurrentAgain, "1,351.3", "1,351.3      ( mA )", {3200}, 4940},
        {Reduced, "1,166", "1,166", {3400}, 4340},
        {Reduced, "7", "7", {3400}, 4220},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawn);
        setTexts("6", "160", "19.22", "200.0", "0.867", "173");
        TForm1& f = *Form1;
        const QString v = QString::fromUtf8(c.value);
        switch (c.field) {
            case Reactor:
                f.Edit12->setText(v);
                break;
            case Capacitor:
                f.Edit13->setText(v);
                break;
            case Ratio:
                f.patternBFormula.ratio = v;
                break;
            case CurrentAgain:
                f.patternBFormula.in = v;
                break;
            case Reduced:
                f.patternBFormula.reduced = v;
                break;
        }
        const PrintedPage page = print(QPageSize::A4);
        for (int y : c.ys) EXPECT_EQ(page.xsOf(QString::fromUtf8(c.drawn), y), std::vector<int>{c.x}) << "y " << y;
    }
}

TEST_F(PageBTest, SystemImpedanceStandsOverItsBar) {
    // Z_a over the bar of Z_a/100, read from the recording: its inked box lies
    // above the bar and clear of the order's "5" at the left of the same
    // fraction. Up to three bytes Z_a ends where a three-byte one ends, so the
    // last digit keeps its column; longer values keep their columns, from six
    // bytes on starting left of the bar and from seven on ending past it.
    enum Overhang { None, Left, Both };
    struct Case {
        const char* za;
        int x;  // page units
        Overhang overhang = None;
        bool lastDigitColumn = false;  // ends in the "2" whose column 1 to 3 bytes share
    };
    const Case cases[] = {
        {"2", 3964, None, true},   {"12", 3918, None, true}, {"６", 3918},  // a full-width digit counts two bytes
        {"1.2", 3872, None, true}, {"19.2", 3861},           {"19.22", 3860},
        {"123.45", 3810, Left},    {"1234.56", 3810, Both},  {"12345.67", 3810, Both},
    };
    for (const QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::A3}) {
        std::vector<int> lastDigitRight;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(paper == QPageSize::A4 ? "A4 " : "A3 ") + c.za);
            setTexts("6", "160", c.za, "200.0", "0.867", "173");
            const PrintedPage page = print(paper);
            const printing::JobScale xs = Form1->xs, ys = Form1->ys;
            const CanvasElement* za = nullptr;
            const CanvasElement* order = nullptr;
            const CanvasElement* bar = nullptr;
            for (const CanvasElement& e : page.elements) {
                if (e.shape == Shape::Text && e.text == QString::fromUtf8(c.za) && e.p1.y() == ys.map(2890)) za = &e;
                if (e.shape == Shape::Text && e.text == "5        ＋"_q) order = &e;
                if (e.shape == Shape::Line && e.p1 == QPoint(xs.map(3840), ys.map(2995))) bar = &e;
            }
            ASSERT_TRUE(za && order && bar);
            ASSERT_EQ(bar->p2, QPoint(xs.map(4110), ys.map(2995)));
            EXPECT_EQ(za->p1.x(), xs.map(c.x));
            const QRect ink = ink::textInk(*za);
            EXPECT_LT(ink.bottom() + 1, bar->p1.y());
            EXPECT_EQ(ink.left() < bar->p1.x(), c.overhang != None) << ink.left();
            EXPECT_EQ(ink.right() >= bar->p2.x(), c.overhang == Both) << ink.right();
            EXPECT_GT(ink.left(), ink::wordInks(*order).front().right() + 1);
            if (c.lastDigitColumn) lastDigitRight.push_back(ink.right());
        }
        // Exactly on A4; within the rounding of the larger face on A3.
        ASSERT_EQ(lastDigitRight.size(), 3u);
        const int tolerance = paper == QPageSize::A4 ? 0 : 5;
        EXPECT_NEAR(lastDigitRight[0], lastDigitRight[2], tolerance);
        EXPECT_NEAR(lastDigitRight[1], lastDigitRight[2], tolerance);
    }
}

TEST_F(PageBTest, EmptyValuesLeaveTheirPlaceBlank) {
    // In' formatted to zero: the 13-point line keeps its symbol, "＝" and the unit.
    setTexts("6", "160", "19.22", "200.0", "0.867", "");
    PrintedPage page = print(QPageSize::A4);
    EXPECT_EQ(page.textsAt(3400), strings({"In'", "   ＝            ( mA )"}));
    EXPECT_EQ(page.face, platform::kMincho);
    EXPECT_EQ(page.points, 12);
    EXPECT_FALSE(page.bold);

    // An empty ratio: its "×" stands at the place of a one-byte value.
    setTexts("6", "160", "19.22", "200.0", "", "173");
    page = print(QPageSize::A4);
    EXPECT_EQ(page.xsOf("   ×"_q, 3200), std::vector<int>{4220});
    EXPECT_EQ(page.xsOf("200.0      ( mA )"_q, 3200), std::vector<int>{4990});

    // A fresh project: every value and caption empty. The page still prints
    // every fixed text and bar, and nothing else.
    setTexts("", "", "", "", "", "");
    page = print(QPageSize::A4);
    EXPECT_EQ(page.elements.size(), 61u);
    for (const CanvasElement& e : page.texts()) EXPECT_FALSE(e.text.isEmpty());
    EXPECT_EQ(page.textsAt(2828), strings({"In'＝", "                                                ×"}));
    EXPECT_EQ(page.xsOf("10000"_q, 2640), std::vector<int>{5308});
}

TEST_F(PageBTest, InputsStandAsTypedWhereTheScreenShowsThemAsRead) {
    // An empty impedance and a reactor of one blank read as zero: the screen
    // shows "0", the page what was typed.
    TForm1& f = *Form1;
    f.StringGrid4->setCell(1, 0, "200.0"_q);
    f.StringGrid4->setCell(1, 2, "175.0"_q);
    f.Edit11->setText(QString());
    f.Edit12->setText(" "_q);
    f.Edit13->setText("160"_q);
    f.Button18Click();
    ASSERT_EQ(f.Label198->text(), "0"_q);
    ASSERT_EQ(f.Label181->text(), "0"_q);
    const PrintedPage page = print(QPageSize::A4);
    for (const CanvasElement& e : page.texts()) EXPECT_NE(e.text, "0"_q) << e;
    EXPECT_EQ(page.xsOf(" "_q, 2640), std::vector<int>{4525});
    EXPECT_EQ(page.xsOf(" "_q, 2890), std::vector<int>{4525});
    EXPECT_EQ(page.xsOf("160"_q, 2760), std::vector<int>{5350});

    // An input changed after the calculation is printed as it now stands.
    {
        QSignalBlocker quiet(f.Edit13);
        f.Edit13->setText("50"_q);
    }
    ASSERT_EQ(f.Label187->text(), "160"_q);
    EXPECT_EQ(print(QPageSize::A4).xsOf("50"_q, 2760), std::vector<int>{5371});
}

TEST_F(PageBTest, NeitherTheTransformerNorTheConfigurationChangesThePage) {
    setTexts("6", "160", "19.22", "200.0", "0.867", "173");
    TForm1& f = *Form1;
    f.Edit14->setText(QString());
    const std::vector<CanvasElement> first = print(QPageSize::A4).elements;
    // A transformer capacity typed in pattern A stays off the page: P_n is the base capacity.
    f.Edit14->setText("750"_q);
    QRadioButton* radios[] = {f.RadioButton2, f.RadioButton3, f.RadioButton4, f.RadioButton5, f.RadioButton1};
    for (QRadioButton* r : radios) {
        SCOPED_TRACE(r->objectName().toStdString());
        {
            QSignalBlocker quiet(r);
            r->setChecked(true);
        }
        const PrintedPage page = print(QPageSize::A4);
        EXPECT_EQ(page.elements, first);
        for (const CanvasElement& e : page.texts()) EXPECT_FALSE(e.text.contains("750"_q));
    }
}

TEST_F(PageBTest, OnA3OnlyTheSizesGrowBeyondTheScale) {
    setTexts("6", "160", "19.22", "200.0", "0.867", "173");
    const std::vector<CanvasElement> a4 = print(QPageSize::A4).elements;
    const PrintedPage a3 = print(QPageSize::A3);
    ASSERT_EQ(Form1->p_size, "A3"_q);
    const printing::JobScale xs = Form1->xs, ys = Form1->ys;
    ASSERT_DOUBLE_EQ(xs.toDouble(), 1.41);
    const std::map<int, int> sizes{{6, 8}, {7, 10}, {8, 11}, {11, 16}, {12, 17}, {13, 18}};
    ASSERT_EQ(a3.elements.size(), a4.size());
    for (std::size_t i = 0; i < a4.size(); ++i) {
        SCOPED_TRACE(a4[i]);
        const CanvasElement& e = a3.elements[i];
        // A4 at 600 dpi draws at the page units themselves.
        EXPECT_EQ(e.p1, QPoint(xs.map(a4[i].p1.x()), ys.map(a4[i].p1.y())));
        EXPECT_EQ(e.text, a4[i].text);
        if (e.shape == Shape::Text) {
            ASSERT_EQ(sizes.count(a4[i].pointSize), 1u);
            EXPECT_EQ(e.pointSize, sizes.at(a4[i].pointSize));
        } else {
            EXPECT_EQ(e.p2, QPoint(xs.map(a4[i].p2.x()), ys.map(a4[i].p2.y())));
        }
    }
    // 5308 × 1.41 = 7484.28, 2640 × 1.41 = 3722.4.
    EXPECT_EQ(a3.xsOf("10000"_q, 3722), std::vector<int>{7484});
    EXPECT_EQ(a3.points, 17);
}

TEST_F(PageBTest, PrintedPageTwoCarriesTheFilledFormula) {
    // A pattern-B calculation of the 5th order: ratio 0.867, In' 173 of 200 mA.
    TForm1& f = *Form1;
    f.Edit11->setText("19.22"_q);
    f.Edit12->setText("6"_q);
    f.Edit13->setText("160"_q);
    f.Edit14->setText("750"_q);
    f.StringGrid4->setCell(1, 0, "200.0"_q);
    f.StringGrid4->setCell(1, 2, "175.0"_q);
    f.Button18Click();
    ASSERT_FALSE(platform::isShown(f.Panel82));
    ASSERT_EQ(f.Label206->text(), "173"_q);
    struct Case {
        const char* name;
        QPageSize::PageSizeId paper;
        double scale;
    };
    const Case cases[] = {{"pageB-A4", QPageSize::A4, 1}, {"pageB-A3", QPageSize::A3, 1.41}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = dir.filePath(QString::fromLatin1(c.name) + ".pdf");
        print(c.paper, file);
        ASSERT_EQ(pdf::info(file).pageSizes.size(), 2u);
        const std::vector<pdf::Word> words = pdf::words(file, 600);
        struct Word {
            const char* text;
            int x, y;
            std::size_t count = 1;
        };
        const Word expected[] = {
            {"○対策が必要となった５次および７次についてのみコンデンサによる抑制効果を計算する。", 3500, 1180},
            {"I’＝", 3570, 1792},
            {"19.22", 3860, 2890},
            {"10000", 5308, 2640, 2},
            {"160", 5350, 2760, 2},
            {"0.867", 4340, 3200},
            {"173", 4352, 3400},
        };
        for (const Word& w : expected) {
            SCOPED_TRACE(w.text);
            const std::vector<pdf::Word> found = pdf::find(words, QString::fromUtf8(w.text));
            ASSERT_EQ(found.size(), w.count);
            EXPECT_EQ(found[0].page, 2);
            EXPECT_NEAR(found[0].box.left(), w.x * c.scale, 1.5);
            EXPECT_NEAR(found[0].box.top(), w.y * c.scale, 1.5);
        }
        EXPECT_TRUE(pdf::find(words, "750"_q).empty());
        if (!screenshotFolder().isEmpty()) {
            const QDir out(screenshotFolder());
            QFile::remove(out.filePath(QString::fromLatin1(c.name) + ".pdf"));
            QFile::copy(file, out.filePath(QString::fromLatin1(c.name) + ".pdf"));
            pdf::render(file, 2, 150).save(out.filePath(QString::fromLatin1(c.name) + ".png"));
        }
    }
}

}  // namespace

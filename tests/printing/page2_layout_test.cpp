// Page 2's own drawing: the fixed texts, boxes and rules where the sheet puts
// them, the result table's number rule and judgement colours, the canvas it
// hands to the diagrams, a cell that is not a number ending the job, and the
// same page enlarged on A3.
#include "page2_fixture.h"

#include "mainwindow/page_records.h"
#include "platform/colours.h"
#include "platform/errors.h"
#include "platform/fonts.h"
#include "printing/sheet2_cells.h"

#include <QDir>

using namespace Qt::StringLiterals;
using platform::CanvasElement;
using platform::Decimal;
using platform::Shape;

namespace {

// Page 2 drawn alone on a 600-dpi recording at the A4 scale, from a canvas
// as page 1 leaves it (a test may spoil it first).
class Page2PartsTest : public Page2Test {
protected:
    void SetUp() override {
        Page2Test::SetUp();
        canvas.setFontFace(platform::kMincho);
        canvas.setBrushStyle(platform::BrushStyle::Clear);
    }
    void drawPage2() { printing::drawPage2(page, sheetHeaderRecord(*Form1), resultTableRecord(*Form1), Form1->pattern()); }
    std::optional<CanvasElement> drawnTextAt(int x, int y) const {
        for (const CanvasElement& e : sheet.of(Shape::Text))
            if (e.p1 == QPoint(x, y)) return e;
        return std::nullopt;
    }

    platform::Recording sheet{QSize(600, 600)};
    platform::Canvas canvas{&sheet};
    printing::PageCanvas page{canvas, printing::JobScale(1.0), printing::JobScale(1.0), Decimal(1)};
};

TEST_F(Page2Test, FixedTextsBoxesAndRulesWhereTheSheetPutsThem) {
    prepare(Sheet2::HvL1C1);
    printCommand();
    ASSERT_TRUE(responder.messages.empty());
    ASSERT_EQ(pdf::info(pdfFile()).pageSizes.size(), 2u);
    const std::size_t begin = page2Begin();
    ASSERT_LT(begin, rec.elements.size());
    // The page's own part ends with the judgement of the 25th order.
    const std::size_t end = find([](const CanvasElement& e) { return e.p1 == QPoint(6407, 4330); }, begin) + 1;
    ASSERT_LT(end, rec.elements.size());

    struct Fixed {
        int x, y, size;
        const char16_t* text;
    };
    const Fixed fixedTexts[] = {
        {2410, 530, 11, u"高調波流出電流計算書（その２）"},
        {6331, 466, 7, u"<様式-2>"},
        {451, 4405, 7, u"（注）本様式により難い場合は，別の様式を用いてもよい。"},
        {468, 864, 6, u"構内単線結線図"},
        {3321, 869, 6, u"高調波流出電流の詳細計算"},
        {3321, 934, 6, u"　　と抑制対策の検討"},
        {954, 864, 7, u"高調波発生機器，受電用変圧器，高調波を低減する機器の設置位置・諸元・"},
        {954, 932, 7, u"電気定数等，計算に必要な情報を必ず記載する。"},
        {4064, 864, 7, u"指針202-1の2.の「(4) 高調波流出電流の詳細計算と抑制対策の検討」の実施結果として，"},
        {4064, 932, 7, u"高調波流出電流の計算過程を具体的に記載する。"},
        {3290, 4101, 7, u"計算書(その1)の高調波流出電流 [mA]"},
        {3290, 4177, 7, u"低減後の高調波流出電流 [mA]"},
        {3290, 4253, 7, u"高調波流出電流の上限値 [mA]"},
        {3290, 4329, 7, u"対策要否判定"},
        {4580, 4025, 7, u"5次 "},
        {4840, 4025, 7, u"7次 "},
        {5086, 4025, 7, u"11次 "},
        {6376, 4025, 7, u"25次 "},
        {560, 1194, 7, u"【単線結線図】"},
        {560, 3664, 7, u"【等価回路】"},
        {866, 703, 7, u"株式会社　見本製作所"},
        {5646, 545, 7, u"申込年月日"},
    };
    for (const Fixed& t : fixedTexts) {
        const QString text = QString::fromUtf16(t.text);
        const std::size_t i = findText(text, begin);
        ASSERT_LT(i, end) << text.toStdString();
        const CanvasElement& e = rec.elements[i];
        EXPECT_EQ(e.p1, QPoint(t.x, t.y)) << e;
        EXPECT_EQ(e.pointSize, t.size) << e;
        EXPECT_EQ(e.face, platform::kMincho) << e;
        EXPECT_EQ(e.fontColour, platform::colours::kBlack) << e;
    }
    EXPECT_EQ(findText(u"※１"_s, begin), rec.elements.size());  // sheet 1's band only

    // The thick boxes (band, reception box, frame) and the thin pane headings, in this order.
    std::vector<CanvasElement> boxes;
    for (std::size_t i = begin; i < end; ++i)
        if (rec.elements[i].shape == Shape::Rectangle) boxes.push_back(rec.elements[i]);
    const std::pair<QRect, int> expectedBoxes[] = {
        {QRect(QPoint(446, 695), QPoint(5281, 775)), 10},  {QRect(QPoint(5541, 537), QPoint(6562, 774)), 10},
        {QRect(QPoint(446, 850), QPoint(6562, 4400)), 10}, {QRect(QPoint(446, 850), QPoint(846, 929)), 1},
        {QRect(QPoint(3281, 850), QPoint(3980, 1002)), 1},
    };
    ASSERT_EQ(boxes.size(), std::size(expectedBoxes));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(QRect(boxes[i].p1, boxes[i].p2), expectedBoxes[i].first) << boxes[i];
        EXPECT_EQ(boxes[i].penWidth, expectedBoxes[i].second) << boxes[i];
    }

    // Lines: the pane divider, the four drawn brackets and the result table's rules.
    const auto penOfLine = [&](QPoint a, QPoint b) {
        for (std::size_t i = begin; i < end; ++i) {
            const CanvasElement& e = rec.elements[i];
            if (e.shape == Shape::Line && e.p1 == a && e.p2 == b) return e.penWidth;
        }
        return -1;
    };
    struct Stroke {
        QPoint a, b;
        int pen;
    };
    std::vector<Stroke> strokes = {{{3281, 850}, {3281, 4400}, 10}, {{4498, 4020}, {4498, 4400}, 10}};
    for (int y : {4324, 4248, 4172}) strokes.push_back({{3281, y}, {6562, y}, 1});
    for (int y : {4096, 4020}) strokes.push_back({{3281, y}, {6562, y}, 10});
    for (int x = 4756; x <= 6304; x += 258) strokes.push_back({{x, 4020}, {x, 4400}, 1});
    for (int e : {920, 4030}) {  // opening brackets
        strokes.push_back({{e, 864}, {e - 16, 880}, 1});
        strokes.push_back({{e - 16, 880}, {e - 16, 984}, 1});
        strokes.push_back({{e - 16, 984}, {e, 1000}, 1});
    }
    for (int e : {3090, 6460}) {  // closing brackets
        strokes.push_back({{e, 864}, {e + 16, 880}, 1});
        strokes.push_back({{e + 16, 880}, {e + 16, 984}, 1});
        strokes.push_back({{e + 16, 984}, {e, 1000}, 1});
    }
    for (const Stroke& s : strokes)
        EXPECT_EQ(penOfLine(s.a, s.b), s.pen)
            << "line (" << s.a.x() << "," << s.a.y() << ")-(" << s.b.x() << "," << s.b.y() << ")";
}

TEST_F(Page2PartsTest, ResultTableCellsAsTheyPrint) {
    platform::StringGrid& grid = *Form1->StringGrid4;
    struct Case {
        int col, row;
        const char* text;
        const char* printed;
    };
    const Case cases[] = {
        {1, sheet2::rowSono1In, "1,234.56", "    1234.6"},
        {2, sheet2::rowSono1In, "12.25", "      12.3"},  // half away from zero
        {3, sheet2::rowSono1In, "", ""},
        {4, sheet2::rowSono1In, " ", ""},
        {5, sheet2::rowTeigengoIn, "0", ""},
        {6, sheet2::rowTeigengoIn, "0.0", ""},
        {7, sheet2::rowJougen, "2,000", "    2000.0"},
        {8, sheet2::rowJougen, "5", "       5.0"},
        {1, sheet2::rowTaisakuYouhi, "-", "-"},  // the judgements print as they stand
        {2, sheet2::rowTaisakuYouhi, "要", "要"},
    };
    for (int c = 1; c <= 8; ++c)
        for (int r = 0; r < 4; ++r) grid.setCell(c, r, QString());
    for (const Case& c : cases) grid.setCell(c.col, c.row, QString::fromUtf8(c.text));
    drawPage2();
    const int rowY[] = {4100, 4176, 4252};
    for (const Case& c : cases) {
        const bool judgement = c.row == sheet2::rowTaisakuYouhi;
        const int x = (judgement ? 4601 : 4451) + 258 * (c.col - 1);
        const auto e = drawnTextAt(x, judgement ? 4330 : rowY[c.row]);
        ASSERT_TRUE(e) << c.text;
        EXPECT_EQ(e->text, QString::fromUtf8(c.printed)) << c.text;
        EXPECT_EQ(e->pointSize, 7);
        EXPECT_EQ(e->face, platform::kMincho);
    }

    // A text that is not a number in the currents and limits stops the page at that cell.
    for (const char* bad : {"-", "NAN", "abc"}) {
        for (int row : {sheet2::rowSono1In, sheet2::rowTeigengoIn, sheet2::rowJougen}) {
            SCOPED_TRACE(testing::Message() << bad << " in row " << row);
            grid.setCell(3, row, QString::fromUtf8(bad));
            sheet.clear();
            EXPECT_THROW(drawPage2(), platform::ConversionError);
            grid.setCell(3, row, QString());
        }
    }
}

TEST_F(Page2PartsTest, JudgementColoursAndTheCanvasHandedToTheDiagrams) {
    // A canvas left in another state: the page sets what it draws with.
    canvas.setFontColour(platform::colours::kBlue);
    canvas.setFontSize(22);
    canvas.setPenWidth(3);
    const char* judgements[] = {"-", "要", "x", "否", "y", "要", "", "否"};
    for (int c = 1; c <= 8; ++c) Form1->StringGrid4->setCell(c, 3, QString::fromUtf8(judgements[c - 1]));
    drawPage2();
    // Red after "要" and black after "否" until the next of them; black in the first column.
    const QColor red = platform::colours::kRed, black = platform::colours::kBlack;
    const QColor expected[] = {black, red, red, black, black, red, red, black};
    for (int c = 1; c <= 8; ++c) {
        const auto e = drawnTextAt(4601 + 258 * (c - 1), 4330);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->fontColour, expected[c - 1]) << c;
    }
    EXPECT_EQ(drawnTextAt(2410, 530)->fontColour, black);  // the title

    EXPECT_EQ(canvas.fontFace(), platform::kMincho);
    EXPECT_EQ(canvas.fontSize(), 7);
    EXPECT_EQ(canvas.fontColour(), black);
    EXPECT_FALSE(canvas.fontBold());
    EXPECT_EQ(canvas.penWidth(), 1);
    EXPECT_EQ(canvas.brushStyle(), platform::BrushStyle::Clear);
}

TEST_F(Page2Test, CellThatIsNotANumberEndsTheJobOnPage2) {
    prepare(Sheet2::HvL1C1);
    printCommand();
    ASSERT_TRUE(responder.messages.empty());
    Form1->StringGrid4->setCell(2, sheet2::rowTeigengoIn, u"-"_s);  // the reduced 7th-order current
    printJob();
    EXPECT_TRUE(warned());
    EXPECT_EQ(responder.messages.size(), 1u);
    EXPECT_FALSE(platform::printer().printing());
    EXPECT_EQ(pdf::info(pdfFile()).pageSizes.size(), 2u);
    // Page 2 went out up to the cell before; nothing after it was drawn.
    EXPECT_EQ(rec.elements.back().p1, QPoint(4451, 4176));
    EXPECT_TRUE(paneSteps.empty());
    const std::vector<pdf::Word> words = pdf::words(pdfFile(), 600);
    EXPECT_FALSE(pdf::find(words, u"【等価回路】"_s).empty());
    EXPECT_TRUE(pdf::find(words, u"遮断容量"_s).empty());
}

TEST_F(Page2Test, A3EnlargesTheLayout) {
    prepare(Sheet2::PatternB);
    printCommand(QPageSize::A3);
    ASSERT_TRUE(responder.messages.empty());
    const std::size_t begin = page2Begin();
    ASSERT_LT(begin, rec.elements.size());
    EXPECT_EQ(rec.elements[begin].pointSize, 16);
    const CanvasElement mark = rec.elements[findText(u"<様式-2>"_s, begin)];
    EXPECT_EQ(mark.pointSize, 10);
    EXPECT_EQ(mark.p1, QPoint(8927, 657));
    EXPECT_EQ(rec.elements[findText(u"構内単線結線図"_s, begin)].pointSize, 8);
    EXPECT_EQ(rec.elements[findText(u"対策要否判定"_s, begin)].pointSize, 10);
    const auto frame = find(
        [](const CanvasElement& e) {
            return e.shape == Shape::Rectangle && e.p1 == QPoint(629, 1198);  // (446, 850) × 1.41, 1198.5 to even
        },
        begin);
    ASSERT_LT(frame, rec.elements.size());
    EXPECT_EQ(rec.elements[frame].penWidth, 14);
    EXPECT_EQ(rec.elements[frame].p2, QPoint(9252, 6204));
    const auto bracket =
        find([](const CanvasElement& e) { return e.shape == Shape::Line && e.p1 == QPoint(1297, 1218); },
             begin);  // (920, 864)
    ASSERT_LT(bracket, rec.elements.size());
    EXPECT_EQ(rec.elements[bracket].penWidth, 1);

    // The breaking-capacity box: caption and title 10 pt, outline 7 dots, rules 1.
    const std::size_t caption = findText(u"(Ｉs)"_s, begin);
    ASSERT_LT(caption + 6, rec.elements.size());
    EXPECT_EQ(rec.elements[caption].pointSize, 10);
    EXPECT_EQ(rec.elements[caption].p1, QPoint(4176, 1953));  // (2962, 1385)
    EXPECT_EQ(rec.elements[caption + 1].shape, Shape::Rectangle);
    EXPECT_EQ(rec.elements[caption + 1].penWidth, 7);
    EXPECT_EQ(rec.elements[caption + 2].penWidth, 1);
    EXPECT_EQ(rec.elements[caption + 3].pointSize, 10);
}

// Page 2 of A4 and A3 jobs as PDF and PNG, to look at beside the sheet's
// tables, when SELVANE_SCREENSHOTS names a folder.
TEST_F(Page2Test, SavePagesToLookAt) {
    const QString folder = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    if (folder.isEmpty()) GTEST_SKIP() << "SELVANE_SCREENSHOTS is not set";
    const std::pair<Sheet2, const char*> sheets[] = {{Sheet2::HvL2C2, "HvL2C2"},
                                                     {Sheet2::LvL1C1, "LvL1C1"},
                                                     {Sheet2::PatternB, "patternB"},
                                                     {Sheet2::TwelvePulse, "twelvePulse"}};
    for (const auto& [sheet, name] : sheets) {
        for (const auto& [paper, paperName] : {std::pair{QPageSize::A4, "A4"}, std::pair{QPageSize::A3, "A3"}}) {
            prepare(sheet);
            printCommand(paper);
            EXPECT_TRUE(responder.messages.empty()) << name;
            const QString base =
                QDir(folder).filePath(u"page2-%1-%2"_s.arg(QString::fromLatin1(name), QString::fromLatin1(paperName)));
            QFile::remove(base + u".pdf"_s);
            QFile::copy(pdfFile(), base + u".pdf"_s);
            pdf::render(pdfFile(), 2, 150).save(base + u".png"_s);
        }
    }
}

}  // namespace

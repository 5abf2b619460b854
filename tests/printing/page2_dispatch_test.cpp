// What page 2 runs after its own part, per pattern and configuration: the
// diagrams' lines, the parameter boxes, the diagrams' texts, and exactly one
// right-hand pane step, last, with the job's scale as it was set.
#include "page2_fixture.h"

#include "printing/sheet2_cells.h"
#include "platform/fonts.h"
#include "printing/page_canvas.h"

using namespace Qt::StringLiterals;
using platform::CanvasElement;
using platform::Decimal;
using platform::Shape;

namespace {

TEST_F(Page2Test, EachPatternRunsItsDrawingsAndOnePaneStepLast) {
    struct Case {
        const char* what;
        Sheet2 sheet;
        QPageSize::PageSizeId paper;
        const char* paneStep;
        bool singleLine;         // its lines before the boxes and its texts after them
        bool patternBCircuit;    // its lines (with the source circle) before the boxes, its texts after
        bool patternACircuit;    // drawn whole after the boxes, in the proportional face
        bool detailPageA;        // the detailed page of pattern A, last
        const char* lastBefore;  // the last text drawn before the pane step
    };
    const Case cases[] = {
        {"pattern A HvL1C1", Sheet2::HvL1C1, QPageSize::A4, "Button52", true, false, true, true, "↑"},
        {"pattern A LvL1C1 on A3", Sheet2::LvL1C1, QPageSize::A3, "Button52", true, false, true, true, "↑"},
        {"pattern B", Sheet2::PatternB, QPageSize::A4, "Button51", true, true, false, false, "CH"},
        {"pattern B on A3", Sheet2::PatternB, QPageSize::A3, "Button51", true, true, false, false, "CH"},
        {"12-pulse", Sheet2::TwelvePulse, QPageSize::A4, "Button53", false, false, false, false, "kA"},
        {"12-pulse on A3", Sheet2::TwelvePulse, QPageSize::A3, "Button53", false, false, false, false, "kA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        prepare(c.sheet);
        printCommand(c.paper);
        ASSERT_TRUE(responder.messages.empty()) << responder.messages[0].text.toStdString();
        ASSERT_EQ(pdf::info(pdfFile()).pageSizes.size(), 2u);

        // One pane step, handed the job's scale as the job set it.
        ASSERT_EQ(paneSteps.size(), 1u);
        const PaneStep& step = paneSteps[0];
        EXPECT_EQ(step.call.button, QString::fromLatin1(c.paneStep));
        const bool a3 = c.paper == QPageSize::A3;
        const printing::JobScale scale = a3 ? printing::JobScale(Decimal("1.41")) : printing::JobScale(1.0);
        EXPECT_EQ(step.call.xs, scale);
        EXPECT_EQ(step.call.ys, scale);
        EXPECT_EQ(step.call.fs, a3 ? Decimal("1.41") : Decimal(1));
        EXPECT_EQ(step.call.p_size, a3 ? u"A3"_s : u"A4"_s);

        const std::size_t begin = page2Begin();
        // The page's own part ends with the judgement of the 25th order.
        const int lastJudgementX = a3 ? 9034 : 6407, judgementY = a3 ? 6105 : 4330;
        const std::size_t ownEnd =
            find([&](const CanvasElement& e) { return e.p1 == QPoint(lastJudgementX, judgementY); }, begin) + 1;
        const std::size_t boxes = findText(u"(Ｉs)"_s, begin);
        ASSERT_LE(ownEnd, boxes);
        ASSERT_LE(boxes, step.drawnBefore);

        // Between the table and the boxes: only the diagrams' lines, with
        // the source circle of the pattern-B circuit at (650, 3529).
        const QPoint circleAt(scale.map(650), scale.map(3529));
        bool circle = false;
        for (std::size_t i = ownEnd; i < boxes; ++i) {
            EXPECT_NE(rec.elements[i].shape, Shape::Text) << rec.elements[i];
            circle = circle || (rec.elements[i].shape == Shape::Ellipse && rec.elements[i].p1 == circleAt);
        }
        EXPECT_EQ(boxes > ownEnd, c.singleLine);
        EXPECT_EQ(circle, c.patternBCircuit);

        // After the boxes and before the pane step: the diagrams' texts.
        const auto drawnAfterBoxes = [&](const QString& text) {
            const std::size_t i = findText(text, boxes);
            return i < step.drawnBefore;
        };
        EXPECT_EQ(drawnAfterBoxes(u"高調波発生機器"_s), c.singleLine);
        EXPECT_EQ(drawnAfterBoxes(u"直列ﾘｱｸﾄﾙ"_s), c.patternBCircuit);
        EXPECT_EQ(drawnAfterBoxes(u"(第５次高調波ｲﾝﾋﾟｰﾀﾞﾝｽ)"_s), c.patternACircuit);
        if (c.patternACircuit) {
            EXPECT_EQ(rec.elements[findText(u"(第５次高調波ｲﾝﾋﾟｰﾀﾞﾝｽ)"_s, boxes)].face, platform::kPMincho);
        }

        // Whatever the pane step draws comes after all of this.
        std::size_t lastText = step.drawnBefore;
        while (lastText > 0 && rec.elements[lastText - 1].shape != Shape::Text) --lastText;
        ASSERT_GT(lastText, 0u);
        EXPECT_EQ(rec.elements[lastText - 1].text, QString::fromUtf8(c.lastBefore));

        // The detailed page of pattern A fills the right-hand pane, once, and nothing follows it.
        const QString closingNote = u"※詳細計算した高調波流出電流の判定は下記になります。"_s;
        const std::vector<pdf::Word> words = pdf::words(pdfFile(), 600);
        const auto notes = pdf::find(words, closingNote);
        if (c.detailPageA) {
            ASSERT_EQ(notes.size(), 1u);
            EXPECT_EQ(notes[0].page, 2);
            EXPECT_LT(step.drawnBefore, rec.elements.size());
            EXPECT_EQ(rec.elements.back().text, closingNote);
        } else {
            EXPECT_TRUE(notes.empty());
        }

        // The 12-pulse page prints no caption for an equivalent circuit.
        const auto captions = pdf::find(words, u"【等価回路】"_s);
        EXPECT_EQ(captions.size(), c.sheet == Sheet2::TwelvePulse ? 0u : 1u);
        EXPECT_EQ(pdf::find(words, u"【単線結線図】"_s).size(), 1u);
    }
}

TEST_F(Page2Test, TwelvePulseValuesComeFromItsOwnGrid) {
    prepare(Sheet2::TwelvePulse);
    // A figure in the pattern grid that the 12-pulse grid does not hold.
    Form1->StringGrid4->setCell(sheet2::colFirstOrder, sheet2::rowTeigengoIn, u"999.9"_s);
    printCommand();
    ASSERT_TRUE(responder.messages.empty()) << responder.messages[0].text.toStdString();
    const platform::StringGrid& grid = *Form1->StringGrid5;
    ASSERT_NE(grid.cell(sheet2::colFirstOrder, sheet2::rowTeigengoIn), u"999.9"_s);
    const int rowY[] = {4100, 4176, 4252};
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < 2; ++c) {  // the 5th and 7th orders
            const QString cell = grid.cell(sheet2::colFirstOrder + c, row);
            ASSERT_FALSE(cell.isEmpty());
            const auto e = textAt(4451 + 258 * c, rowY[row]);
            ASSERT_TRUE(e);
            EXPECT_EQ(e->text, printing::blankIfZero(cell, printing::CellKind::Number, printing::mask1f));
        }
    }
    EXPECT_EQ(textAt(4601, 4330)->text, grid.cell(sheet2::colFirstOrder, sheet2::rowTaisakuYouhi));
    EXPECT_TRUE(pdf::find(pdf::words(pdfFile(), 600), u"999.9"_s).empty());
}

}  // namespace

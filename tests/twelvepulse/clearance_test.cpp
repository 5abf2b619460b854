// The captions of the 12-pulse circuit keep clear on the screen picture and on
// A4 and A3 pages, in both patterns and for every winding combination: no two
// captions ink over each other, no line or shape runs through one, and a
// symbol that follows its caption on the same line stands right after it.
// On screen the load entries cover the load values that the picture draws.
#include "twelvepulse_drawing_fixture.h"

#include "mainwindow/page_records.h"
#include "printing/page2.h"
#include "support/ink_boxes.h"

#include <gtest/gtest.h>

namespace {

using ClearanceTest = TwelvePulseDrawingTest;

void expectNone(const std::vector<std::string>& findings) {
    std::string all;
    for (const std::string& f : findings) all += "\n  " + f;
    if (!findings.empty()) ADD_FAILURE() << all;
}

TEST_F(ClearanceTest, CircuitCaptionsKeepClear) {
    TForm1& f = *Form1;
    completeCalculation();
    f.RadioButton5->setChecked(true);
    for (bool patternA : {true, false}) {
        f.Panel82->setVisible(patternA);
        for (int bridgeIndex : {-1, 0, 1, 2, 3}) {
            SCOPED_TRACE(std::string(patternA ? "A " : "B ") + std::to_string(bridgeIndex));
            bridge(bridgeIndex);
            image6.clear();
            f.Button34Click();
            expectNone(ink::collisions(image6));
            expectNone(ink::symbolsAfterCaptions(image6));
            for (QPageSize::PageSizeId paper : {QPageSize::A4, QPageSize::A3}) {
                SCOPED_TRACE(paper == QPageSize::A4 ? "A4" : "A3");
                const QString file = QDir(folder.path()).filePath(QStringLiteral("page2.pdf"));
                printJob(file, paper, [&] {
                    printing::PageCanvas page(platform::printer().canvas(), f.xs, f.ys, f.fs);
                    printing::drawPage2(page, sheetHeaderRecord(f), resultTableRecord(f), f.pattern());
                    f.Button53Click();
                });
                // The diagram pane: left of the detail pane, under the pane heading.
                const QRect pane(QPoint(f.xs.map(446), f.ys.map(1010)), QPoint(f.xs.map(3281), f.ys.map(4400)));
                expectNone(ink::collisions(page2Elements, pane));
                expectNone(ink::symbolsAfterCaptions(page2Elements));
            }
        }
    }
}

// The entry boxes cover the lower left cells of the load boxes that the
// picture draws, inside the cells' frame lines, and with them every value
// that the picture draws inside its cell.
TEST_F(ClearanceTest, LoadEntriesCoverTheDrawnValues) {
    TForm1& f = *Form1;
    const QPoint picture = f.Image6->geometry().topLeft();  // in the panel the entries lie on
    const QString values[] = {"5"_q, "50"_q, "500"_q, "1500"_q, "607.2"_q};
    for (const QString& value : values) {
        SCOPED_TRACE(value.toStdString());
        f.Edit24->setText(value);
        f.Edit25->setText(value);
        image6.clear();
        f.Button34Click();
        // A load box is the picture's last rectangle before each value's unit
        // text; its value cell lies under its row line and left of its divider.
        const auto& all = image6.elements;
        int box = 0;
        for (size_t i = 0; i < all.size(); ++i) {
            if (all[i].shape != platform::Shape::Text || all[i].text != value) continue;
            // The frame follows the value: rectangle, row line, divider.
            auto next = [&](platform::Shape shape) {
                size_t j = i;
                while (j < all.size() && all[j].shape != shape) ++j;
                return j;
            };
            const size_t frame = next(platform::Shape::Rectangle);
            ASSERT_LT(frame + 2, all.size());
            const platform::CanvasElement& rowLine = all[frame + 1];
            const platform::CanvasElement& divider = all[frame + 2];
            // Windows leaves out a box's right and bottom edge: its last row is the bottom's y − 1.
            const QRect cell(QPoint(all[frame].p1.x() + 1, rowLine.p1.y() + 1),
                             QPoint(divider.p1.x() - 1, all[frame].p2.y() - 2));
            QLineEdit* entry = box++ == 0 ? f.Edit24 : f.Edit25;
            EXPECT_EQ(entry->geometry(), cell.translated(picture)) << entry->objectName().toStdString();
            const QRect ink = ink::textInk(all[i]).translated(picture);
            EXPECT_TRUE(entry->geometry().contains(ink & cell.translated(picture)))
                << entry->objectName().toStdString() << " leaves part of the value showing";
            EXPECT_TRUE(cell.adjusted(0, 0, 1, 0).translated(picture).contains(ink)) << "the value runs out of its cell";  // a five-figure value may end on the divider, which the frame draws over
        }
        EXPECT_EQ(box, 2);
    }
}

}  // namespace

// The cell painters of the five grids: the rule that gives each cell its size,
// alignment and colour, the painted colours on screen, the release on the
// result grids, and a picture of sheet 1 with verdicts for a person to look at.
#include "support/program_fixture.h"

#include "support/sample_project.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>

#include <algorithm>
#include <optional>

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);
const QColor kNavy(0, 0, 128);
const QColor kGrey(128, 128, 128);
const QColor kSheet2Blue(24, 84, 154);

TEST(GridCellStyle, SizeAlignmentAndColourPerCell) {
    struct Case {
        int grid;
        int col;
        int row;
        const char* text;
        int size;
        Qt::Alignment alignment;
        std::optional<QColor> colour;
    };
    const auto left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;
    const std::optional<QColor> own;
    const Case cases[] = {
        // The equipment table.
        {1, 0, 0, "1", 10, centre, own},
        {1, 1, 4, "インバータ", 9, left, own},
        {1, 2, 4, "メーカー", 9, left, own},
        {1, 3, 4, "X-1", 10, left, own},
        {1, 4, 4, "3", 10, right, own},
        {1, 14, 4, "12.0", 10, right, own},   // order 7 keeps black
        {1, 15, 4, "3.0", 10, right, kGrey},  // order 11 and above grey
        {1, 20, 4, "1.0", 10, right, kGrey},
        {1, 21, 4, "17.5", 10, left, kGrey},
        {1, 34, 4, "", 10, left, kGrey},
        // Totals and verdicts of sheet 1.
        {2, 0, 0, "⑧ =∑⑦", 9, left, own},
        {2, 1, 0, "680.0", 9, right, own},
        {2, 2, 1, "⑬=⑫×β", 9, left, own},
        {2, 3, 0, "120.0", 9, right, own},
        {2, 5, 0, "30.0", 9, centre, kGrey},
        {2, 10, 2, "1.0", 9, centre, kGrey},
        {2, 0, 3, "第2ステップの検討要否判定", 9, centre, own},
        {2, 1, 3, "要", 9, centre, kBlack},
        {2, 1, 3, "否", 9, centre, kNavy},
        {2, 3, 3, "要", 9, centre, kRed},
        {2, 4, 3, "否", 9, centre, kBlack},
        {2, 5, 3, "要", 9, centre, kGrey},  // the verdict of order 11 stays grey
        {2, 4, 3, "要否", 9, centre, own},  // only the whole text counts
        // Upper limits.
        {3, 0, 0, "上限値 [mA]", 9, left, own},
        {3, 1, 0, "105.0", 9, right, own},
        {3, 8, 0, "24.0", 9, right, own},
        {3, 9, 0, "", 9, left, own},
        // Results of sheet 2, both grids alike.
        {4, 0, 3, "対策要否判定", 9, left, own},
        {4, 1, 0, "120.0", 9, right, own},
        {4, 1, 3, "否", 9, centre, kSheet2Blue},
        {4, 2, 3, "要", 9, centre, kRed},
        {4, 9, 1, "", 9, left, own},
        {5, 1, 3, "否", 9, centre, kSheet2Blue},
        {5, 2, 3, "要", 9, centre, kRed},
        {5, 2, 1, "12.0", 9, right, own},
    };
    for (const Case& c : cases) {
        const TForm1::GridCellStyle style = TForm1::gridCellStyle(c.grid, c.col, c.row, QString::fromUtf8(c.text));
        const std::string where = "grid " + std::to_string(c.grid) + " col " + std::to_string(c.col) + " row " +
                                  std::to_string(c.row) + " " + c.text;
        EXPECT_EQ(style.pointSize, c.size) << where;
        EXPECT_EQ(style.alignment, c.alignment) << where;
        EXPECT_EQ(style.colour, c.colour) << where;
    }
}

// What the glyphs of a cell show: how many pixels are clearly red or clearly
// blue, and the darkest grey value (black text reaches near 0, grey text
// stays near 128; antialiasing keeps thin strokes from reaching the pure colour).
struct Ink {
    int red = 0;
    int blue = 0;
    int darkest = 255;
};

Ink inkOf(const QImage& image, const QRect& cell) {
    Ink ink;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            if (p.red() > 150 && p.red() - p.green() > 60 && p.red() - p.blue() > 60) ++ink.red;
            if (p.blue() - p.red() > 40) ++ink.blue;
            ink.darkest = std::min(ink.darkest, std::min({p.red(), p.green(), p.blue()}));
        }
    }
    return ink;
}

QRect cellRect(platform::StringGrid* grid, int col, int row) {
    return grid->visualRect(grid->model()->index(row, col)).adjusted(0, 0, -1, -1);
}

TEST_F(ProgramTest, PaintersDrawTheVerdictsInTheirColours) {
    Form1->show();
    Form1->StringGrid2->setCell(3, 3, QStringLiteral("要"));
    Form1->StringGrid2->setCell(5, 3, QStringLiteral("要"));
    Form1->StringGrid2->setCell(1, 3, QStringLiteral("否"));
    Form1->StringGrid4->setCell(1, 3, QStringLiteral("否"));
    Form1->StringGrid4->setCell(2, 3, QStringLiteral("要"));
    Form1->Panel45->show();
    QCoreApplication::processEvents();

    const QImage g2 = Form1->StringGrid2->viewport()->grab().toImage();
    const Ink order5 = inkOf(g2, cellRect(Form1->StringGrid2, 3, 3));
    EXPECT_GT(order5.red, 5);
    const Ink order11 = inkOf(g2, cellRect(Form1->StringGrid2, 5, 3));
    EXPECT_EQ(order11.red, 0);
    EXPECT_GT(order11.darkest, 90);   // grey, not black
    EXPECT_LT(order11.darkest, 200);  // but drawn
    const Ink step2 = inkOf(g2, cellRect(Form1->StringGrid2, 1, 3));
    EXPECT_GT(step2.blue, 5);  // navy
    EXPECT_EQ(step2.red, 0);

    const QImage g4 = Form1->StringGrid4->viewport()->grab().toImage();
    const Ink hi = inkOf(g4, cellRect(Form1->StringGrid4, 1, 3));
    EXPECT_GT(hi.blue, 5);
    EXPECT_EQ(hi.red, 0);
    EXPECT_GT(inkOf(g4, cellRect(Form1->StringGrid4, 2, 3)).red, 5);

    // The heavy grey rule opens the equipment table, in every column.
    Form1->Panel45->hide();
    QCoreApplication::processEvents();
    const QImage g1 = Form1->StringGrid1->viewport()->grab().toImage();
    for (int col : {1, 7, 18}) {
        const QRect cell = cellRect(Form1->StringGrid1, col, 0);
        EXPECT_EQ(g1.pixelColor(cell.center().x(), cell.top()), kGrey) << col;
        EXPECT_EQ(g1.pixelColor(cell.center().x(), cell.top() + 1), kGrey) << col;
        const QRect below = cellRect(Form1->StringGrid1, col, 1);
        EXPECT_NE(g1.pixelColor(below.center().x(), below.top()), kGrey) << col;
    }
}

void clickCell(platform::StringGrid* grid, int col, int row) {
    QWidget* viewport = grid->viewport();
    const QPoint at = grid->visualRect(grid->model()->index(row, col)).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &release);
}

TEST_F(ProgramTest, ReleaseOnAResultGridParksStringGrid2OnItsHiddenColumn) {
    clickCell(Form1->StringGrid2, 3, 1);
    EXPECT_EQ(Form1->StringGrid2->col(), 11);
    EXPECT_EQ(Form1->StringGrid2->row(), 0);

    Form1->StringGrid2->setCurrent(4, 2);
    clickCell(Form1->StringGrid4, 2, 1);
    EXPECT_EQ(Form1->StringGrid4->col(), 2);
    EXPECT_EQ(Form1->StringGrid4->row(), 1);
    EXPECT_EQ(Form1->StringGrid2->col(), 11);
    EXPECT_EQ(Form1->StringGrid2->row(), 0);

    clickCell(Form1->StringGrid3, 4, 0);
    EXPECT_EQ(Form1->StringGrid3->col(), 4);
}

TEST_F(ProgramTest, ClickOnTheEquipmentGridEndsTheUsageOverlayOnce) {
    Form1->help = 1;
    Form1->StringGrid1Click();
    EXPECT_EQ(Form1->help, 0);
    Form1->StringGrid1Click();
    EXPECT_EQ(Form1->help, 0);
}

// Sheet 1 with rows pasted from a spreadsheet and its verdicts, saved for a
// person to look at (in SELVANE_SCREENSHOTS, else in the temporary folder).
TEST_F(ProgramTest, PictureOfSheet1WithVerdicts) {
    sample::pasteThreeAppliances(*Form1);
    ASSERT_EQ(Form1->StringGrid1->cell(30, 0), QStringLiteral("60"));
    ASSERT_FALSE(Form1->StringGrid2->cell(3, 3).isEmpty());

    // A dragged block shows the selection colours.
    Form1->StringGrid1->setCurrent(1, 5);
    Form1->StringGrid1->setSelection(QRect(QPoint(1, 5), QPoint(3, 6)));
    Form1->show();
    QCoreApplication::processEvents();
    QString dir = qEnvironmentVariable("SELVANE_SCREENSHOTS");
    if (dir.isEmpty()) dir = QDir::tempPath();
    EXPECT_TRUE(Form1->grab().save(QDir(dir).filePath(QStringLiteral("sheet1_verdicts.png"))));
}

}  // namespace

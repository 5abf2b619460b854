// The string grid's accessors, geometry and keys, and the Japanese face mapping.
#include "platform/events.h"
#include "platform/fonts.h"
#include "platform/stringgrid.h"
#include "platform/system.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QFontInfo>
#include <QKeyEvent>

using namespace platform;

TEST(StringGrid, CellsAreAddressedColumnFirst) {
    StringGrid grid(35, 20);
    grid.setCell(12, 3, QStringLiteral("1.8"));
    EXPECT_EQ(grid.cell(12, 3), QStringLiteral("1.8"));
    EXPECT_EQ(grid.model()->index(3, 12).data().toString(), QStringLiteral("1.8"));
    EXPECT_EQ(grid.cell(3, 12), QString());
    // Outside the table nothing is read or written.
    grid.setCell(35, 0, QStringLiteral("x"));
    grid.setCell(-1, 0, QStringLiteral("x"));
    EXPECT_EQ(grid.cell(35, 0), QString());
    EXPECT_EQ(grid.cell(0, -1), QString());
}

TEST(StringGrid, HiddenColumnsAndParkedCursor) {
    StringGrid grid(12, 4);
    grid.setDefaultRowHeight(18);
    grid.setColWidth(0, 227);
    grid.setColWidth(11, -1);
    EXPECT_TRUE(grid.isColumnHidden(11));
    EXPECT_EQ(grid.colWidth(11), -1);
    EXPECT_EQ(grid.colWidth(0), 227);
    grid.setCurrent(11, 0);
    EXPECT_EQ(grid.col(), 11);
    EXPECT_EQ(grid.row(), 0);
}

TEST(StringGrid, PointsOnNoCellGiveMinusOne) {
    StringGrid grid(3, 2);
    grid.setColWidth(0, 30);
    grid.setColWidth(1, 30);
    grid.setColWidth(2, 30);
    grid.setDefaultRowHeight(20);
    grid.resize(400, 300);
    int col = 0, row = 0;
    EXPECT_TRUE(grid.mouseToCell(QPoint(35, 25), col, row));
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 1);
    EXPECT_FALSE(grid.mouseToCell(QPoint(350, 10), col, row));
    EXPECT_EQ(col, -1);
    EXPECT_EQ(row, -1);
}

// A point must lie on a cell the user can see: a column running on under the
// vertical scroll bar does not reach over it, and neither does anything
// outside the viewport or past the last row.
TEST(StringGrid, PointsOverTheScrollBarOrOutsideTheViewportAreOnNoCell) {
    StringGrid grid(3, 30);
    for (int c = 0; c < 3; ++c) grid.setColWidth(c, 40);
    grid.setDefaultRowHeight(19);
    grid.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid.resize(110, 200);
    grid.show();
    QCoreApplication::processEvents();
    const int viewWidth = grid.viewport()->width();
    const int viewHeight = grid.viewport()->height();
    ASSERT_LT(viewWidth, 3 * 41);  // the last column runs on under the scroll bar
    struct Case {
        const char* what;
        QPoint at;
        int col;
        int row;
    };
    const Case cases[] = {
        {"inside the last column's visible part", {viewWidth - 1, 5}, 2, 0},
        {"over the scroll bar", {viewWidth + 2, 5}, -1, -1},
        {"right of the grid", {grid.width() + 20, 5}, -1, -1},
        {"left of the grid", {-3, 5}, -1, -1},
        {"above the grid", {5, -1}, -1, -1},
        {"below the viewport", {5, viewHeight}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int col = 7, row = 7;
        EXPECT_EQ(grid.mouseToCell(c.at, col, row), c.col >= 0);
        EXPECT_EQ(col, c.col);
        EXPECT_EQ(row, c.row);
    }

    // Rows that end above the viewport's bottom leave a strip on no cell.
    StringGrid shortGrid(2, 2);
    shortGrid.setDefaultRowHeight(19);
    shortGrid.resize(200, 100);
    int col = 7, row = 7;
    EXPECT_TRUE(shortGrid.mouseToCell(QPoint(5, 39), col, row));
    EXPECT_EQ(row, 1);
    EXPECT_FALSE(shortGrid.mouseToCell(QPoint(5, 45), col, row));
    EXPECT_EQ(col, -1);
    EXPECT_EQ(row, -1);
}

TEST(StringGrid, SelectionIsABlockOfCells) {
    StringGrid grid(35, 20);
    grid.setRangeSelect(true);
    grid.setSelection(QRect(QPoint(2, 3), QPoint(5, 7)));
    EXPECT_EQ(grid.selection(), QRect(QPoint(2, 3), QPoint(5, 7)));
}

TEST(Fonts, WindowsFaceNamesResolveToTheIpaFonts) {
    struct Case {
        QString face;
        QString family;
    };
    const Case cases[] = {
        {kMincho, QStringLiteral("IPAMincho")},
        {kPMincho, QStringLiteral("IPAPMincho")},
        {kGothic, QStringLiteral("IPAGothic")},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resolvedFamily(c.face), c.family) << c.face.toStdString();
        // A widget asks for the same font by the family it is mapped onto.
        EXPECT_EQ(QFontInfo(widgetFont(c.face)).family(), c.family) << c.face.toStdString();
    }
}

TEST(Controls, OwnFlagDecidesWhetherAControlIsShown) {
    QWidget form;  // never on screen
    auto* panel = new QWidget(&form);
    auto* inner = new QWidget(panel);
    EXPECT_TRUE(platform::isShown(panel));
    panel->hide();
    EXPECT_FALSE(platform::isShown(panel));
    EXPECT_TRUE(platform::isShown(inner));  // its own flag, not its parent's
    panel->show();
    EXPECT_TRUE(platform::isShown(panel));
    form.show();
    inner->hide();
    EXPECT_FALSE(platform::isShown(inner));
    inner->show();
    EXPECT_TRUE(platform::isShown(inner));
}

// Keys other than the arrows leave the grid's cell, its selection and the
// clipboard alone: the grid takes no typing, and copying goes through the
// form's own commands.
TEST(StringGrid, OtherKeysMoveNothingAndCopyNothing) {
    StringGrid grid(4, 4);
    grid.setRangeSelect(true);
    grid.setCell(1, 1, QStringLiteral("current"));
    grid.setCell(1, 3, QStringLiteral("3"));
    grid.setCell(1, 2, QStringLiteral("x"));
    grid.setCurrent(1, 1);
    platform::setClipboardText(QStringLiteral("before"));
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    const Case cases[] = {
        {Qt::Key_3, Qt::NoModifier, QStringLiteral("3")},
        {Qt::Key_X, Qt::NoModifier, QStringLiteral("x")},
        {Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")},
        {Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03")},
        {Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")},
    };
    for (const Case& c : cases) {
        QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers, c.text);
        QCoreApplication::sendEvent(&grid, &event);
        EXPECT_EQ(grid.col(), 1) << c.key;
        EXPECT_EQ(grid.row(), 1) << c.key;
        EXPECT_EQ(grid.selection(), QRect(1, 1, 1, 1)) << c.key;
        EXPECT_EQ(platform::clipboardText(), QStringLiteral("before")) << c.key;
    }
}

// The equipment grid by mouse and clipboard: the cursor fields and the grid's
// own selection under real mouse events, the red rule, the block and row
// copies in the spreadsheet's text form, the paste with its repetition over a
// dragged height, and the row delete.
#include "support/program_fixture.h"

#include "platform/system.h"
#include "support/qstring_text.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>

#include <ostream>
#include <vector>

namespace {

struct Cell {
    int col;
    int row;
};

class GridEditingTest : public ProgramTest {
protected:
    platform::StringGrid* grid() const { return Form1->StringGrid1; }

    // The centre of a cell on the screen; a cell beyond the visible width is
    // first brought into view, as the arrow keys do.
    QPoint centre(Cell c) const {
        const QModelIndex at = grid()->model()->index(c.row, c.col);
        grid()->horizontalScrollBar()->setValue(0);
        grid()->scrollTo(at);
        return grid()->visualRect(at).center();
    }

    void mouse(QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* viewport = grid()->viewport();
        QMouseEvent event(type, QPointF(pos), QPointF(viewport->mapToGlobal(pos)), button, held, modifiers);
        QCoreApplication::sendEvent(viewport, &event);
    }
    // A left drag from one point to another (a plain click when they are the same).
    void dragPoints(QPoint from, QPoint to) {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    void drag(Cell from, Cell to) { dragPoints(centre(from), centre(to)); }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(QEvent::KeyPress, k, modifiers);
        QCoreApplication::sendEvent(grid(), &event);
    }

    // Every cell but the row numbers empty.
    void clearTable() {
        for (int row = 0; row < 20; ++row) {
            grid()->setCell(0, row, QString::number(row + 1));
            for (int col = 1; col < 35; ++col) grid()->setCell(col, row, QString());
        }
    }
    // Every cell named by its place ("c5r3"), the row numbers too.
    void fillWithPlaces() {
        for (int row = 0; row < 20; ++row)
            for (int col = 0; col < 35; ++col) grid()->setCell(col, row, QStringLiteral("c%1r%2").arg(col).arg(row));
    }
    // A project state in which the continuous calculation leaves unnamed
    // rows alone: condition I cleared (the judgement is left to the user)
    // and one factor not at 1.8 (so condition IV does not clear results).
    void quietProject() {
        Form1->CheckBox1->setChecked(false);
        grid()->setCell(9, 14, QStringLiteral("1"));
    }
    QString cell(Cell c) const { return grid()->cell(c.col, c.row); }
};

TEST_F(GridEditingTest, DragRecordsPressAndReleaseAndKeepsThePressedCellCurrent) {
    drag({3, 7}, {1, 2});
    EXPECT_EQ(Form1->nx1, 3);
    EXPECT_EQ(Form1->ny1, 7);
    EXPECT_EQ(Form1->ux1b, 1);
    EXPECT_EQ(Form1->uy1b, 2);
    EXPECT_EQ(Form1->ux1, 1);
    EXPECT_EQ(Form1->uy1, 2);
    EXPECT_EQ(grid()->col(), 3);
    EXPECT_EQ(grid()->row(), 7);
    EXPECT_EQ(grid()->selection(), QRect(QPoint(1, 2), QPoint(3, 7)));

    // A right press and release changes neither the selection nor the left
    // fields; the release opens the pop-up menu.
    const QPoint at = centre({10, 12});
    mouse(QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(Form1->ux1, 10);
    EXPECT_EQ(Form1->uy1, 12);
    EXPECT_EQ(Form1->nx1, 3);
    EXPECT_EQ(Form1->ny1, 7);
    EXPECT_EQ(Form1->ux1b, 1);
    EXPECT_EQ(Form1->uy1b, 2);
    EXPECT_EQ(grid()->col(), 3);
    EXPECT_EQ(grid()->row(), 7);
    EXPECT_EQ(grid()->selection(), QRect(QPoint(1, 2), QPoint(3, 7)));
    EXPECT_TRUE(Form1->PopupMenu1->isVisible());
    // The menu opens right of and below the pointer, reckoned from the
    // window's outer position and the grid's place in the window.
    Form1->PopupMenu1->hide();
    Form1->StringGrid1MouseUp(Qt::RightButton, Qt::NoModifier, 400, 100);
    EXPECT_EQ(Form1->PopupMenu1->pos(),
              QPoint(400 + Form1->x() + grid()->x() + 20, 100 + Form1->y() + grid()->y() + 40));
    Form1->PopupMenu1->hide();

    QStringList items;
    for (QAction* a : Form1->PopupMenu1->actions()) items << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(items, QStringList({QStringLiteral("コピー【選択行】"), QStringLiteral("コピー【選択セル】"),
                                  QStringLiteral("-"), QStringLiteral("貼り付け"), QStringLiteral("-"),
                                  QStringLiteral("削除【選択行】")}));
}

TEST_F(GridEditingTest, ShiftAndArrowKeysStretchFromTheCurrentCell) {
    drag({2, 3}, {2, 3});
    mouse(QEvent::MouseButtonPress, centre({4, 5}), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    mouse(QEvent::MouseButtonRelease, centre({4, 5}), Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    EXPECT_EQ(grid()->selection(), QRect(QPoint(2, 3), QPoint(4, 5)));
    EXPECT_EQ(grid()->col(), 2);
    EXPECT_EQ(grid()->row(), 3);

    key(Qt::Key_Down, Qt::ShiftModifier);
    key(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(grid()->selection(), QRect(QPoint(2, 3), QPoint(3, 6)));
    EXPECT_EQ(grid()->col(), 2);

    key(Qt::Key_Down);
    EXPECT_EQ(grid()->col(), 2);
    EXPECT_EQ(grid()->row(), 4);
    EXPECT_EQ(grid()->selection(), QRect(QPoint(2, 4), QPoint(2, 4)));
}

TEST_F(GridEditingTest, ClickStepRunsBeforeTheReleaseAndDoubleClickBeforeTheSecondPress) {
    std::vector<QString> order;
    QObject::connect(grid(), &platform::StringGrid::gridClicked,
                     [&] { order.push_back(QStringLiteral("click ux1b=%1").arg(Form1->ux1b)); });
    QObject::connect(grid(), &platform::StringGrid::gridDoubleClicked,
                     [&] { order.push_back(QStringLiteral("double ny1=%1").arg(Form1->ny1)); });
    QObject::connect(grid(), &platform::StringGrid::mousePressed,
                     [&](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { order.push_back(QStringLiteral("press")); });
    QObject::connect(grid(), &platform::StringGrid::mouseReleased, [&](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) {
        order.push_back(QStringLiteral("release"));
    });

    Form1->help = 1;
    const QPoint at = centre({5, 9});
    mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(Form1->help, 0);  // the click on the grid ended the usage overlay
    Form1->nx1 = Form1->ny1 = 0;
    mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);

    // The click step still sees the previous release; the double click sees
    // the fields before its own press; its release is no click.
    const std::vector<QString> expected = {
        QStringLiteral("press"),        QStringLiteral("click ux1b=0"), QStringLiteral("release"),
        QStringLiteral("double ny1=0"), QStringLiteral("press"),        QStringLiteral("release"),
    };
    EXPECT_EQ(order, expected);
    EXPECT_EQ(Form1->ny1, 9);
}

TEST_F(GridEditingTest, RedRuleFollowsThePointerWithinItsBand) {
    struct Case {
        int y;
        int expectedTop;
    };
    const int gridTop = grid()->y();
    const Case cases[] = {
        {50, gridTop + 50 + 17},   {3, gridTop + 3 + 17},     {2, gridTop + 3 + 17},  // above the band: stays
        {383, gridTop + 383 + 17}, {384, gridTop + 383 + 17},                         // below the band: stays
    };
    for (const Case& c : cases) {
        mouse(QEvent::MouseMove, QPoint(40, c.y), Qt::NoButton, Qt::NoButton);
        EXPECT_EQ(Form1->Panel43->y(), c.expectedTop) << c.y;
    }
}

TEST_F(GridEditingTest, BlockCopyGivesTheSameTextInBothDragDirections) {
    fillWithPlaces();
    const QString expected = QStringLiteral(
        "c1r2\tc2r2\tc3r2\r\n"
        "c1r3\tc2r3\tc3r3\r\n"
        "c1r4\tc2r4\tc3r4\r\n");
    drag({1, 2}, {3, 4});
    Form1->N1Click();
    EXPECT_EQ(platform::clipboardText(), expected);

    platform::setClipboardText(QStringLiteral("old"));
    drag({3, 4}, {1, 2});
    Form1->N1Click();
    EXPECT_EQ(platform::clipboardText(), expected);
}

TEST_F(GridEditingTest, BlockCopyBeforeAnyPressTakesTheFirstCell) {
    Form1->N1Click();
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("1\r\n"));
}

TEST_F(GridEditingTest, RowCopyRunsFromTheSelectionsLeftColumnToTheEnd) {
    fillWithPlaces();
    grid()->setCell(34, 6, QString());  // an empty last cell still gets its TAB
    struct Case {
        Cell from;
        Cell to;
        int firstCol;
    };
    const Case cases[] = {{{0, 5}, {4, 6}, 0}, {{2, 6}, {7, 5}, 2}};
    for (const Case& c : cases) {
        drag(c.from, c.to);
        Form1->N9Click();
        QString expected;
        for (int row = 5; row <= 6; ++row) {
            QStringList cells;
            for (int col = c.firstCol; col < 35; ++col) cells << grid()->cell(col, row);
            expected += cells.join(QLatin1Char('\t')) + QStringLiteral("\r\n");
        }
        const QString text = platform::clipboardText();
        EXPECT_EQ(text, expected) << c.firstCol;
        EXPECT_EQ(text.count(QLatin1Char('\t')), 2 * (34 - c.firstCol)) << c.firstCol;
        EXPECT_TRUE(text.endsWith(QStringLiteral("\t\r\n"))) << c.firstCol;
    }
}

TEST_F(GridEditingTest, PasteFillsRowsFromTheCurrentCell) {
    struct Expect {
        Cell at;
        QString text;
    };
    struct Case {
        const char* what;
        Cell press;
        Cell release;
        QString clipboard;
        std::vector<Expect> expect;
    };
    const QString one = QStringLiteral("x\ty\tz\r\n");
    const QString three = QStringLiteral("a1\tb1\r\na2\tb2\r\na3\tb3\r\n");
    const QString none;
    const Case cases[] = {
        {"one line, downward drag over five rows",
         {4, 2},
         {4, 6},
         one,
         {{{4, 1}, none},
          {{4, 2}, "x"},
          {{5, 2}, "y"},
          {{6, 2}, "z"},
          {{4, 6}, "x"},
          {{6, 6}, "z"},
          {{4, 7}, none},
          {{3, 2}, none},
          {{7, 2}, "keep"}}},
        {"one line, the same drag made upward",
         {4, 6},
         {4, 2},
         one,
         {{{4, 5}, none}, {{4, 6}, "x"}, {{6, 10}, "z"}, {{4, 11}, none}}},
        {"three lines after a plain click",
         {5, 4},
         {5, 4},
         three,
         {{{5, 3}, none},
          {{5, 4}, "a1"},
          {{6, 4}, "b1"},
          {{5, 5}, "a2"},
          {{5, 6}, "a3"},
          {{6, 6}, "b3"},
          {{5, 7}, none}}},
        {"three lines over a three-row drag",
         {5, 4},
         {5, 6},
         three,
         {{{5, 4}, "a1"}, {{5, 5}, "a2"}, {{5, 6}, "a3"}, {{5, 7}, "a3"}, {{6, 8}, "b3"}, {{5, 9}, none}}},
        {"two lines at the last row",
         {6, 19},
         {6, 19},
         QStringLiteral("p\r\nq\r\n"),
         {{{6, 19}, "p"}, {{6, 18}, none}}},
        {"column 12 is also written into column 30",
         {11, 3},
         {11, 3},
         QStringLiteral("7.5\t80\r\n"),
         {{{11, 3}, "7.5"}, {{12, 3}, "80"}, {{30, 3}, "80"}, {{13, 3}, none}}},
        {"pieces beyond column 34 are dropped",
         {31, 2},
         {31, 2},
         QStringLiteral("p\tq\tr\ts\tt\tu"),
         {{{31, 2}, "p"}, {{34, 2}, "s"}, {{1, 3}, none}, {{0, 2}, "3"}}},
        {"empty pieces, a lone LF and a lone CR",
         {4, 8},
         {4, 8},
         QStringLiteral("\tm\t\nn\rk"),
         {{{4, 8}, none}, {{5, 8}, "m"}, {{6, 8}, none}, {{7, 8}, "keep"}, {{4, 9}, "n"}, {{4, 10}, "k"}}},
        {"a spreadsheet cell with a line break keeps its quotes and splits",
         {5, 12},
         {5, 12},
         QStringLiteral("\"a\nb\"\tc\r\n"),
         {{{5, 12}, "\"a"}, {{5, 13}, "b\""}, {{6, 13}, "c"}}},
    };
    for (const Case& c : cases) {
        clearTable();
        quietProject();
        // A cell right of the pasted pieces keeps what it held.
        grid()->setCell(7, c.press.row, QStringLiteral("keep"));
        drag(c.press, c.release);
        platform::setClipboardText(c.clipboard);
        Form1->N11Click();
        for (const Expect& e : c.expect) {
            EXPECT_EQ(cell(e.at), e.text) << c.what << " at column " << e.at.col << ", row " << e.at.row;
        }
    }
}

TEST_F(GridEditingTest, PasteStartsAtTheGridsCurrentCellNotAtThePressedOne) {
    clearTable();
    quietProject();
    drag({2, 3}, {2, 3});
    // A Shift press stretches the selection: it records the pressed cell but
    // leaves the grid's current cell where it was.
    mouse(QEvent::MouseButtonPress, centre({4, 8}), Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
    mouse(QEvent::MouseButtonRelease, centre({4, 8}), Qt::LeftButton, Qt::NoButton, Qt::ShiftModifier);
    ASSERT_EQ(Form1->ny1, 8);
    platform::setClipboardText(QStringLiteral("v\r\n"));
    Form1->N11Click();
    EXPECT_EQ(grid()->cell(2, 3), QStringLiteral("v"));
    EXPECT_EQ(grid()->cell(2, 4), QString());
    EXPECT_EQ(grid()->cell(4, 8), QString());
}

TEST_F(GridEditingTest, PastedRowsAreRenumberedAndCalculated) {
    clearTable();
    grid()->setCell(0, 5, QStringLiteral("x"));
    drag({1, 0}, {1, 0});
    // A named row is calculated (④ appears); a row without a name is not.
    platform::setClipboardText(QStringLiteral("機器A\tメーカー\t形式1\t3\t10\t2\r\n\tメーカー\t\t3\t10\t2\r\n"));
    Form1->uy1 = 7;
    Form1->Button9Click();
    EXPECT_EQ(grid()->cell(0, 5), QStringLiteral("6"));
    EXPECT_EQ(grid()->cell(7, 0), QStringLiteral("20.00"));
    EXPECT_EQ(grid()->cell(7, 1), QString());
    EXPECT_EQ(Form1->uy1, 7);

    // An empty clipboard pastes nothing, but numbers and calculations still run.
    grid()->setCell(0, 5, QStringLiteral("x"));
    grid()->setCell(7, 0, QString());
    platform::setClipboardText(QString());
    Form1->Button9Click();
    EXPECT_EQ(grid()->cell(0, 5), QStringLiteral("6"));
    EXPECT_EQ(grid()->cell(1, 0), QStringLiteral("機器A"));
    EXPECT_EQ(grid()->cell(7, 0), QStringLiteral("20.00"));
}

TEST_F(GridEditingTest, DeleteBlanksTheDraggedRowsInPlace) {
    clearTable();
    for (int row = 0; row < 10; ++row) {
        grid()->setCell(1, row, QStringLiteral("機器%1").arg(row + 1));
        grid()->setCell(30, row, QStringLiteral("%1").arg(50 + row));
    }
    drag({2, 5}, {4, 3});
    Form1->uy1 = 8;
    Form1->N12Click();
    for (int row = 0; row < 10; ++row) {
        const bool deleted = row >= 3 && row <= 5;
        EXPECT_EQ(grid()->cell(0, row), QString::number(row + 1)) << row;
        EXPECT_EQ(grid()->cell(1, row), deleted ? QString() : QStringLiteral("機器%1").arg(row + 1)) << row;
        EXPECT_EQ(grid()->cell(30, row), deleted ? QString() : QStringLiteral("%1").arg(50 + row)) << row;
    }
    for (int col = 1; col < 35; ++col) EXPECT_EQ(grid()->cell(col, 4), QString()) << col;
    EXPECT_EQ(Form1->uy1, 8);
}

// A drag that ends beside or below the table ends on no cell, however near
// the last column or row it ends; the selection stays as the drag last
// stretched it over the cells.
TEST_F(GridEditingTest, ReleaseBesideOrBelowTheTableIsOnNoCell) {
    Form1->show();
    QCoreApplication::processEvents();
    QWidget* viewport = grid()->viewport();
    const int right = grid()->columnViewportPosition(20) + grid()->columnWidth(20);
    const int bottom = grid()->rowViewportPosition(19) + grid()->rowHeight(19);
    struct Case {
        const char* what;
        QPoint release;
    };
    const Case cases[] = {
        {"just right of the 25th order", {right, centre({18, 5}).y()}},
        {"right of the grid", {grid()->width() + 15, centre({18, 5}).y()}},
        {"below the last row", {centre({18, 5}).x(), bottom + 1}},
        {"below the grid", {centre({18, 5}).x(), viewport->height() + 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        mouse(QEvent::MouseButtonPress, centre({18, 5}), Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, centre({20, 8}), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, c.release, Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, c.release, Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(Form1->nx1, 18);
        EXPECT_EQ(Form1->ny1, 5);
        EXPECT_EQ(Form1->ux1b, -1);
        EXPECT_EQ(Form1->uy1b, -1);
        EXPECT_EQ(Form1->ux1, -1);
        EXPECT_EQ(Form1->uy1, -1);
        EXPECT_EQ(grid()->selection(), QRect(QPoint(18, 5), QPoint(20, 8)));
    }
    // A release on the last cell itself still counts.
    drag({18, 5}, {20, 19});
    EXPECT_EQ(Form1->ux1b, 20);
    EXPECT_EQ(Form1->uy1b, 19);
}

TEST_F(GridEditingTest, ReleaseOnNoCellGivesMinusOneAndTheCommandsDoNothing) {
    fillWithPlaces();
    grid()->setCell(0, 5, QStringLiteral("x"));
    const QPoint outside(centre({2, 3}).x(), -30);
    dragPoints(centre({2, 3}), outside);
    EXPECT_EQ(Form1->nx1, 2);
    EXPECT_EQ(Form1->ny1, 3);
    EXPECT_EQ(Form1->ux1b, -1);
    EXPECT_EQ(Form1->uy1b, -1);
    EXPECT_EQ(Form1->ux1, -1);
    EXPECT_EQ(Form1->uy1, -1);
    // The grid's own current cell is still the pressed one.
    EXPECT_EQ(grid()->col(), 2);
    EXPECT_EQ(grid()->row(), 3);

    platform::setClipboardText(QStringLiteral("untouched"));
    Form1->Button8Click();
    EXPECT_EQ(platform::clipboardText(), QStringLiteral("untouched"));

    platform::setClipboardText(QStringLiteral("new\tnew\r\n"));
    Form1->Button9Click();
    EXPECT_EQ(grid()->cell(2, 3), QStringLiteral("c2r3"));
    EXPECT_EQ(grid()->cell(0, 5), QStringLiteral("x"));  // not even renumbered

    Form1->Button16Click();
    EXPECT_EQ(grid()->cell(2, 3), QStringLiteral("c2r3"));
    EXPECT_EQ(grid()->cell(1, 0), QStringLiteral("c1r0"));
}

}  // namespace

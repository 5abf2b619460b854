// The cell painters of the main window's five grids: numbers right-aligned,
// the verdicts "要" and "否" in their colours, the orders from 11 upwards in
// grey, and the heavy rule that opens the equipment table. Also the click on
// the equipment grid and the release on the result grids.
#include "mainwindow/BREVALD.h"

#include "platform/colours.h"
#include "platform/events.h"

#include <QPainter>

using namespace platform::colours;

namespace {

const QColor kSheet2Blue(24, 84, 154);

const QString kYou = QStringLiteral("要");
const QString kHi = QStringLiteral("否");

// Paints one cell: size and colour, the cell's background, then its whole
// text in one line, centred vertically, 3 pixels in from the left edge.
void paintCell(const platform::StringGrid& grid, int gridNumber, QPainter& canvas, int col, int row, const QRect& rect,
               platform::CellState state) {
    // A cell that cannot be painted is left as it is; the grid goes on.
    try {
        const QString text = grid.cell(col, row);
        const TForm1::GridCellStyle style = TForm1::gridCellStyle(gridNumber, col, row, text);
        QFont font = grid.font();
        font.setPointSize(style.pointSize);
        canvas.setFont(font);

        // The current cell of a focused grid is drawn like an unselected one.
        const bool highlighted = state.selected && !state.focused;
        const QPalette& palette = grid.palette();
        canvas.fillRect(rect, palette.color(highlighted ? QPalette::Highlight : QPalette::Base));

        if (gridNumber == 1 && row == 0) {
            // The heavy rule along the top of the table, as wide as the grid:
            // a line 3 pixels wide centred on the row's top edge.
            canvas.fillRect(QRect(0, rect.top() - 1, grid.width(), 3), kGrey);
        }

        canvas.setPen(style.colour.value_or(palette.color(highlighted ? QPalette::HighlightedText : QPalette::Text)));
        canvas.drawText(rect.adjusted(3, 0, 0, 0), style.alignment | Qt::AlignVCenter | Qt::TextSingleLine, text);
    } catch (...) {
    }
}

}  // namespace

TForm1::GridCellStyle TForm1::gridCellStyle(int grid, int col, int row, const QString& text) {
    const bool you = text == kYou;
    const bool hi = text == kHi;
    switch (grid) {
        case 1: {
            // No. centred, the texts left, the numbers right, the rates beyond
            // the visible width left; the currents of orders 11 to 25 in grey.
            GridCellStyle style{(col == 1 || col == 2) ? 9 : 10, Qt::AlignLeft, std::nullopt};
            if (col == 0)
                style.alignment = Qt::AlignHCenter;
            else if (col >= 4 && col <= 20)
                style.alignment = Qt::AlignRight;
            if (col >= 15) style.colour = kGrey;
            return style;
        }
        case 2: {
            GridCellStyle style{9, Qt::AlignLeft, std::nullopt};
            if (row == 3 || col >= 5)
                style.alignment = Qt::AlignHCenter;
            else if (col == 1 || (col >= 3 && col <= 10))
                style.alignment = Qt::AlignRight;
            // Orders 11 to 25 are grey in every row, their verdicts too.
            if (col >= 5) {
                style.colour = kGrey;
            } else if (row == 3 && col == 1) {
                // The verdict of the second step: "要" in black, "否" in navy.
                if (you) style.colour = kBlack;
                if (hi) style.colour = kNavy;
            } else if (row == 3) {
                if (you) style.colour = kRed;
                if (hi) style.colour = kBlack;
            }
            return style;
        }
        case 3:
            return {9, (col >= 1 && col <= 8) ? Qt::AlignRight : Qt::AlignLeft, std::nullopt};
        case 4:
        case 5: {
            GridCellStyle style{9, (col >= 1 && col <= 8) ? Qt::AlignRight : Qt::AlignLeft, std::nullopt};
            if (row == 3 && col >= 1) style.alignment = Qt::AlignHCenter;
            if (row == 3 && you) style.colour = kRed;
            if (row == 3 && hi) style.colour = kSheet2Blue;
            return style;
        }
        default:
            return {9, Qt::AlignLeft, std::nullopt};
    }
}

void TForm1::StringGrid1DrawCell(QPainter& canvas, int col, int row, const QRect& rect, platform::CellState state) {
    paintCell(*StringGrid1, 1, canvas, col, row, rect, state);
}

void TForm1::StringGrid2DrawCell(QPainter& canvas, int col, int row, const QRect& rect, platform::CellState state) {
    paintCell(*StringGrid2, 2, canvas, col, row, rect, state);
}

void TForm1::StringGrid3DrawCell(QPainter& canvas, int col, int row, const QRect& rect, platform::CellState state) {
    paintCell(*StringGrid3, 3, canvas, col, row, rect, state);
}

void TForm1::StringGrid4DrawCell(QPainter& canvas, int col, int row, const QRect& rect, platform::CellState state) {
    paintCell(*StringGrid4, 4, canvas, col, row, rect, state);
}

void TForm1::StringGrid5DrawCell(QPainter& canvas, int col, int row, const QRect& rect, platform::CellState state) {
    paintCell(*StringGrid5, 5, canvas, col, row, rect, state);
}

void TForm1::StringGrid1Click() { overlayClick(); }

void TForm1::StringGrid2MouseUp() {
    // The highlight goes back to the hidden column, whichever result grid
    // was released.
    StringGrid2->setCurrent(11, 0);
}

void TForm1::setupGridDrawing() {
    using Painter = void (TForm1::*)(QPainter&, int, int, const QRect&, platform::CellState);
    const std::pair<platform::StringGrid*, Painter> painters[] = {
        {StringGrid1, &TForm1::StringGrid1DrawCell}, {StringGrid2, &TForm1::StringGrid2DrawCell},
        {StringGrid3, &TForm1::StringGrid3DrawCell}, {StringGrid4, &TForm1::StringGrid4DrawCell},
        {StringGrid5, &TForm1::StringGrid5DrawCell},
    };
    for (const auto& [grid, painter] : painters) {
        grid->setCellPainter(
            [this, painter](QPainter& canvas, const QRect& rect, int col, int row, platform::CellState state) {
                (this->*painter)(canvas, col, row, rect, state);
            });
    }

    platform::onSignal(StringGrid1, &platform::StringGrid::gridClicked, [this] { StringGrid1Click(); });
    for (platform::StringGrid* grid : {StringGrid2, StringGrid3, StringGrid4, StringGrid5}) {
        platform::onSignal(grid, &platform::StringGrid::mouseReleased,
                           [this](Qt::MouseButton, Qt::KeyboardModifiers, QPoint) { StringGrid2MouseUp(); });
    }
}

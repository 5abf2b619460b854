// A grid of texts in the manner of the forms' string grids: cells addressed
// column first (cell(col, row)), no headers, fixed row height, a column width
// of -1 hides the column, no typing into cells, a per-grid cell painter, and
// mouse positions turned into (col, row) with -1 for a point on no cell.
// Selection: a left press makes the cell current; with range selection a drag
// (or Shift with a press or an arrow key) stretches a block from the current
// cell, which stays where the drag began. Other buttons select nothing.
#pragma once

#include <QAbstractTableModel>
#include <QRect>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>
#include <vector>

namespace platform {

class CellModel : public QAbstractTableModel {
    Q_OBJECT
public:
    CellModel(int colCount, int rowCount, QObject* parent = nullptr);

    int colCount() const { return cols_; }
    int rowCount() const { return rows_; }
    QString cell(int col, int row) const;
    void setCell(int col, int row, const QString& text);

    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex& parent) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    bool inside(int col, int row) const { return col >= 0 && col < cols_ && row >= 0 && row < rows_; }
    int cols_;
    int rows_;
    std::vector<QString> cells_;  // row-major
};

// What a cell painter is told about the cell it draws.
struct CellState {
    bool selected = false;  // inside the grid's selection
    bool focused = false;   // the grid's current cell while the grid has focus
};

class StringGrid : public QTableView {
    Q_OBJECT
public:
    using CellPainter = std::function<void(QPainter& painter, const QRect& rect, int col, int row, CellState state)>;

    StringGrid(int colCount, int rowCount, QWidget* parent = nullptr);

    int colCount() const { return model_->colCount(); }
    int rowCount() const { return model_->rowCount(); }
    QString cell(int col, int row) const { return model_->cell(col, row); }
    void setCell(int col, int row, const QString& text) { model_->setCell(col, row, text); }

    // Width of a column's cell in pixels; -1 hides the column.
    void setColWidth(int col, int width);
    int colWidth(int col) const;
    void setDefaultRowHeight(int height);
    int defaultRowHeight() const { return rowHeight_; }

    // The grid's current cell (may lie on a hidden column).
    int col() const;
    int row() const;
    void setCurrent(int col, int row);

    // The selected block as cells: left, top, right, bottom.
    QRect selection() const;
    void setSelection(const QRect& cells);
    // Whether dragging selects a block of cells (otherwise one cell).
    void setRangeSelect(bool on);
    bool rangeSelect() const { return rangeSelect_; }

    // The cell under a point of the viewport; false and -1, -1 on no cell
    // (also for a point outside the viewport, or in it past the last column
    // or row).
    bool mouseToCell(const QPoint& viewportPos, int& col, int& row) const;

    void setCellPainter(CellPainter painter) {
        painter_ = std::move(painter);
        viewport()->update();
    }
    const CellPainter& cellPainter() const { return painter_; }

    // The plain drawing of a cell: background, then its text at the top left.
    void drawDefaultCell(QPainter& painter, const QRect& rect, int col, int row, CellState state) const;

signals:
    void mousePressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, QPoint pos);
    void mouseReleased(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, QPoint pos);
    // The click step: a left release that ends a selection begun by a left
    // press on a cell, reported before the release itself.
    void gridClicked();
    // A double click: before the second press is reported. The second press
    // selects nothing and its release is no click.
    void gridDoubleClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Delegate;
    // Selects the block between the current cell and (col, row); the current
    // cell stays.
    void stretchSelection(int col, int row);
    // The corner of the selection opposite the current cell.
    QPoint selectionEnd() const;
    // A left drag follows the pointer to this cell.
    void dragTo(const QPoint& viewportPos);
    bool rangeSelect_ = false;
    bool selecting_ = false;  // a left press on a cell is being dragged
    CellModel* model_;
    CellPainter painter_;
    int rowHeight_ = 24;
    std::vector<int> widths_;
};

}  // namespace platform

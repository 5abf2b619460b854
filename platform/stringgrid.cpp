#include "platform/stringgrid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace platform {

CellModel::CellModel(int colCount, int rowCount, QObject* parent)
    : QAbstractTableModel(parent),
      cols_(colCount),
      rows_(rowCount),
      cells_(static_cast<std::size_t>(colCount) * static_cast<std::size_t>(rowCount)) {}

QString CellModel::cell(int col, int row) const {
    if (!inside(col, row)) return {};
    return cells_[static_cast<std::size_t>(row) * cols_ + col];
}

void CellModel::setCell(int col, int row, const QString& text) {
    if (!inside(col, row)) return;
    QString& slot = cells_[static_cast<std::size_t>(row) * cols_ + col];
    if (slot == text) return;
    slot = text;
    const QModelIndex at = index(row, col);
    emit dataChanged(at, at, {Qt::DisplayRole});
}

int CellModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }
int CellModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols_; }

QVariant CellModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    return cell(index.column(), index.row());
}

class StringGrid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        CellState state;
        state.selected = option.state & QStyle::State_Selected;
        state.focused = (option.state & QStyle::State_HasFocus) && grid_->hasFocus();
        // The cell proper leaves out the grid line at its right and bottom.
        const QRect rect = option.rect.adjusted(0, 0, -1, -1);
        painter->save();
        painter->setClipRect(rect);
        painter->setFont(grid_->font());
        if (grid_->painter_) {
            grid_->painter_(*painter, rect, index.column(), index.row(), state);
        } else {
            grid_->drawDefaultCell(*painter, rect, index.column(), index.row(), state);
        }
        painter->restore();
        // The current cell of a focused grid carries a dotted frame.
        if (state.focused) {
            painter->save();
            painter->setPen(QPen(grid_->palette().color(QPalette::Text), 1, Qt::DotLine));
            painter->setBrush(Qt::NoBrush);
            painter->drawRect(rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }

private:
    StringGrid* grid_;
};

StringGrid::StringGrid(int colCount, int rowCount, QWidget* parent)
    : QTableView(parent),
      model_(new CellModel(colCount, rowCount, this)),
      widths_(static_cast<std::size_t>(colCount), 64) {
    // The headers are hidden before the model arrives: a visible header
    // measures the caption of every section as the model comes in.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setModel(model_);
    setItemDelegate(new Delegate(this));
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setGridStyle(Qt::SolidLine);
    setDefaultRowHeight(rowHeight_);
    for (int c = 0; c < colCount; ++c) setColWidth(c, 64);
    // Moves are reported with and without a button held.
    viewport()->setMouseTracking(true);
}

void StringGrid::setColWidth(int col, int width) {
    if (col < 0 || col >= colCount()) return;
    widths_[static_cast<std::size_t>(col)] = width;
    if (width < 0) {
        setColumnHidden(col, true);
        return;
    }
    setColumnHidden(col, false);
    // One pixel of grid line follows every cell.
    setColumnWidth(col, width + 1);
}

int StringGrid::colWidth(int col) const {
    if (col < 0 || col >= colCount()) return 0;
    return widths_[static_cast<std::size_t>(col)];
}

void StringGrid::setDefaultRowHeight(int height) {
    rowHeight_ = height;
    verticalHeader()->setDefaultSectionSize(height + 1);
    for (int r = 0; r < rowCount(); ++r) setRowHeight(r, height + 1);
}

int StringGrid::col() const { return currentIndex().isValid() ? currentIndex().column() : 0; }
int StringGrid::row() const { return currentIndex().isValid() ? currentIndex().row() : 0; }

void StringGrid::setCurrent(int col, int row) {
    if (col < 0 || col >= colCount() || row < 0 || row >= rowCount()) return;
    selectionModel()->setCurrentIndex(model_->index(row, col), QItemSelectionModel::ClearAndSelect);
}

QRect StringGrid::selection() const {
    const QItemSelection ranges = selectionModel()->selection();
    if (ranges.isEmpty()) {
        return QRect(QPoint(col(), row()), QPoint(col(), row()));
    }
    int left = ranges.front().left(), right = ranges.front().right();
    int top = ranges.front().top(), bottom = ranges.front().bottom();
    for (const QItemSelectionRange& r : ranges) {
        left = std::min(left, r.left());
        right = std::max(right, r.right());
        top = std::min(top, r.top());
        bottom = std::max(bottom, r.bottom());
    }
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void StringGrid::setSelection(const QRect& cells) {
    const QItemSelection block(model_->index(cells.top(), cells.left()), model_->index(cells.bottom(), cells.right()));
    selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
}

void StringGrid::setRangeSelect(bool on) {
    rangeSelect_ = on;
    setSelectionMode(on ? QAbstractItemView::ContiguousSelection : QAbstractItemView::SingleSelection);
}

void StringGrid::stretchSelection(int toCol, int toRow) {
    if (!currentIndex().isValid())
        selectionModel()->setCurrentIndex(model_->index(0, 0), QItemSelectionModel::NoUpdate);
    const int fromCol = col(), fromRow = row();
    const QItemSelection block(model_->index(std::min(fromRow, toRow), std::min(fromCol, toCol)),
                               model_->index(std::max(fromRow, toRow), std::max(fromCol, toCol)));
    selectionModel()->select(block, QItemSelectionModel::ClearAndSelect);
}

QPoint StringGrid::selectionEnd() const {
    const QRect block = selection();
    return QPoint(col() == block.left() ? block.right() : block.left(),
                  row() == block.top() ? block.bottom() : block.top());
}

void StringGrid::dragTo(const QPoint& viewportPos) {
    int c, r;
    if (!mouseToCell(viewportPos, c, r)) return;
    if (rangeSelect_) {
        stretchSelection(c, r);
    } else if (c != col() || r != row()) {
        setCurrent(c, r);
    }
}

bool StringGrid::mouseToCell(const QPoint& viewportPos, int& col, int& row) const {
    col = -1;
    row = -1;
    // A point must lie on a cell the user can see: not beyond the viewport
    // (over a scroll bar, outside the grid while a drag holds the mouse), and
    // not in the blank space past the last column or row.
    // (A grid that is not on screen has no laid-out viewport yet; only its
    // cells decide then.)
    if (isVisible() && !viewport()->rect().contains(viewportPos)) return false;
    const QModelIndex at = indexAt(viewportPos);
    if (!at.isValid() || isColumnHidden(at.column()) || isRowHidden(at.row())) return false;
    // The cell with its grid line at the right and at the bottom.
    const QRect cellArea(columnViewportPosition(at.column()), rowViewportPosition(at.row()), columnWidth(at.column()),
                         rowHeight(at.row()));
    if (!cellArea.contains(viewportPos)) return false;
    col = at.column();
    row = at.row();
    return true;
}

void StringGrid::drawDefaultCell(QPainter& painter, const QRect& rect, int col, int row, CellState state) const {
    const QPalette& pal = palette();
    painter.fillRect(rect, state.selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    painter.setPen(state.selected ? pal.color(QPalette::HighlightedText) : pal.color(QPalette::Text));
    painter.drawText(rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, cell(col, row));
}

// The grid does its own selecting, in the order the form code relies on: the
// grid's own step first (selection, click step), then the reported event.
void StringGrid::mousePressEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
    int c, r;
    selecting_ = false;
    if (event->button() == Qt::LeftButton && mouseToCell(pos, c, r)) {
        if (rangeSelect_ && (event->modifiers() & Qt::ShiftModifier)) {
            stretchSelection(c, r);
        } else {
            setCurrent(c, r);
        }
        selecting_ = true;
    }
    emit mousePressed(event->button(), event->modifiers(), pos);
}

void StringGrid::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (selecting_ && (event->buttons() & Qt::LeftButton)) dragTo(pos);
    emit mouseMoved(event->buttons(), event->modifiers(), pos);
}

void StringGrid::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (selecting_ && event->button() == Qt::LeftButton) {
        dragTo(pos);
        selecting_ = false;
        emit gridClicked();
    }
    emit mouseReleased(event->button(), event->modifiers(), pos);
}

void StringGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    if (focusPolicy() & Qt::ClickFocus) setFocus(Qt::MouseFocusReason);
    selecting_ = false;
    if (event->button() == Qt::LeftButton) emit gridDoubleClicked();
    emit mousePressed(event->button(), event->modifiers(), event->position().toPoint());
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
    // The grid takes no typing: a typed character does not search the cells
    // (which would move the current cell, where a paste lands), and the grid
    // has no copy or select-all of its own; copying goes through the form.
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::SelectAll) ||
        (!event->text().isEmpty() && event->text().front().isPrint())) {
        event->ignore();
        return;
    }
    int dc = 0, dr = 0;
    switch (event->key()) {
        case Qt::Key_Left:
            dc = -1;
            break;
        case Qt::Key_Right:
            dc = 1;
            break;
        case Qt::Key_Up:
            dr = -1;
            break;
        case Qt::Key_Down:
            dr = 1;
            break;
        default:
            break;
    }
    if (!rangeSelect_ || (dc == 0 && dr == 0)) {
        QTableView::keyPressEvent(event);
        return;
    }
    // One step to the next shown column or row, staying inside the table.
    auto step = [this, dc, dr](QPoint from) {
        int c = from.x() + dc;
        while (c >= 0 && c < colCount() && isColumnHidden(c)) c += dc;
        if (c >= 0 && c < colCount()) from.setX(c);
        from.setY(std::clamp(from.y() + dr, 0, rowCount() - 1));
        return from;
    };
    if (event->modifiers() & Qt::ShiftModifier) {
        const QPoint end = step(selectionEnd());
        stretchSelection(end.x(), end.y());
        scrollTo(model_->index(end.y(), end.x()));
    } else {
        const QPoint next = step(QPoint(col(), row()));
        setCurrent(next.x(), next.y());
        scrollTo(model_->index(next.y(), next.x()));
    }
    event->accept();
}

}  // namespace platform
